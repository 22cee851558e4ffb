// Checking and saving an incoming invoice: one attempt, one transaction that
// checks what binds under its locks and writes header, lines, fee rows and
// links; the automatic settlement and the goods-receipt offer follow the
// commit and report their own failures.

#include "common/beallitasok.h"
#include "common/kiallitaslepesek.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/kiegyenlites.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
// The same list serves as the target and the source of the insert, so the temp line table must
// have these column names. ID is absent because the stored line gets a new one; FEJID is present,
// so it has to be set in the temp table before copying.
const QString kTetelOszlopok = QStringLiteral(
    "FEJID,TERMEKID,TERMEKNEV,ALTERTERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,"
    "AFA,BRUTTO,AFAKOD,MEGJEGYZES,SZAZALEKBANLEVONHATO");
// TETELSORID is left out of the shared list because its value changes on the way: the working rows
// point at temp line ids, the stored ones at the newly drawn ids.
const QString kTermekdijOszlopok =
    QStringLiteral("TERMEKDIJID,TIPUS,KTKOD,MEGNEVEZES,DIJTETEL,MEE,MEGJEGYZES,MENNYISEG,MENNYISEG1RE");

// The header's columns besides ID, BUILDNO and the token; the id is the
// table's identity.
const TTaroltBizonylat& tarolt() {
  // Built once on the first call and then shared by reference; the column list is split at bare
  // commas, so a space after a comma would become part of a column name.
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = QStringLiteral("SZAMLASZAM,UGYFELID,FIZMODKOD,KELT,TELJESITES,ESEDEKESSEG,KIEGYENLITES,NETTO,AFA,"
                                   "BRUTTO,FIZETENDO,KIEGYENLITVE,MEGJEGYZES,TIZEDESBEALLITASOK,DEVIZANEM,ARFOLYAM,"
                                   "CSOPORT1")
                        .split(QLatin1Char(','));
    b.Identitas = true;
    return b;
  }();
  return t;
}

// Returns false so that a check can show its message, set the field to focus and refuse in a
// single return statement.
bool tagadas(const QString& uzenet, TBejovoszamlaMezo mezo, TBejovoszamlaMezo& fokusz) {
  FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  fokusz = mezo;
  return false;
}

// Gives the first column of the first row, or a null QVariant when there is no row. Callers
// selecting a constant or an ID can therefore use isNull() as "not found".
QVariant ertek(Lekerdezes& q, const QString& sql, const QVariantList& ertekek = {}) {
  q.Open(sql, ertekek);
  const QVariant e = q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
  q.Close();
  return e;
}

QString fizmodUres() {
  return QStringLiteral("Kérem, adja meg a fizetési módot!");
}

// Lines without a product of a new invoice from a partner whose goods were
// received before, asked (No refuses).
bool azonositatlanTetelek(const TBejovoszamla& b, int ugyfel) {
  // True means the save may go on. The question is reached only for a new invoice that has at
  // least one line with termekid 0 and whose partner already has a goods receipt; the cheaper
  // conditions are tested first.
  if (b.Modositas())
    return true;
  const int n = RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("tempbejovoszamlatetel"),
                           QStringLiteral("termekid=0"));
  if (n == 0)
    return true;
  Lekerdezes q(MainConnection);
  if (ertek(q, QStringLiteral("select 1 from BEVETBIZONYLAT where UGYFELID = ? limit 1"), {ugyfel}).isNull())
    return true;
  return IgenNemKerdes(
      QStringLiteral("A bejövő számla ") + QString::number(n) +
          QStringLiteral(" db azonosítatlan tételt tartalmaz!\rA partnertől vett már készletre árut, így ha később ebből "
                         "a bejövő számlából bevételezést készít, akkor a beazonosítatlan tételek nem kerülnek "
                         "bevételezésre!\rAbban az esetben, ha ezek a tételek szolgáltatások, akkor hagyja figyelmen "
                         "kívül ezt az üzenetet!\r\rBiztos benne, hogy így kívánja rögzíteni a bejövő számlát?"),
      QStringLiteral("Figyelem"));
}

