// Totals, preparation and the final write of a counter sale: up to three
// attempts, each one transaction that takes the number under its series lock,
// checks what binds under its locks (the orders sold, petty-cash periods, the
// buyer, the cancelled invoice as loaded, stock, the build counter), assembles
// what the stock lacks and writes header, lines, fee rows, address row, the
// orders' marks, the reporting log row and the settlement.
#include <QDate>
#include <QStringList>
#include <QTextDocument>
#include <QTime>

#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/hazipenztar.h"
#include "common/gyariszam.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/bizonylatkapcsolat.h"
#include "common/kiallitaslepesek.h"
#include "common/kiegyenlites.h"
#include "common/megrendeleseladas.h"
#include "common/szamok.h"
#include "common/sztornozas.h"
#include "documents/szamladeviza.h"
#include "documents/szamlamentes.h"
#include "documents/szamlaszamozas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/richtext/rtf.h"
#include "retail/boltieladas.h"
#include "session/foablakadatok.h"
#include "taxauthority/navlog.h"

namespace {

using M = TBoltieladasMezo;

// The header's columns besides ID, BUILDNO and the token; the reporting
// state only a new sale writes.
const TTaroltBizonylat& tarolt() {
  // The lambda runs once, at the first call, and later calls hand back the same object, so the
  // reference stays valid for the life of the program.
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = SzamlaFejOszlopok() + QStringList{QStringLiteral("EGYEBINFO"), QStringLiteral("NYOMTVERZIO")};
    b.Identitas = true;
    b.UjOszlopok = {QStringLiteral("NAVSTATUS")};
    return b;
  }();
  return t;
}

// Settings are stored as text and the comparison is exact: "1" is true, while "0", an empty value
// or "T" is false. The default is given as text for the same reason.
bool beallitasIgaz(Lekerdezes& q, const QString& kulcs, const QString& alap) {
  return BeallitasOlvas(q, kulcs, alap) == QLatin1String("1");
}

// ---- what binds, inside the attempt ----

struct TFej {
  // A snapshot of the working header. TIPUSINFO arrives upper-cased by the query, so comparing
  // Tipus with "E" works for a stored "e" too.
  QString Szam, Devizanem, Tipus, Hivatkozas;
  QDate Kelt;
  bool Kp = false, Keszlet = false, Navos = false;
  int BuildNo = 0;
  double Brutto = 0, Fizetendo = 0;
  int UgyfelID = 0;
  QString UgyfelNev;
};

// Reads the working header as it stands now, so a copy taken before numbering holds the earlier
// number. The left join keeps the header row when its payment method is not found; KP is then
// empty and the sale counts as non-cash.
TFej fejOlvasas(Lekerdezes& q) {
  q.Open(QStringLiteral("select f.SZAMLASZAM, f.DEVIZANEM, upper(f.TIPUSINFO) as TIPUSINFO, f.HIVATKOZASISZAM, f.KELT, "
                        "coalesce(fm.KP, '') as KP, coalesce(f.KESZLETKEZELES, '') as KESZLETKEZELES, "
                        "coalesce(f.NAVSTATUS, 0) as NAVSTATUS, f.BUILDNO, f.BRUTTO, f.FIZETENDO, f.UGYFELID, f.UGYFELNEV "
                        "from tempboltieladas f left join FIZMOD fm on fm.ID = f.FIZMODKOD"));
  TFej f;
  f.Szam = q.AsString(QStringLiteral("SZAMLASZAM"));
  f.Devizanem = q.AsString(QStringLiteral("DEVIZANEM"));
  f.Tipus = q.AsString(QStringLiteral("TIPUSINFO"));
  f.Hivatkozas = q.AsString(QStringLiteral("HIVATKOZASISZAM"));
  f.Kelt = q.AsDateTime(QStringLiteral("KELT")).date();
  f.Kp = q.AsString(QStringLiteral("KP")) == QLatin1String("T");
  f.Keszlet = q.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
  // Exactly 1 marks a sale to be reported. A null becomes 0 through the coalesce and, like other
  // values, leaves the flag false.
  f.Navos = q.AsInteger(QStringLiteral("NAVSTATUS")) == 1;
  f.BuildNo = q.AsInteger(QStringLiteral("BUILDNO"));
  f.Brutto = q.AsFloat(QStringLiteral("BRUTTO"));
  f.Fizetendo = q.AsFloat(QStringLiteral("FIZETENDO"));
  f.UgyfelID = q.AsInteger(QStringLiteral("UGYFELID"));
  f.UgyfelNev = q.AsString(QStringLiteral("UGYFELNEV"));
  // The caller's query object is borrowed here and goes on to run other statements, so the result
  // is closed before returning.
  q.Close();
  return f;
}

