// Loading a goods receipt into its working tables: a stored receipt, a
// copy, a source document or an empty one; its issuer and partner blocks.
#include <QDate>

#include "common/adatlekerdezesek.h"
#include "common/kiallitasbetoltes.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/keszlet.h"
#include "common/munkatablairas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "documents/szamlaugyfel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bevetelezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The names as the SQL text here uses them; the header's "#" constants for the same tables are
// what the shared working-table helpers are given.
const QString kFej = QStringLiteral("tempbevetbizonylat");
const QString kTetel = QStringLiteral("tempbevetbiztetel");
const QString kCimbontas = QStringLiteral("tempbevetbizonylatcimbontas");

void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

// There is no where clause because the working header holds one row. The assignment list becomes
// part of the SQL text, so it carries column names and fixed text only, while changing values are
// bound through the question marks.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update tempbevetbizonylat set ") + beallitas, ertekek);
}

// Dropping first lets one load call this twice: betoltes starts over with fresh tables when the
// document looked for is gone. "like ... including defaults" takes over columns, not-null rules
// and defaults, but no primary key or index.
void munkaTablakLetrehozasa() {
  BevetelezesMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table tempbevetbizonylat (like BEVETBIZONYLAT including defaults)"));
  vegrehajtas(QStringLiteral("create temp table tempbevetbizonylatcimbontas (like CIMBONTAS including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(BevetelezesTetelMunkaTabla, QStringLiteral("BIZTETEL"));
}

// The stored receipt with its lines (their ids kept) and address row; true
// when it was found.
bool masolat(int id) {
  vegrehajtas(QStringLiteral("insert into tempbevetbizonylat select * from BEVETBIZONYLAT where ID = ?"), {id});
  // "overriding system value" lets the stored ids into the identity column, so a modified
  // receipt's lines keep their identity.
  vegrehajtas(QStringLiteral("insert into tempbevetbiztetel overriding system value select * from BIZTETEL "
                             "where FEJTIPUS = '+' and FEJID = ? order by ID"),
              {id});
  vegrehajtas(QStringLiteral("insert into tempbevetbizonylatcimbontas select * from CIMBONTAS "
                             "where FEJTIPUS = '+' and FEJID = ?"),
              {id});
  // Rows inserted with explicit ids do not advance the identity counter, so it is adjusted here;
  // otherwise a line added later could draw an id already in the table.
  MunkaTablaAzonositoIgazitas(BevetelezesTetelMunkaTabla);
  // The header alone decides. Lines or an address row found without one still count as not found,
  // and betoltes then rebuilds the tables.
  return SorVan(QStringLiteral("select 1 from tempbevetbizonylat"));
}

// The address row stands for the receipt being edited until it is stored.
void cimbontasBevetelezeshez() {
  // A stored row arrives under its receipt's id. It has to be re-keyed before the issuer and
  // partner blocks are written, because they reach the row through the key in
  // BevetelezesCimbontasSor.
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("update tempbevetbizonylatcimbontas set FEJID = 0, FEJTIPUS = '+'"));
  CimbontasSorLetrehozas(q, BevetelezesCimbontasSor(), true);
}

void uresFej() {
  // Deleting first keeps the header at exactly one row. ID 0 is a placeholder until ujBizonylatFej
  // puts in the number to show.
  vegrehajtas(QStringLiteral("delete from tempbevetbizonylat"));
  vegrehajtas(QStringLiteral("insert into tempbevetbizonylat (ID, KIALLITONEV, KIALLITOADATOK, UGYFELID, KELT, "
                             "TIZEDESBEALLITASOK, BEJSZLAID) values (0, '', '', 0, ?, '', 0)"),
              {QDate::currentDate().startOfDay()});
}

// A copy keeps comments, reference and group; a storno copy negates the
// quantities and amounts, not the unit prices.
void masolatFej(const TBevetelezes& b) {
  // The copied lines are detached from the stored receipt. In a storno copy a line of 5 pieces at
  // 100 net with 27% VAT turns from 500 / 135 / 635 into -500 / -135 / -635; the unit price stays
  // 100, so that quantity times price still gives the amount.
  vegrehajtas(QStringLiteral("update tempbevetbiztetel set FEJID = 0, FEJTIPUS = '+'"));
  if (b.KiallitasMod == 1)
    vegrehajtas(QStringLiteral("update tempbevetbiztetel set MENNYISEG = -MENNYISEG, NETTO = -NETTO, AFA = -AFA, "
                               "BRUTTO = -BRUTTO"));
  // BEJSZLAID is cleared so that the copy does not count as another receipt of the incoming
  // invoice; forrasBetoltese counts receipts by that column. The decimal settings emptied here are
  // filled again later in betoltes.
  fejIras(QStringLiteral("KELT = ?, NETTO = 0, AFA = 0, BRUTTO = 0, LOGOID = 0, TIZEDESBEALLITASOK = '', BEJSZLAID = 0"),
          {QDate::currentDate().startOfDay()});
  // Brings the copied partner up to date from the partner master. When the partner no longer
  // exists the call changes nothing, and the copied name and text stay.
  BevetelezesUgyfelAdatokBeallitasa(BevetelezesFejErtek(QStringLiteral("UGYFELID")).toInt());
}

int elsoSorId(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

// The default comment template (the source's origin note stays on top) and
// group of a receipt that copies nothing.
void alapSablonEsCsoport(TBevetelezes& b) {
  Lekerdezes q(MainConnection);
  // When several templates are marked as default, the first by name is taken.
  q.Open(QStringLiteral("select ID, FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where TIPUS = '+' and "
                        "ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"));
  b.AlapSablonID = q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  // Without a template the comments stay as they are, including an origin note forrasBetoltese has
  // already written. With one, the origin note wins over the template's upper text, while the
  // lower comment comes from the template in either case.
  if (b.AlapSablonID > 0)
    fejIras(QStringLiteral("FELSOMEGJEGYZES = ?, ALSOMEGJEGYZES = ?"),
            {b.ForrasMegjegyzes.trimmed().isEmpty() ? q.Ertek(QStringLiteral("FELSOSABLON")) : QVariant(b.ForrasMegjegyzes),
             q.Ertek(QStringLiteral("ALSOSABLON"))});
  fejIras(QStringLiteral("CSOPORT1 = ?"),
          {elsoSorId(QStringLiteral("select ID from CSOPORTOK where TIPUS = '+' and ALAPERTELMEZETT = 'T' "
                                    "order by ID limit 1"))});
}

// The id shown at opening; the save draws it again under the series lock.
int kovetkezoAzonosito() {
  // The number is for display only. If 41 is the highest stored id, two windows opened side by
  // side both show 42, and the one saved second is stored as 43.
  int id = 0;
  EgysegkentFut(MainConnection, [&id](Lekerdezes& q) {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("ID"), q.kapcsolat());
  });
  return id;
}

void ujBizonylatFej() {
  // BUILDNO and PELDANYSZAM are reset because masolat copies the whole stored header, and a new
  // receipt must not take over the counters of the old one. The company name is cut to 100
  // characters.
  fejIras(QStringLiteral("ID = ?, BUILDNO = 0, PELDANYSZAM = 0, KIALLITONEV = coalesce(?, '')"),
          {kovetkezoAzonosito(), CegnevLekerdezes(Foablak().CegID).left(100)});
}

// The issuer block of a loaded receipt: a modification keeps its own; a
// copy keeps a block typed by hand while profiles exist, and takes its
// profile again (or the company's data when the profile is gone); every
// other receipt the user's default profile.
void kiallito(const TBevetelezes& b, bool masolatE) {
  if (b.Modositas())
    return;
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select KIALLADATOK, KPROFILID from tempbevetbizonylatcimbontas"));
  const bool blokk = !c.Eof() && c.AsString(QStringLiteral("KIALLADATOK")) == QLatin1String("T");
  const int profil = c.Eof() ? 0 : c.AsInteger(QStringLiteral("KPROFILID"));
  // Closed before BevetelezesSzallitoiprofil goes on to work on the same address row.
  c.Close();
  // "T" in KIALLADATOK marks a block that came from a profile or the company's data. A copy
  // without that mark is left alone while SZALLITOIPROFIL has any row; with the table empty it
  // goes to the last branch, like a receipt that is no copy.
  if (masolatE && blokk)
    BevetelezesSzallitoiprofil(SzallitoiProfilLetezik(profil) ? profil : 0);
  else if (!(masolatE && SorVan(QStringLiteral("select 1 from SZALLITOIPROFIL"))))
    BevetelezesSzallitoiprofil(SzamlaAlapProfil());
}

// ---- sources ----

// The stock-managed lines of the source, their prices in the home currency;
// the rounding warning when a unit price loses decimals.
void forrasTetelek(const TBevetelezes& b) {
  const bool megrendeles = b.ForrasTipus == BevetelezesForrasSzallMegrendeles;
  const QString nyomtNev = megrendeles ? QStringLiteral(", TERMEKNEVNYOMT") : QString();
  // The source type is joined into the SQL as a table name, so betoltes must have checked it
  // first. An order line brings its own warehouse and print name; an invoice line gets the
  // warehouse from ForrasTetelRaktar, bound before the document id because its question mark comes
  // first. The cast gives that bare parameter a type. Lines whose product or VAT code is missing
  // from the master tables drop out through the join. Prices are still in the source's currency
  // after this step.
  vegrehajtas(QStringLiteral("insert into tempbevetbiztetel (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKKOD, "
                             "CIKKSZAM, VTSZ, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, "
                             "KESZLETVALTOZAS, DATUM, SULY, TERFOGAT, KEDVEZMENY, ARKATEGID") +
                  nyomtNev +
                  QStringLiteral(") select '+', 0, ") +
                  (megrendeles ? QStringLiteral("bt.RAKTARID") : QStringLiteral("?::integer")) +
                  QStringLiteral(", bt.TERMEKID, bt.TERMEKNEV, bt.TERMEKKOD, bt.CIKKSZAM, bt.VTSZ, bt.MEE, bt.MENNYISEG, "
                                 "bt.EGYSEGARNETTO, bt.EGYSEGARBRUTTO, bt.AFAKOD, bt.MEGJEGYZES, 0, null, 0, 0, 0, 0") +
                  (megrendeles ? QStringLiteral(", bt.TERMEKNEVNYOMT") : QString()) + QStringLiteral(" from ") +
                  b.ForrasTipus +
                  QStringLiteral("TETEL bt, TERMEK t, AFAKULCS a where bt.TERMEKID = t.ID and bt.FEJID = ? and "
                                 "bt.TERMEKID > 0 and t.KESZLETKEZELES = 'T' and a.ID = bt.AFAKOD order by bt.ID"),
              megrendeles ? QVariantList{b.ForrasID} : QVariantList{ForrasTetelRaktar(), b.ForrasID});
  const TSzamlaTizedesek t = SzamlaTizedesek(AlapDevizanem());
  const bool brutto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
  Lekerdezes q(MainConnection);
  QList<QVariantList> sorok;
  bool kerekitve = false;
  // The second pass converts the prices. The results are collected and the query closed before
  // anything is written, since the same query object then does the writing.
  for (q.Open(QStringLiteral("select tmp.ID, tmp.MENNYISEG, tmp.EGYSEGARNETTO, tmp.EGYSEGARBRUTTO, a.KULCS from "
                             "tempbevetbiztetel tmp join AFAKULCS a on a.ID = tmp.AFAKOD order by tmp.ID"));
       !q.Eof(); q.Next()) {
    const TBevetelezesForrasAr ar = BevetelezesForrasAr(
        q.AsFloat(QStringLiteral("MENNYISEG")), q.AsFloat(QStringLiteral("KULCS")), q.AsFloat(QStringLiteral("EGYSEGARNETTO")),
        q.AsFloat(QStringLiteral("EGYSEGARBRUTTO")), b.ForrasArfolyam, t.Egysegar, t.Resz, brutto);
    kerekitve = kerekitve || ar.Kerekitve;
    // The id comes first, then seven values in exactly the order of the column names given to
    // MunkaTablaSorokIrasa below; a change to one list needs the same change in the other.
    sorok << QVariantList{q.AsInteger(QStringLiteral("ID")), ar.OrigEgysegarNetto, ar.OrigEgysegarBrutto,
                          ar.EgysegarNetto, ar.EgysegarBrutto, ar.Netto, ar.Afa, ar.Brutto};
  }
  q.Close();
  MunkaTablaSorokIrasa(q, kTetel,
                       {QStringLiteral("ORIGEGYSEGARNETTO"), QStringLiteral("ORIGEGYSEGARBRUTTO"),
                        QStringLiteral("EGYSEGARNETTO"), QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("NETTO"),
                        QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                       sorok);
  // One warning stands for all rounded lines, shown after they have been written.
  if (kerekitve)
    FigyelmeztetoUzenet(QStringLiteral("Figyelem! Az aktuális tizedesbeállítások alapján a bevételezési bizonylaton "
                                       "az egységárak ") +
                        QString::number(t.Egysegar) + QStringLiteral(" tizedesre lesznek kerekítve!"));
}

// The source's date when it is set and not after today; else today.
QDate forrasDatum(const Lekerdezes& forras) {
  const QDate datum = forras.AsDateTime(QStringLiteral("DATUM")).date();
  return datum.isValid() && datum <= QDate::currentDate() ? datum : QDate::currentDate();
}

// The reference and origin note of a supplier order, by the setting naming
// the order's column copied.
void megrendelesHivatkozas(TBevetelezes& b, const Lekerdezes& forras) {
  // An empty setting turns off both the reference and the origin note.
  const QString oszlop =
      BeallitasOlvas(QStringLiteral("SzállMegrendelés hivatkozás feltüntetése"), QStringLiteral("IKTATOSZAM")).trimmed();
  if (oszlop.isEmpty())
    return;
  // A setting that names no column of the order gives no reference. A value longer than 15
  // characters is left out, not cut, so a partial number never appears as the reference.
  if (forras.VanMezo(oszlop)) {
    const QString hivatkozas = forras.AsString(oszlop).trimmed();
    if (hivatkozas.size() <= 15)
      fejIras(QStringLiteral("HIVATKOZASISZAM = ?"), {hivatkozas});
  }
  const QString iktatoszam = forras.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
  // Only these two columns give an origin note; any other column gives just the reference. With
  // the setting "ID", order 57 gets the reference "57" and the note "Szállítói megrendelés
  // sorszáma: 57".
  if (oszlop.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
    b.ForrasMegjegyzes = QStringLiteral("Szállítói megrendelés sorszáma: ") + forras.AsString(QStringLiteral("ID"));
  else if (oszlop.compare(QLatin1String("IKTATOSZAM"), Qt::CaseInsensitive) == 0 && !iktatoszam.isEmpty())
    b.ForrasMegjegyzes = QStringLiteral("Szállítói megrendelés iktatószáma: ") + iktatoszam;
}

// The source document's partner, date, reference, origin note and lines;
// false when it no longer exists.
bool forrasBetoltese(TBevetelezes& b) {
  const bool megrendeles = b.ForrasTipus == BevetelezesForrasSzallMegrendeles;
  Lekerdezes forras(MainConnection);
  // Both queries deliver their date under the name DATUM, which forrasDatum reads. The order is
  // read with all its columns because the setting decides which of them megrendelesHivatkozas
  // needs.
  forras.Open(megrendeles ? QStringLiteral("select m.*, m.BEERKEZETT as DATUM from SZMEGRENDELES m where m.ID = ?")
                          : QStringLiteral("select ID, UGYFELID, SZAMLASZAM, TELJESITES as DATUM, BUILDNO from "
                                           "BEJOVOSZAMLA where ID = ?"),
              {b.ForrasID});
  if (forras.Eof())
    return false;
  uresFej();
  fejIras(QStringLiteral("UGYFELID = ?"), {forras.AsInteger(QStringLiteral("UGYFELID"))});
  if (megrendeles) {
    megrendelesHivatkozas(b, forras);
  } else {
    const QString szam = forras.AsString(QStringLiteral("SZAMLASZAM")).trimmed();
    if (szam.size() <= 15)
      fejIras(QStringLiteral("HIVATKOZASISZAM = ?"), {szam});
    fejIras(QStringLiteral("BEJSZLAID = ?"), {b.ForrasID});
    // Read with the header, before the lines: one changed after it is
    // refused at the save.
    b.ForrasBuildNo = {{b.ForrasID, forras.AsInteger(QStringLiteral("BUILDNO"))}};
    Lekerdezes bev(MainConnection);
    // count(*) returns a row even when nothing matches, so a first receipt gives 0. The save
    // compares against this number to notice a receipt stored meanwhile.
    bev.Open(QStringLiteral("select count(*) as db from BEVETBIZONYLAT where BEJSZLAID = ?"), {b.ForrasID});
    b.ForrasBevetelezesek = bev.AsInteger(QStringLiteral("db"));
    b.ForrasMegjegyzes = QStringLiteral("Ez a bevételezés a(z) ") + QString::number(b.ForrasID) +
                         QStringLiteral(". sorszámú bejövő számla alapján készült (bizonylatszám: ") + szam +
                         QStringLiteral(").");
  }
  if (!b.ForrasMegjegyzes.trimmed().isEmpty())
    fejIras(QStringLiteral("FELSOMEGJEGYZES = ?"), {b.ForrasMegjegyzes});
  // When the date may not be changed by the user, the source's date is not taken either, and
  // today's date from uresFej stays.
  if (BeallitasOlvas(QStringLiteral("Bevételezés kelte állítható"), QStringLiteral("1")) == QLatin1String("1"))
    fejIras(QStringLiteral("KELT = ?"), {forrasDatum(forras).startOfDay()});
  BevetelezesUgyfelAdatokBeallitasa(forras.AsInteger(QStringLiteral("UGYFELID")));
  forras.Close();
  forrasTetelek(b);
  return true;
}

// Chooses among three ways of filling the tables: a source type means a source document, an id
// without a type means a stored receipt, and neither means an empty one. A modification is also
// loaded through ForrasID; BizonylatID only marks it as a modification, so the opener has to set
// both. The results of an earlier load are cleared first, which lets the same structure be loaded
// again.
bool betoltes(TBevetelezes& b) {
  b.ForrasMegjegyzes.clear();
  b.ForrasBuildNo.clear();
  b.ForrasBevetelezesek = 0;
  b.AlapSablonID = 0;
  // The id is cleared together with an unknown type. Left in place, it would be taken for a
  // receipt's id, and an unrelated receipt would be copied.
  if (!b.ForrasTipus.isEmpty() && !BevetelezesForrasTipusErvenyes(b.ForrasTipus)) {
    b.ForrasTipus.clear();
    b.ForrasID = 0;
  }
  munkaTablakLetrehozasa();
  const bool masik = !b.ForrasTipus.isEmpty();
  bool megvan = false;
  if (masik) {
    megvan = forrasBetoltese(b);
  } else if (b.ForrasID != 0) {
    megvan = masolat(b.ForrasID);
  }
  if (!megvan) {
    if (b.Modositas()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a bevételezést egy másik felhasználó törölte a rendszerből!"),
                          QStringLiteral("Figyelmeztetés"));
      return false;
    }
    // A source or receipt that no longer exists gives an empty receipt.
    b.ForrasTipus.clear();
    b.ForrasID = 0;
    munkaTablakLetrehozasa();
    uresFej();
  }
  cimbontasBevetelezeshez();
  // Must follow the fallback above: ForrasID 12 without a type is a copy if receipt 12 was found,
  // but by now ForrasID is 0 if it was not.
  const bool masolatE = !b.Modositas() && b.ForrasTipus.isEmpty() && b.ForrasID != 0;
  b.Felirat = b.Modositas() ? QStringLiteral("Bevételezés módosítása") : QStringLiteral("Új bevételezés rögzítése");
  if (masolatE)
    masolatFej(b);
  if (!masolatE && !b.Modositas())
    alapSablonEsCsoport(b);
  if (!b.Modositas())
    ujBizonylatFej();
  // This also applies to a modification: the decimal settings stored with the receipt give way to
  // the home currency's current ones.
  fejIras(QStringLiteral("TIZEDESBEALLITASOK = ?"), {SzamlaTizedesek(AlapDevizanem()).Szoveg()});
  kiallito(b, masolatE);
  return true;
}

}  // namespace

const TCimbontasSor& BevetelezesCimbontasSor() {
  // Built once, at the first call, and kept until the program ends, so its address can be handed
  // on, as the issuer block does.
  static const TCimbontasSor sor{MunkaTablaNev(BevetelezesCimbontasMunkaTabla), 0, QStringLiteral("+")};
  return sor;
}

bool BevetelezesForrasTipusErvenyes(const QString& forrasTipus) {
  return forrasTipus == BevetelezesForrasBejovoSzamla || forrasTipus == BevetelezesForrasSzallMegrendeles;
}

void BevetelezesMunkaTablakTorlese() {
  for (const QString& tabla : {kFej, kTetel, kCimbontas})
    TempTablaTorles(MainConnection, tabla);
}

QVariant BevetelezesFejErtek(const QString& mezo) {
  Lekerdezes q(MainConnection);
  // The column name becomes part of the SQL text, so callers pass fixed names. Without a header
  // row the result is an invalid QVariant, whose toInt gives 0, an id the partner lookup refuses.
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from tempbevetbizonylat"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

void BevetelezesFejIras(const QString& mezo, const QVariant& ertek) {
  fejIras(mezo + QStringLiteral(" = ?"), {ertek});
}

bool BevetelezesBetoltese(TBevetelezes& b) {
  try {
    return betoltes(b);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller. Any other database error ends here with a
    // message, so false can also mean a failed load, with the working tables possibly half filled.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A bevételezés adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}

// ---- issuer and partner ----

void BevetelezesSzallitoiprofil(int profilId) {
  Lekerdezes c(MainConnection);
  CimbontasSorLetrehozas(c, BevetelezesCimbontasSor(), true);
  QString blokk;
  if (profilId > 0) {
    Lekerdezes p(MainConnection);
    p.Open(QStringLiteral("select * from SZALLITOIPROFIL where ID = ?"), {profilId});
    // Leaves before the header is written, so the previous issuer block stays.
    if (p.Eof())
      return;
    KiallitoCimblokk(1, 1, QString(), QString(), QString(), &p, true, &BevetelezesCimbontasSor(), false, blokk);
  } else {
    // Unlike the profile branch, this one empties the block first; if the company address check
    // then fails, the receipt is left without an issuer block.
    BevetelezesFejIras(QStringLiteral("KIALLITOADATOK"), QString(QLatin1String("")));
    if (!CegCimEllenorzes())
      return;
    Lekerdezes d(MainConnection);
    d.Open(QStringLiteral("select BANKSZAMLASZAM, BANKNEVE, SWIFT from DEVIZANEM where ID = 1"));
    // A missing currency row gives empty bank data, and the block is still built.
    const auto bank = [&d](const char* mezo) { return d.Eof() ? QString() : d.AsString(QString::fromLatin1(mezo)); };
    KiallitoCimblokk(1, 1, bank("BANKSZAMLASZAM"), bank("BANKNEVE"), bank("SWIFT"), nullptr, false, &BevetelezesCimbontasSor(),
                     false, blokk);
  }
  BevetelezesFejIras(QStringLiteral("KIALLITOADATOK"), blokk.isNull() ? QString(QLatin1String("")) : blokk);
}

bool BevetelezesUgyfelAdatokBeallitasa(int ugyfelId) {
  if (ugyfelId <= 0)
    return false;
  Lekerdezes u(MainConnection);
  u.Open(QStringLiteral("select ID, SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, ADOSZAM, EUADOSZAM, "
                        "MEGJEGYZESSZLA from UGYFEL where ID = ?"),
         {ugyfelId});
  if (u.Eof())
    return false;
  // Nothing is written until the partner has been found, which is what lets a false result mean
  // "unchanged". The name is cut to 100 characters.
  fejIras(QStringLiteral("UGYFELID = ?, UGYFELNEV = ?"), {ugyfelId, u.AsString(QStringLiteral("SZLANEV")).left(100)});
  const bool megjegyzes = !u.AsString(QStringLiteral("MEGJEGYZESSZLA")).trimmed().isEmpty();
  UgyfelCimbontasIras(BevetelezesCimbontasSor(), u,
                      megjegyzes ? u.AsString(QStringLiteral("MEGJEGYZESSZLA")) : QString(QLatin1String("")));
  // The text is built from the address row, so this has to come after that row is written.
  BevetelezesUgyfelcimkijelzes();
  return true;
}

void BevetelezesUgyfelcimkijelzes() {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select VEVO_ORSZAG, VEVO_IRSZ, VEVO_VAROS, VEVO_UTCA, VEVO_ADOSZAM, VEVO_EUADOSZAM, "
                        "VEVO_EGYEBLENT from tempbevetbizonylatcimbontas"));
  if (c.Eof())
    return;
  const auto r = [&c](const char* mezo) { return c.AsString(QString::fromLatin1(mezo)); };
  const QString sortores = QStringLiteral("\r\n");
  // Postcode 1234 and town "Minta" give "1234 Minta"; the country follows, as in "1234 Minta,
  // Ausztria", only when it differs from the default country in the settings. The street gets its
  // own line, and the tax numbers and the extra text get one each when filled.
  QString szoveg = r("VEVO_IRSZ") + QLatin1Char(' ') + r("VEVO_VAROS");
  if (r("VEVO_ORSZAG") != BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")))
    szoveg += QStringLiteral(", ") + r("VEVO_ORSZAG");
  szoveg += sortores + r("VEVO_UTCA");
  if (!r("VEVO_ADOSZAM").isEmpty())
    szoveg += sortores + QStringLiteral("Adószám: ") + r("VEVO_ADOSZAM");
  if (!r("VEVO_EUADOSZAM").isEmpty())
    szoveg += sortores + QStringLiteral("EU adószám: ") + r("VEVO_EUADOSZAM");
  if (!r("VEVO_EGYEBLENT").isEmpty())
    szoveg += sortores + r("VEVO_EGYEBLENT");
  BevetelezesFejIras(QStringLiteral("UGYFELADATOK"), szoveg);
}

bool BevetelezesUgyfelTorles() {
  // The address row goes first: if clearing it fails, the header keeps its partner and the two
  // still agree.
  if (!CimbontasTorles(BevetelezesCimbontasSor(), QStringLiteral("V")))
    return false;
  fejIras(QStringLiteral("UGYFELID = 0, UGYFELNEV = null, UGYFELADATOK = null"));
  return true;
}

// ---- prices from a source ----

TBevetelezesForrasAr BevetelezesForrasAr(double mennyiseg, double afaKulcs, double forrasNetto, double forrasBrutto,
                                         double arfolyam, quint8 tizedesEar, quint8 tizedesResz, bool bruttoMod) {
  TBevetelezesForrasAr a;
  const bool nullaMennyiseg = mennyiseg == 0;
  if (bruttoMod) {
    // Gross-led: the converted gross unit price is rounded first, and everything else follows from
    // it.
    a.OrigEgysegarBrutto = KerekitesTizedesre(forrasBrutto * arfolyam, tizedesEar);
    a.OrigEgysegarNetto = NettoBruttobol(a.OrigEgysegarBrutto, afaKulcs, tizedesEar);
    a.Brutto = KerekitesTizedesre(a.OrigEgysegarBrutto * mennyiseg, tizedesResz);
    a.Netto = NettoBruttobol(a.Brutto, afaKulcs, tizedesResz);
    // With whole-number amounts the gross is rebuilt from the rounded net. A line gross of 101 at
    // 27% gives net 80, VAT 21.6 rounded to 22 and so gross 102; without this step the VAT would
    // be 21, not the rounded percentage of the net.
    if (tizedesResz == 0)
      a.Brutto = KerekitesTizedesre(a.Netto + SzazalekErtek(a.Netto, afaKulcs, 0), 0);
    a.Afa = a.Brutto - a.Netto;
    a.EgysegarBrutto = a.OrigEgysegarBrutto;
    a.EgysegarNetto = nullaMennyiseg ? a.OrigEgysegarNetto : a.Netto / mennyiseg;
  } else {
    // Net-led, for example net 10 at rate 390.5, 27% VAT, quantity 3, two price decimals and whole
    // amounts: unit net 3905, unit gross 4959.35, line net 11715, VAT 3163, gross 14878.
    // EgysegarBrutto then becomes 14878 / 3, about 4959.33, so it matches the line total and may
    // differ from OrigEgysegarBrutto. Quantity 0 would divide by zero, so it keeps the original
    // price.
    a.OrigEgysegarNetto = KerekitesTizedesre(forrasNetto * arfolyam, tizedesEar);
    a.OrigEgysegarBrutto =
        KerekitesTizedesre(a.OrigEgysegarNetto + SzazalekErtek(a.OrigEgysegarNetto, afaKulcs, tizedesEar), tizedesEar);
    a.Netto = KerekitesTizedesre(a.OrigEgysegarNetto * mennyiseg, tizedesResz);
    a.Afa = SzazalekErtek(a.Netto, afaKulcs, tizedesResz);
    a.Brutto = a.Netto + a.Afa;
    a.EgysegarNetto = a.OrigEgysegarNetto;
    a.EgysegarBrutto = nullaMennyiseg ? a.OrigEgysegarBrutto : a.Brutto / mennyiseg;
  }
  // Looks only at the leading price, counted to at most six decimals: 12.345 at rate 1 with two
  // price decimals sets the flag. At any other rate the conversion changes the price anyway, so no
  // rounding is reported.
  a.Kerekitve = arfolyam == 1 && TizedesjegyekSzama(6, bruttoMod ? forrasBrutto : forrasNetto) > tizedesEar;
  return a;
}