// The rate, totals and payable amount into the header, the lines tied to it.
void fejElokeszites(Lekerdezes& q, double arfolyam) {
  // The join "on true" ties every temp line to the single header row, and being a left join it
  // still yields one row with zero sums when there are no lines. The coalesce on KP makes an
  // unknown payment method count as not cash.
  q.Open(QStringLiteral("select h.ID, h.DEVIZANEM, coalesce(f.KP, '') as KP, coalesce(sum(t.NETTO), 0) as NETTO, "
                        "coalesce(sum(t.AFA), 0) as AFA from tempbejovoszamla h left join FIZMOD f on f.ID = h.FIZMODKOD "
                        "left join tempbejovoszamlatetel t on true group by h.ID, h.DEVIZANEM, f.KP"));
  const int id = q.AsInteger(QStringLiteral("ID"));
  // Net and VAT are rounded separately and the gross is their sum, so the three stored figures
  // always add up. Net 100.004 and VAT 27.004 give 100.00 + 27.00 = 127.00, whereas rounding the
  // raw sum 127.008 would give 127.01.
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), 2);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), 2);
  const double brutto = KerekitesTizedesre(netto + afa, 2);
  const double fizetendo = BejovoszamlaFizetendo(brutto, q.AsString(QStringLiteral("DEVIZANEM")),
                                                 q.AsString(QStringLiteral("KP")) == QLatin1String("T"));
  q.Close();
  // No where clause is needed, as the temp table holds just the header being edited. The stored
  // rate is the one passed in by the caller, replacing whatever the header had.
  q.ExecSQL(QStringLiteral("update tempbejovoszamla set ARFOLYAM = ?, NETTO = ?, AFA = ?, BRUTTO = ?, FIZETENDO = ?"),
            {arfolyam, netto, afa, brutto, fizetendo});
  q.ExecSQL(QStringLiteral("update tempbejovoszamlatetel set FEJID = ?"), {id});
}

// What other users may have changed: a modified invoice's currency kept
// while it has settlements; the payment method, VAT keys and products still
// there.
void masokValtozasai(Lekerdezes& q, const TBejovoszamla& b) {
  q.Open(QStringLiteral("select FIZMODKOD, DEVIZANEM from tempbejovoszamla"));
  const int fizmod = q.AsInteger(QStringLiteral("FIZMODKOD"));
  const QString deviza = q.AsString(QStringLiteral("DEVIZANEM"));
  q.Close();
  // The settlements were booked in the original currency, so a change is refused once one exists.
  // The comparison ignores case, and the lookup runs only if the currency really differs.
  if (b.Modositas() && deviza.toUpper() != b.EredetiDevizanem.toUpper() &&
      !ertek(q, QStringLiteral("select 1 from PENZMOZGASOK where SZAMLATIPUS = 'B' and SZAMLAID = ? limit 1"),
             {b.BizonylatID})
           .isNull())
    KiallitasElutasitas(QStringLiteral("A pénznem nem módosítható, mert a számlához kiegyenlítés tartozik az eredeti (") +
                            b.EredetiDevizanem + QStringLiteral(") pénznemben!"),
                        TBejovoszamlaMezo::Devizanem);
  // "for key share" keeps the payment method from being deleted until this transaction ends, so
  // the check still holds when the header is written. No row means it is already gone.
  if (ertek(q, QStringLiteral("select ID from FIZMOD where ID = ? for key share"), {fizmod}).isNull())
    KiallitasElutasitas(fizmodUres(), TBejovoszamlaMezo::Fizmod);
  // The VAT keys and then the products are locked in ID order, so that two saves touching the same
  // rows take them in the same sequence and do not deadlock on each other. Locking comes before
  // the check below; otherwise a row could vanish between the two.
  q.ExecSQL(QStringLiteral("select ID from AFAKULCS where ID in (select AFAKOD from tempbejovoszamlatetel) order by ID "
                           "for key share"));
  q.ExecSQL(QStringLiteral("select ID from TERMEK where ID in (select TERMEKID from tempbejovoszamlatetel) order by ID "
                           "for key share"));
  // One offending line is enough to refuse. A TERMEKID of 0 is a line without a product and is
  // allowed; an AFAKOD has to exist on such a line as well.
  q.Open(QStringLiteral("select tmp.TERMEKNEV, tmp.AFAKOD from tempbejovoszamlatetel tmp where tmp.AFAKOD not in "
                        "(select ID from AFAKULCS) or (tmp.TERMEKID > 0 and tmp.TERMEKID not in (select ID from TERMEK)) "
                        "limit 1"));
  if (!q.Eof()) {
    // On an imported invoice, a VAT key of 0 means it was never identified, so the user is asked
    // to choose one instead of being told that somebody deleted it.
    const bool kezi = b.ImportMod() && q.AsInteger(QStringLiteral("AFAKOD")) == 0;
    q.Close();
    KiallitasElutasitas(kezi ? QStringLiteral("Az ÁFA kulcs kézi meghatározása/beazonosítása szükséges!")
                             : QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. termék, "
                                              "áfakulcs) egy másik felhasználó kitörölte!"),
                        TBejovoszamlaMezo::Tetelek);
  }
  q.Close();
}