// Shared by two refusals of the same situation: the check before writing and the settlement's own
// answer in kiegyenlites.
const QString kZartKeszpenz = QStringLiteral(
    "A fizetési mód nem lehet készpénz jellegű, mert a bizonylat lezárt házipénztár időszakot érint!");

// The closing day itself belongs to the closed period: a sale dated on it is refused, one dated
// the day after passes. An invalid closing date means nothing is closed yet.
bool zartIdoszak(const QString& devizanem, const QDate& datum, const QString& kapcsolat) {
  const QDate zaras = HazipenztarZarasDatum(devizanem, kapcsolat);
  return zaras.isValid() && datum <= zaras;
}

// The cancelled invoice stays locked, and whether it may still be cancelled
// is read under that lock.
void sztornoZarolas(Lekerdezes& q, const QString& szam) {
  // The selected ID is not used; the statement is run for its row lock, which lasts until the
  // transaction ends. Were the question below asked first, another transaction could change the
  // invoice between the answer and the write.
  q.ExecSQL(QStringLiteral("select ID from SZAMLA where SZAMLASZAM = ? for update"), {szam});
  QString tiltas;
  // Asked on the attempt's own connection, so it sees the same transaction that holds the lock. On
  // a no, tiltas carries the reason shown to the user.
  if (!SzamlaErvenytelenitheto(szam, QStringLiteral("S"), tiltas, q.kapcsolat()))
    KiallitasElutasitas(tiltas);
}

// The remark column takes RTF, so the plain sentence goes through a text document that is used
// only for the conversion.
QString gyartasMegjegyzes(bool szamla) {
  QTextDocument dokumentum;
  dokumentum.setPlainText(szamla ? QStringLiteral("Automatikus gyártás számla alapján")
                                 : QStringLiteral("Automatikus gyártás nyugtás eladás alapján"));
  return RTFMentes(dokumentum);
}

// Automatic assembly of what the stock lacks, then the negative-stock rule,
// both under the stock locks; the assembly documents made.
QString keszlet(Lekerdezes& q, const TBoltieladas& b) {
  // Stays empty for a modification, which makes no assembly documents here; gyartasHivatkozas then
  // has nothing to mark.
  QString gyartas;
  if (!b.Modositas()) {
    // A second query on the same connection: the assembly reads its header fields from fej within
    // the attempt's transaction, and q stays free.
    Lekerdezes fej(q.kapcsolat());
    fej.Open(QStringLiteral("select KELT, KIALLITONEV, KIALLITOADATOK from tempboltieladas"));
    QString uzenet;
    gyartas = AutomataGyartasBizonylathoz(fej, BoltieladasTetelMunkaTabla, BoltieladasCimbontasMunkaTabla, &uzenet);
    // The return value has two meanings: the error marker, with the reason in uzenet, or the list
    // of documents made. The marker has to be caught here, before the value is handed on as a
    // list.
    if (gyartas == AutomataGyartasHiba)
      KiallitasElutasitas(uzenet);
  }
  // Runs after the assembly, so that what was just produced counts as stock, and it runs for a
  // modification as well.
  KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("S"), b.BizonylatID, BoltieladasTetelMunkaTabla),
                         int(M::Tetelek));
  return gyartas;
}

// The assembly documents made for the sale name it.
void gyartasHivatkozas(Lekerdezes& q, const QString& gyartas, const TFej& f) {
  // The list comes in parentheses, and the SQL strips them, splits at the commas and casts each
  // piece: "(12,15)" updates documents 12 and 15. f has to be read after numbering, since its
  // number is written into them.
  if (!gyartas.isEmpty())
    q.ExecSQL(QStringLiteral("update GYARTASBIZONYLAT set FELSOMEGJEGYZES = ?, HIVATKOZASISZAM = ? where ID in (select "
                             "unnest(string_to_array(trim(both '()' from ?), ','))::integer)"),
              {gyartasMegjegyzes(f.Tipus == QLatin1String("E")), f.Szam, gyartas});
}

// A modification: its old rows and settlement removed; the petty-cash
// vouchers after each removed one close up. A settlement kept in petty cash
// may not lie in a closed period.
void regiTorlese(Lekerdezes& q, const TBoltieladas& b) {
  // Fee rows go first because they are found through the line rows; once the lines are deleted the
  // subselect would return nothing and the fee rows would stay behind.
  q.ExecSQL(QStringLiteral("delete from TERMEKDIJ_SZAMLA where TABLATIPUS = 'K' and TETELSORID in (select ID from "
                           "BIZTETEL where FEJTIPUS = 'S' and FEJID = ?)"),
            {b.BizonylatID});
  q.ExecSQL(QStringLiteral("delete from BIZTETEL where FEJTIPUS = 'S' and FEJID = ?"), {b.BizonylatID});
  q.ExecSQL(QStringLiteral("delete from CIMBONTAS where FEJTIPUS = 'S' and FEJID = ?"), {b.BizonylatID});
  // A false result means the old settlement could not be removed. The deletions above belong to
  // the same attempt, so the refusal must undo them too.
  if (!SzamlaKiegyenlitesekTorlese(q, QStringLiteral("K"), b.BizonylatID))
    KiallitasElutasitas(QStringLiteral("A nyugtamelléklet nem módosítható, mert a hozzá tartozó kiegyenlítés lezárt "
                              "házipénztár időszakot érint!"));
}

// The settlement of the sale in petty cash (a cash method) or at the bank,
// and its paid amount recomputed; a failure fails the attempt, a petty-cash
// period closed meanwhile refuses it.
void kiegyenlites(Lekerdezes& q, int id, const TFej& f) {
  TAutomatikusKiegyenlites k;
  // "P" needs both a cash method and the skip setting not being "1". With the setting at "1" a
  // cash sale is settled as "B", like a card or transfer sale.
  k.PVagyB = f.Kp && !beallitasIgaz(q, QStringLiteral("Házipénztár blokkos eladás kihagy"), QStringLiteral("0"))
                 ? QStringLiteral("P")
                 : QStringLiteral("B");
  k.Devizanem = f.Devizanem;
  k.Bizonylatszam = f.Szam;
  k.SzamlaID = id;
  k.SzamlaTipus = QStringLiteral("K");
  k.UgyfelNev = f.UgyfelNev;
  k.UgyfelID = f.UgyfelID;
  k.Szoveg = f.Tipus == QLatin1String("E") ? QStringLiteral("kimenő számla kiegyenlítése")
                                           : QStringLiteral("nyugtamelléklet kiegyenlítése");
  k.Datum = f.Kelt;
  // Both amounts are passed on because they can differ: BRUTTO is the total of the lines, while
  // FIZETENDO has been through cash rounding when the method is cash.
  k.KerekitesElottiOsszeg = f.Brutto;
  k.Osszeg = f.Fizetendo;
  // Given the attempt's connection, so the settlement is kept or rolled back together with the
  // sale.
  const TKiegyenlitesEredmeny e = AutomatikusKiegyenlites(k, q.kapcsolat());
  // Tested before Rendben, so that a closed period reaches the cashier as its own message with the
  // payment method marked, and not as a general database error.
  if (!e.Elutasitas.isEmpty())
    KiallitasElutasitas(kZartKeszpenz, M::Fizmod);
  if (!e.Rendben)
    throw AdatbazisHiba(QStringLiteral("A nyugta kiegyenlítése nem sikerült."), QString(), false);
}