// A modification's settlements follow the stored header and its paid
// amount is recomputed; the old lines, fee rows and links go.
void modositas(Lekerdezes& q, int id) {
  // The values come from BEJOVOSZAMLA itself, so the new header has to be written before this
  // runs. With the old header still in place the settlements would keep the previous number and
  // partner. BUILDNO is raised as well, marking the settlement rows as changed.
  q.ExecSQL(QStringLiteral("update PENZMOZGASOK pm set BUILDNO = pm.BUILDNO + 1, BIZONYLATSZAM = sz.SZAMLASZAM, "
                           "UGYFELID = sz.UGYFELID, UGYFELNEV = coalesce(u.SZLANEV, '') from BEJOVOSZAMLA sz left join "
                           "UGYFEL u on u.ID = sz.UGYFELID where pm.SZAMLATIPUS = 'B' and pm.SZAMLAID = sz.ID and sz.ID = ?"),
            {id});
  // A false result is turned into a database error, which abandons the save instead of leaving the
  // paid amount out of step with the settlements.
  if (!SzamlaKiegyenlitesFrissites(q.kapcsolat(), QStringLiteral("B"), id, false))
    throw AdatbazisHiba(QStringLiteral("kiegyenlítés"), QString(), false);
  // The fee rows are found through the lines of the invoice, so they must go before the lines.
  // After the next delete this subquery would match nothing and the fee rows would stay behind.
  q.ExecSQL(QStringLiteral("delete from TERMEKDIJ_SZAMLA where TABLATIPUS = 'B' and TETELSORID in "
                           "(select ID from BEJOVOSZAMLATETEL where FEJID = ?)"),
            {id});
  q.ExecSQL(QStringLiteral("delete from BEJOVOSZAMLATETEL where FEJID = ?"), {id});
  q.ExecSQL(QStringLiteral("delete from CSATOLMANYOK where FEJTIPUS = 'B' and FEJID = ?"), {id});
}

// The lines in their order, each with a new id drawn before it is written,
// then the fee rows of every line under its new id.
void tetelekIrasa(Lekerdezes& q, const TBejovoszamla& b, int id) {
  // A new invoice gets its id only when the header is stored, so the FEJID put on the lines during
  // preparation is replaced by the final one here.
  q.ExecSQL(QStringLiteral("update tempbejovoszamlatetel set FEJID = ?"), {id});
  // Without a fee table, or with an empty one, nobody has to know which stored line came from
  // which temp line, and the simple copy below is enough.
  const bool dijak = !b.TermekdijTablaNev.isEmpty() &&
                     RekordSzam(q.kapcsolat(), QStringLiteral("*"), MunkaTablaNev(b.TermekdijTablaNev), QString()) > 0;
  if (!dijak) {
    // ID is not listed, so the table numbers the lines itself as they arrive in temp ID order.
    q.ExecSQL(QStringLiteral("insert into BEJOVOSZAMLATETEL (") + kTetelOszlopok + QStringLiteral(") select ") +
              kTetelOszlopok + QStringLiteral(" from tempbejovoszamlatetel order by ID"));
    return;
  }
  q.ExecSQL(QStringLiteral("create temp table tempbejovoszamlatetel_uj on commit drop as select s.ID as REGI, "
                           "nextval(pg_get_serial_sequence('bejovoszamlatetel', 'id'))::integer as UJ from "
                           "(select ID from tempbejovoszamlatetel order by ID) s"));
  // The column names can stay unqualified because the mapping table has no columns other than REGI
  // and UJ. Adding one that shares a name with a line column would make this statement ambiguous.
  q.ExecSQL(QStringLiteral("insert into BEJOVOSZAMLATETEL (ID,") + kTetelOszlopok + QStringLiteral(") select u.UJ,") +
            kTetelOszlopok + QStringLiteral(" from tempbejovoszamlatetel t join tempbejovoszamlatetel_uj u on "
                                            "u.REGI = t.ID order by u.UJ"));
  // The inner join drops fee rows whose line is no longer among the temp lines, so a fee left over
  // from a removed line is not stored.
  q.ExecSQL(QStringLiteral("insert into TERMEKDIJ_SZAMLA (TABLATIPUS,TETELSORID,") + kTermekdijOszlopok +
            QStringLiteral(",NYOMTREJT) select 'B',u.UJ,") + kTermekdijOszlopok + QStringLiteral(",NULL from ") +
            MunkaTablaNev(b.TermekdijTablaNev) +
            QStringLiteral(" d join tempbejovoszamlatetel_uj u on u.REGI = d.TETELSORID order by u.UJ, d.ID"));
  // "on commit drop" would remove the table only at the end of the transaction; dropping it here
  // frees the name at once.
  q.ExecSQL(QStringLiteral("drop table tempbejovoszamlatetel_uj"));
}