// The orders a receipt sale or a simplified invoice is made from, sold
// once (common/megrendeleseladas.h), marked with its number.
TKiallitasForras megrendelesForras(const TBoltieladas& b) {
  QList<int> azonositok;
  // The first and last characters are dropped as parentheses: "(12, 15)" becomes "12, 15" and
  // yields 12 and 15. Empty pieces are skipped, so "()" or an empty text yields no ids.
  for (const QString& id : b.ForrasIDLista.mid(1, b.ForrasIDLista.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
    azonositok << id.trimmed().toInt();
  // Without a list the sale comes from one order, named by ForrasID.
  if (azonositok.isEmpty())
    azonositok << b.ForrasID;
  return MegrendelesEladasForras(azonositok, b.ForrasBuildNo,
                                 QStringLiteral("A bizonylat nem menthető, mert a forrásul szolgáló megrendelés"));
}

}  // namespace

// Names the stored documents this sale depends on, each with the build number seen at loading.
// Orders count for a new sale only; the offset invoices are added in each case, whether or not
// there are any.
QList<TKiallitasForras> TBoltieladasFajta::Forrasok(Lekerdezes& q) {
  QList<TKiallitasForras> f;
  if (!m_b.Modositas() && m_b.ForrasTipus == BoltieladasForrasMegrendeles && m_b.ForrasID > 0)
    f << megrendelesForras(m_b);
  if (m_b.Storno())
    f << HivatkozottBizonylatForrasok(QStringLiteral("A bizonylat"), m_b.HivatkozottBuildNo);
  f << BeszamitottSzamlakForras(q, m_b.BeszamitottSzamlak, m_b.BeszamitottBuildNo);
  return f;
}

// Refusals that only read come before the stock step, which may write assembly documents. Those
// are kept in m_gyartas for Iras, so this has to run before Iras in the same attempt.
void TBoltieladasFajta::KotoEllenorzes(Lekerdezes& q) {
  BeszamitottSzamlakErvenyessege(q, m_b.BeszamitottSzamlak);
  const TFej f = fejOlvasas(q);
  if (f.Kp && zartIdoszak(f.Devizanem, f.Kelt, q.kapcsolat()))
    KiallitasElutasitas(kZartKeszpenz, M::Fizmod);
  if (m_b.Storno())
    sztornoZarolas(q, f.Hivatkozas);
  // With stock handling off, both the automatic assembly and the negative-stock rule are skipped.
  if (f.Keszlet)
    m_gyartas = keszlet(q, m_b);
}

int TBoltieladasFajta::Iras(Lekerdezes& q) {
  if (!m_b.Modositas()) {
    // Puts the number into the working header on the attempt's connection. A modification skips
    // this block and keeps the number it has.
    BoltieladasSzamlaszamBeallitas(m_b, q.kapcsolat());
    // The date is judged against the number just taken, so this cannot move above the numbering.
    // The last argument is true for a receipt sale and false for an invoice; an empty answer means
    // no objection.
    const QString datumHiba = SzamlaElotagKeltHiba(q.kapcsolat(), BoltieladasFejMunkaTabla,
                                                   fejOlvasas(q).Tipus != QLatin1String("E"));
    if (!datumHiba.isEmpty())
      KiallitasElutasitas(datumHiba, M::Kelt);
  }
  // Read again because the numbering above changed the working header; the assembly documents and
  // the settlement take their number from this copy.
  const TFej f = fejOlvasas(q);
  const int id = TaroltFejIras(q, Leiras(), tarolt(), m_b.BizonylatID);
  // Has to stand before the inserts below: they use the same FEJID, so a later deletion would take
  // the new lines along with the old ones.
  if (m_b.Modositas())
    regiTorlese(q, m_b);
  gyartasHivatkozas(q, m_gyartas, f);
  SzamlaTetelekBeszurasa(q, id, m_b.TermekdijTablaNev, BoltieladasFejMunkaTabla, BoltieladasTetelMunkaTabla);
  SzamlaCimbontasBeszurasa(q, id, BoltieladasCimbontasMunkaTabla);
  // The log row refers to the stored sale by id, which exists only once the header has been
  // written.
  if (f.Navos)
    NAVLOGBejegyzes(q.kapcsolat(), 0, QString(), id, QStringLiteral("ISSUED"), QString());
  // Comes last because it needs the stored id and, for a modification, the old settlement already
  // removed.
  kiegyenlites(q, id, f);
  return id;
}

// Phase 0 of a new sale first aligns the dates: the due date becomes the issue date, and so does
// the performance date, except that an invoice keeps its own.
bool TBoltieladasFajta::Ellenorzes(int fazis) {
  // The number on offer; the attempt takes it again under the lock.
  if (fazis == 0 && !m_b.Modositas())
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempboltieladas set ESEDEKESSEG = KELT, TELJESITES = case when "
                                "upper(TIPUSINFO) = 'E' then TELJESITES else KELT end"));
  // A new sale passes here in each phase, a modification only from phase 1 on.
  if (fazis > 0 || !m_b.Modositas())
    BoltieladasSzamlaszamBeallitas(m_b);
  return BoltieladasEllenorzesok(m_b, fazis, m_fokusz);
}