const QString kKiegyenlitesHiba = QStringLiteral(
    "A bejövő számla elmentésre került, de az automatikus kiegyenlítése nem sikerült, így a számla kiegyenlítetlen "
    "marad!");

// A new invoice paid by a method that settles automatically gets its
// settlement for the payable amount on its date (petty cash for cash, else
// bank); a zero invoice counts as settled. False when it failed; a closed
// petty-cash book is told once the settlement's transaction is over and
// counts as done.
bool automatikusKiegyenlites(int id) {
  // The invoice is read back from the stored table by id, so the settlement works from the
  // committed values and not from the form's temp header.
  Lekerdezes sz(MainConnection);
  sz.Open(QStringLiteral("select b.*, coalesce(u.SZLANEV, '') as UGYFELNEV, coalesce(f.KP, '') as KP, "
                         "coalesce(f.AUTOKIEGY, '') as AUTOKIEGY from BEJOVOSZAMLA b left join UGYFEL u on "
                         "u.ID = b.UGYFELID left join FIZMOD f on f.ID = b.FIZMODKOD where b.ID = ?"),
          {id});
  if (sz.Eof())
    return false;
  // This comes before the AUTOKIEGY test, so a zero invoice is marked settled whatever its payment
  // method. There is no amount to book, hence no settlement row is asked for.
  if (sz.AsFloat(QStringLiteral("FIZETENDO")) == 0)
    return SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("B"), id, true);
  // Nothing to do is reported as true; false would bring up the message about a failed settlement.
  if (sz.AsString(QStringLiteral("AUTOKIEGY")) != QLatin1String("T"))
    return true;
  TAutomatikusKiegyenlites k;
  k.PVagyB = sz.AsString(QStringLiteral("KP")) == QLatin1String("T") ? QStringLiteral("P") : QStringLiteral("B");
  k.Devizanem = sz.AsString(QStringLiteral("DEVIZANEM"));
  k.Bizonylatszam = sz.AsString(QStringLiteral("SZAMLASZAM"));
  k.SzamlaID = id;
  k.SzamlaTipus = QStringLiteral("B");
  k.UgyfelNev = sz.AsString(QStringLiteral("UGYFELNEV"));
  k.UgyfelID = sz.AsInteger(QStringLiteral("UGYFELID"));
  k.Szoveg = QStringLiteral("bejövő számla kiegyenlítése");
  k.Datum = sz.AsDateTime(QStringLiteral("KELT")).date();
  // Both amounts are passed on: the gross before rounding and the payable amount after it, so the
  // difference caused by rounding remains known. For a foreign-currency invoice the two are equal.
  k.KerekitesElottiOsszeg = sz.AsFloat(QStringLiteral("BRUTTO"));
  k.Osszeg = sz.AsFloat(QStringLiteral("FIZETENDO"));
  sz.Close();
  return AutomatikusKiegyenlitesMentesUtan(k);
}