// Works out the totals from the working lines at each call and stores nothing. The window, the
// cash register receipt and Elokeszites share it, so they show, print and save the same amount.
TBoltieladasOsszesen BoltieladasOsszesites(const QString& kapcsolat) {
  TBoltieladasOsszesen o;
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select f.DEVIZANEM, coalesce(fm.KP, '') as KP from tempboltieladas f left join FIZMOD fm on "
                        "fm.ID = f.FIZMODKOD"));
  const QString devizanem = q.AsString(QStringLiteral("DEVIZANEM"));
  const bool kp = q.AsString(QStringLiteral("KP")) == QLatin1String("T");
  // Currency and cash flag have to be taken out before this point, because the loop below reopens
  // q for the lines.
  const TSzamlaTizedesek t = SzamlaTizedesek(devizanem);
  QStringList gyujtok;
  // One row for each cash register collector, with null and blank collectors in one group. The
  // join means a line counts only if its VAT code exists in AFAKULCS.
  for (q.Open(QStringLiteral("select coalesce(a.PGEPGYUJTO, '') as PGEPGYUJTO, sum(tmp.BRUTTO) as GYUJTOBRUTTO, "
                             "sum(tmp.AFA) as GYUJTOAFA from tempboltieladastetel tmp, AFAKULCS a where tmp.AFAKOD = a.ID "
                             "group by coalesce(a.PGEPGYUJTO, '') order by 1"));
       !q.Eof(); q.Next()) {
    // The sums are added unrounded; rounding each collector first could shift the grand total.
    const double brutto = q.AsFloat(QStringLiteral("GYUJTOBRUTTO"));
    o.Brutto += brutto;
    o.Afa += q.AsFloat(QStringLiteral("GYUJTOAFA"));
    const QString kod = q.AsString(QStringLiteral("PGEPGYUJTO")).trimmed();
    gyujtok << (kod.isEmpty() ? QStringLiteral("Ismeretlen gyűjtő") : kod) + QStringLiteral(": ") +
                   SzamFormazas(brutto, t.Resz) + QLatin1Char(' ') + devizanem;
  }
  o.GyujtoFelirat = gyujtok.isEmpty()      ? QStringLiteral("Pénztárgép gyűjtő: -")
                    : gyujtok.size() == 1 ? QStringLiteral("Pénztárgép gyűjtő: ") + gyujtok.first()
                                          : QStringLiteral("Pénztárgép gyűjtők: ") + gyujtok.join(QStringLiteral(", "));
  // Rounded to the currency's final decimals first, then by the method: cash rounding for cash,
  // otherwise the main currency's decimals. With 0 decimals in both, 1234.56 by card gives 1235
  // and stays 1235.
  const double kerekitett = KerekitesTizedesre(o.Brutto, t.Veg);
  o.Fizetendo = kp ? KeszpenzKerekites(kerekitett) : KerekitesTizedesre(kerekitett, quint8(Foablak().FoDevizaVegTizedes));
  return o;
}

// Completes the working tables before the checks and the write; the preview goes through the same
// preparation. Header values are copied out first, since q is then reused for the updates.
void TBoltieladasFajta::Elokeszites(Lekerdezes& q) {
  const TBoltieladasOsszesen o = BoltieladasOsszesites();
  q.Open(QStringLiteral("select f.DEVIZANEM, upper(f.TIPUSINFO) as TIPUSINFO, coalesce(f.KESZLETKEZELES, '') as "
                        "KESZLETKEZELES, coalesce(fm.MEGNEVEZES, '') as FMNEV from tempboltieladas f left join FIZMOD "
                        "fm on fm.ID = f.FIZMODKOD"));
  const quint8 veg = SzamlaTizedesek(q.AsString(QStringLiteral("DEVIZANEM"))).Veg;
  const bool szamla = q.AsString(QStringLiteral("TIPUSINFO")) == QLatin1String("E");
  const bool keszlet = q.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
  const QString fizmod = q.AsString(QStringLiteral("FMNEV")).left(43);
  q.Close();
  // Net is taken from the rounded gross and VAT, so the three always add up. With 0 decimals,
  // gross 100.4 and VAT 20.6 become 100 and 21, hence net 79; rounding the net 79.8 by itself
  // would give 80, and 80 + 21 is not 100.
  const double brutto = KerekitesTizedesre(o.Brutto, veg), afa = KerekitesTizedesre(o.Afa, veg);
  q.ExecSQL(QStringLiteral("update tempboltieladas set BRUTTO = ?, AFA = ?, NETTO = ?, FIZETENDO = ?, FIZMODNYOMT = ?, "
                           "FELHASZNALONEV = ?, NYOMTVERZIO = 2"),
            {brutto, afa, KerekitesTizedesre(brutto - afa, veg), o.Fizetendo, fizmod, SzamlaFelhasznaloNev()});
  // The footer and the time of sale are set once, for a new sale; a modification keeps those it
  // was loaded with. A sale at five past two in the afternoon gets "PONTOSIDO|14:05".
  if (!m_b.Modositas())
    q.ExecSQL(QStringLiteral("update tempboltieladas set ALSOMEGJEGYZES = ?, EGYEBINFO = ?"),
              {szamla ? BeallitasOlvas(q, QStringLiteral("Egyszerűszla lábléc"),
                                       QStringLiteral("Továbbértékesítés esetén a jövedéki termék származásának "
                                                      "igazolására nem alkalmas!"))
                      : BeallitasOlvas(q, QStringLiteral("Nyugta lábléc"), QStringLiteral("Köszönjük a vásárlást!")),
               QStringLiteral("PONTOSIDO|") + QTime::currentTime().toString(QStringLiteral("hh:mm"))});
  // A sale takes goods out, so the stock change is the quantity with its sign turned: 3 gives -3,
  // and a line of -3 gives 3 back. With stock handling off it is 0, which also clears an earlier
  // value.
  q.ExecSQL(QStringLiteral("update tempboltieladastetel set FEJTIPUS = 'S', FEJID = (select ID from tempboltieladas), "
                           "KESZLETVALTOZAS = ") +
            (keszlet ? QStringLiteral("0 - MENNYISEG") : QStringLiteral("0")));
}

// The names and messages by which the shared save code handles this kind of document. The window's
// settings copy the same description, so table names and texts are changed here for both.
const TKiallitasMentesLeiras& BoltieladasMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("bizonylat");
    m.FejMunkaTabla = QStringLiteral("tempboltieladas");
    m.TetelMunkaTabla = QStringLiteral("tempboltieladastetel");
    m.Tabla = QStringLiteral("szamla");
    m.SzamOszlop = QStringLiteral("szamlaszam");
    m.FejTipus = QStringLiteral("S");
    m.Ezt = QStringLiteral("Ezt a nyugtamellékletet");
    m.HibaUzenet = QStringLiteral("A mentés során hiba lépett fel! A művelet visszavonva!");
    m.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!");
    // Passed as a plain number because the shared description is not tied to this document's field
    // enum.
    m.PartnerMezo = int(TBoltieladasMezo::UgyfelNev);
    return m;
  }();
  return l;
}