// A stock-managed product among the lines of a new invoice not made from
// goods receipts: the receipt is offered.
void bevetelezesFelajanlas(const TBejovoszamla& b) {
  // The product check reads the temp lines, so the offer has to be made while the temp tables
  // still hold the saved invoice. The cheap conditions on b come first and spare the query.
  if (b.Modositas() || b.ForrasTipus == BejovoszamlaForrasBevetelezes ||
      !SorVan(QStringLiteral("select tmp.ID from tempbejovoszamlatetel tmp, TERMEK t where tmp.TERMEKID = t.ID and "
                             "t.KESZLETKEZELES = 'T' limit 1")))
    return;
  // Yes is the preselected answer. The receipt gets the stored invoice's id from MentettID, with
  // the currency and rate taken from the temp header.
  if (IgenNemKerdes(QStringLiteral("Szeretné elvégezni a bevételezést a bejövő számla alapján?"), QStringLiteral("Kérdés"),
                    QMessageBox::Yes))
    BejovoSzamlabolBevetelezes(b.MentettID, BejovoszamlaFejErtek(QStringLiteral("DEVIZANEM")).toString(),
                               BejovoszamlaFejErtek(QStringLiteral("ARFOLYAM")).toDouble());
}

// The goods receipts an invoice is made from, not linked to another invoice
// meanwhile, linked to it.
TKiallitasForras bevetelezesForras(const TBejovoszamla& b) {
  // The prefix ends in the bare word on purpose: the three messages continue it with a Hungarian
  // suffix ("hez", "t") or with a space and a new word.
  const QString elotag = QStringLiteral("A bejövő számla nem menthető, mert a forrásul szolgáló bevételezés");
  TKiallitasForras f;
  f.Tabla = QStringLiteral("BEVETBIZONYLAT");
  f.Azonositok = BejovoszamlaForrasAzonositok(b);
  // The build numbers and marks remembered when the receipts were chosen travel along, so that a
  // receipt altered since then can be told from an unchanged one.
  f.BuildNo = b.ForrasBuildNo;
  f.Atalakitva = QStringLiteral("BEJSZLAID");
  f.Jelolve = b.ForrasJelolve;
  f.SzamOszlop = QStringLiteral("ID");
  f.Jeloles = QStringLiteral("BEJSZLAID = ?");
  f.AtalakitvaUzenet = elotag + QStringLiteral("hez időközben már bejövő számla kapcsolódik: ");
  f.TorolveUzenet = elotag + QStringLiteral("t egy másik felhasználó törölte!");
  f.ValtozottUzenet = elotag + QStringLiteral(" adatai időközben megváltoztak!");
  return f;
}

// Another invoice of the partner with the number, looked for under the lock
// of the partner's number, so that of two clerks entering it at once the
// second sees the first: asked after the rollback.
void szamlaszamEgyedi(Lekerdezes& q, const TBejovoszamla& b, const TKiallitasFajta& f) {
  q.Open(QStringLiteral("select UGYFELID, SZAMLASZAM from tempbejovoszamla"));
  const int ugyfel = q.AsInteger(QStringLiteral("UGYFELID"));
  const QString szamlaszam = q.AsString(QStringLiteral("SZAMLASZAM"));
  q.Close();
  // An unchanged number on a modification needs no question, even if the partner has another
  // invoice with it. Only a change of letter case also counts as unchanged.
  if (b.Modositas() && szamlaszam.toUpper() == b.EredetiSzamlaszam.toUpper())
    return;
  // The key names both the lock and the permission to go on. Partner 42 and number "ab-1" give
  // "BEJOVOSZAMLA|42|AB-1", so saves for other partners or numbers normally do not wait for each
  // other.
  const QString kulcs = QStringLiteral("BEJOVOSZAMLA|%1|").arg(ugyfel) + szamlaszam.toUpper();
  // The lock is held until the transaction ends and has to be taken before the search below. A
  // second save with the same key waits here, then sees the row the first one committed.
  q.Open(QStringLiteral("select pg_advisory_xact_lock(hashtextextended(?, 0))"), {kulcs});
  q.Close();
  // Once the user has said yes to this key, the search is skipped. The invoice's own id is
  // excluded, so a modified invoice does not find itself.
  if (f.Engedelyezett(kulcs) ||
      ertek(q, QStringLiteral("select 1 from BEJOVOSZAMLA where ID <> ? and SZAMLASZAM = ? and UGYFELID = ? limit 1"),
            {b.BizonylatID, szamlaszam, ugyfel})
          .isNull())
    return;
  // The empty first text means there is no plain refusal; the question, its title and the key are
  // carried instead. Throwing leaves the transaction, so no lock is held while the user thinks,
  // and a yes lets the same key pass next time.
  throw TMentesElutasitas{QString(), static_cast<int>(TBejovoszamlaMezo::Szamlaszam),
                          QStringLiteral("Ezzel a bizonylatszámmal már rögzített számlát ehhez a partnerhez!\r"
                                         "Biztos benne, hogy ezt a bizonylatszámot szerette volna megadni?"),
                          QStringLiteral("Kérdés"), kulcs};
}

// Connects the functions above to the shared saving procedure, which calls these overrides in its
// own order. The rate is kept here because it comes from the caller and not from the invoice
// object.
class TBejovoszamlaFajta : public TKiallitasBizonylatFajta<TBejovoszamla, TBejovoszamlaMezo> {
 public:
  TBejovoszamlaFajta(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz)
      : TKiallitasBizonylatFajta(b, fokusz), m_arfolyam(arfolyam) {}

  const TKiallitasMentesLeiras& Leiras() const override { return BejovoszamlaMentesLeiras(); }
  // An incoming invoice names no owner.
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("BEJOVOSZAMLA"), QString(), m_b.BizonylatID);
  }
  // The checks that may show messages or ask questions belong to phase 0; later phases pass
  // without repeating them.
  bool Ellenorzes(int fazis) override { return fazis > 0 || BejovoszamlaEllenorzesok(m_b, m_arfolyam, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { fejElokeszites(q, m_arfolyam); }
  // The receipts matter only when the invoice is first made from them. On a modification they are
  // already linked to this very invoice and would look as if they had been taken.
  QList<TKiallitasForras> Forrasok(Lekerdezes&) override {
    if (m_b.Modositas() || m_b.ForrasTipus != BejovoszamlaForrasBevetelezes)
      return {};
    return {bevetelezesForras(m_b)};
  }
  // Existence and locks of the referenced rows come first, the question about the number last, so
  // the user is not asked about an invoice that would be refused anyway.
  void KotoEllenorzes(Lekerdezes& q) override {
    masokValtozasai(q, m_b);
    szamlaszamEgyedi(q, m_b, *this);
  }
  // The header goes first because the lines, fee rows and attachments all need its id. On a
  // modification the old rows are cleared before the new ones are written; the other way round the
  // delete would take the fresh rows too.
  int Iras(Lekerdezes& q) override {
    const int id = TaroltFejIras(q, Leiras(), tarolt(), m_b.BizonylatID);
    if (m_b.Modositas())
      modositas(q, id);
    tetelekIrasa(q, m_b, id);
    for (const QString& ut : m_b.Csatolmanyok)
      q.ExecSQL(QStringLiteral("insert into CSATOLMANYOK (FEJTIPUS, FEJID, FILEPATH) values ('B', ?, ?)"), {id, ut});
    return id;
  }
  void MentesUtan(TKiallitasMentes& m) override {
    // The id is copied into the lambda, so the step does not depend on the invoice object. A
    // modified invoice gets no automatic settlement; its existing ones were already adjusted by
    // modositas.
    const int id = m_b.MentettID;
    if (!m_b.Modositas())
      m.Lepes(kKiegyenlitesHiba, [id] { return automatikusKiegyenlites(id); });
  }

 private:
  double m_arfolyam;
};

}  // namespace

// Only forint amounts are rounded; any other currency is payable exactly as the gross. With zero
// final decimals a transfer of 1234.56 forints becomes 1235, while a cash amount goes through the
// cash rounding rule instead.
double BejovoszamlaFizetendo(double brutto, const QString& devizanem, bool keszpenz) {
  if (!DevizanemForint(devizanem))
    return brutto;
  return keszpenz ? KeszpenzKerekites(brutto) : KerekitesTizedesre(brutto, quint8(Foablak().FoDevizaVegTizedes));
}

// The checks stop at the first failure, with the message already shown and fokusz naming the field
// to go to. On success fokusz stays Nincs.
bool BejovoszamlaEllenorzesok(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz) {
  fokusz = TBejovoszamlaMezo::Nincs;
  const int ugyfel = BejovoszamlaFejErtek(QStringLiteral("UGYFELID")).toInt();
  if (ugyfel <= 0)
    return tagadas(b.ImportMod() ? QStringLiteral("Az ügyfél az adószáma alapján nem található a rendszerben! A Keresés "
                                                  "gombbal azonosítsa az ügyfelet vagy az Új partner felvitele gombra "
                                                  "kattintva rögzítse új partnerként!")
                                 : QStringLiteral("Kérem, adja meg a partner nevét!"),
                   TBejovoszamlaMezo::UgyfelNev, fokusz);
  const QString szamlaszam = SortoresekSzokozre(BejovoszamlaFejErtek(QStringLiteral("SZAMLASZAM")).toString()).trimmed();
  // The cleaned number is written back, so that the duplicate search and the stored header work
  // with the same text that was tested for emptiness here.
  BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), szamlaszam);
  if (szamlaszam.isEmpty())
    return tagadas(QStringLiteral("Kérem, adja meg a bizonylatszámot!"), TBejovoszamlaMezo::Szamlaszam, fokusz);
  // Written as a negated comparison so that a NaN rate is refused together with zero and negative
  // ones.
  if (!(arfolyam > 0))
    return tagadas(QStringLiteral("Kérem, adja meg az árfolyamot!"), TBejovoszamlaMezo::Arfolyam, fokusz);
  if (!SorVan(QStringLiteral("select 1 from tempbejovoszamlatetel limit 1")))
    return tagadas(QStringLiteral("Kérem, rögzítsen legalább egy tételt a számlához!"), TBejovoszamlaMezo::Tetelek, fokusz);
  {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select coalesce(sum(NETTO), 0) as NETTO, coalesce(sum(AFA), 0) as AFA from "
                          "tempbejovoszamlatetel"));
    // The rounding matches fejElokeszites, so the value tested is the gross that will be stored.
    // The absolute value applies the limit to negative invoices too: 99999999999.99 passes,
    // 100000000000 does not, in either sign.
    if (std::abs(KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), 2) +
                 KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), 2)) >= 100000000000.0)
      return tagadas(QStringLiteral("A bruttó végösszeg túl nagy!"), TBejovoszamlaMezo::Tetelek, fokusz);
  }
  // The question does not touch fokusz itself, so after a No the lines are named here as the place
  // to return to.
  if (!azonositatlanTetelek(b, ugyfel)) {
    fokusz = TBejovoszamlaMezo::Tetelek;
    return false;
  }
  // A payment method hidden meanwhile leaves the list.
  if (!SorVan(QStringLiteral("select 1 from FIZMOD f join tempbejovoszamla h on h.FIZMODKOD = f.ID")))
    return tagadas(fizmodUres(), TBejovoszamlaMezo::Fizmod, fokusz);
  return true;
}

const TKiallitasMentesLeiras& BejovoszamlaMentesLeiras() {
  // Created on first use and shared afterwards; the returned reference stays valid for the rest of
  // the run.
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("bejövő számla");
    m.FejMunkaTabla = QStringLiteral("tempbejovoszamla");
    m.Tabla = QStringLiteral("bejovoszamla");
    m.SzamOszlop = QStringLiteral("szamlaszam");
    m.FejTipus = QStringLiteral("B");
    m.Ezt = QStringLiteral("Ezt a bejövő számlát");
    m.Probalkozasok = 1;
    m.HibaUzenet = QStringLiteral("A számla mentése során hiba lépett fel! A művelet visszavonva!");
    m.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó törölte a rendszerből!");
    m.PartnerMezo = static_cast<int>(TBejovoszamlaMezo::UgyfelNev);
    return m;
  }();
  return l;
}

// The invoice and fokusz are passed on by reference, so the caller has to keep both alive for as
// long as it uses the returned object.
std::unique_ptr<TKiallitasFajta> BejovoszamlaMentesFajta(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz) {
  return std::make_unique<TBejovoszamlaFajta>(b, arfolyam, fokusz);
}

bool BejovoszamlaMentes(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz) {
  fokusz = TBejovoszamlaMezo::Nincs;
  TBejovoszamlaFajta fajta(b, arfolyam, fokusz);
  if (!KiallitasMentes(fajta))
    return false;
  // Reached only after a successful save. Declining the receipt, or closing it unfinished, does
  // not change the result: the invoice is stored and true is returned.
  bevetelezesFelajanlas(b);
  return true;
}
