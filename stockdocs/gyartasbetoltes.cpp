// Loading a production document into its working tables: a stored one, a
// copy or an empty one; its issuer block, the warehouses it may name, the
// product with its bill of materials, the scaling of the components and
// the stock caption.
#include <QDate>
#include <QHash>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/bekerulesiar.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/kereses.h"
#include "common/keszlet.h"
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
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "stockdocs/gyartas.h"

namespace {

// The SQL below spells these table names out again, so a rename here has to reach those literals
// too, or GyartasMunkaTablakTorlese would drop other tables than the ones created.
const QString kFej = QStringLiteral("tempgyartasbizonylat");
const QString kTetel = QStringLiteral("tempgyartasbiztetel");
const QString kCimbontas = QStringLiteral("tempgyartascimbontas");

// The product row's columns kept in the working header while editing.
const QString kTermekOszlopok = QStringLiteral(
    "RAKTARID,MENNYISEG,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,AFAKOD,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

// Runs on MainConnection because a PostgreSQL temp table exists only for the session that created
// it; another connection would not see the working tables.
void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

// The header table holds a single row while a document is open, so the update needs no where
// clause. beallitas is pasted into the statement as it stands; values belong in ertekek, in the
// order of its question marks.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update tempgyartasbizonylat set ") + beallitas, ertekek);
}

// The columns added to the header stand after the stored ones and in the order of kTermekOszlopok,
// because masolat fills the table by position with g.* followed by that list. A column added,
// moved or dropped in one place has to change in the other too.
void munkaTablakLetrehozasa() {
  GyartasMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table tempgyartasbizonylat (like GYARTASBIZONYLAT including defaults)"));
  vegrehajtas(QStringLiteral(
      "alter table tempgyartasbizonylat add column RAKTARID integer not null default 0, add column MENNYISEG "
      "double precision not null default 0, add column TERMEKNEV citext not null default '', add column TERMEKKOD "
      "citext, add column CIKKSZAM citext, add column VTSZ citext, add column MEE citext not null default '', add "
      "column AFAKOD integer not null default 0, add column GYARISZAM citext, add column LOTAZONOSITO citext, add "
      "column SZAVATOSSAGIDO timestamp(3)"));
  vegrehajtas(QStringLiteral("create temp table tempgyartascimbontas (like CIMBONTAS including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(GyartasTetelMunkaTabla, QStringLiteral("BIZTETEL"));
}

// The stored document with its rows (their ids kept) and address row; the
// product row's data go into the header and the row leaves the lines. True
// when the header and its product row were found.
bool masolat(int id) {
  // Prefixes the list by replacing its commas: "RAKTARID,MENNYISEG" becomes "t.RAKTARID,
  // t.MENNYISEG". The lateral join takes the lowest-id row with the header's product and, being an
  // inner join, yields no header when there is no such row.
  vegrehajtas(QStringLiteral("insert into tempgyartasbizonylat select g.*, t.") +
                  QString(kTermekOszlopok).replace(QLatin1Char(','), QStringLiteral(", t.")) +
                  QStringLiteral(" from GYARTASBIZONYLAT g join lateral (select * from BIZTETEL b where b.FEJTIPUS in "
                                 "('G','Y') and b.FEJID = g.ID and b.TERMEKID = g.TERMEKID order by b.ID limit 1) t on "
                                 "true where g.ID = ?"),
              {id});
  vegrehajtas(QStringLiteral("insert into tempgyartasbiztetel overriding system value select * from BIZTETEL where "
                             "FEJTIPUS in ('G','Y') and FEJID = ? and ID <> (select min(ID) from BIZTETEL where FEJTIPUS "
                             "in ('G','Y') and FEJID = ? and TERMEKID = (select TERMEKID from tempgyartasbizonylat)) order "
                             "by ID"),
              {id, id});
  vegrehajtas(QStringLiteral("insert into tempgyartascimbontas select * from CIMBONTAS where FEJTIPUS in ('G','Y') "
                             "and FEJID = ?"),
              {id});
  // Belongs after the insert: rows that bring their own ids do not move an identity column's
  // sequence forward.
  MunkaTablaAzonositoIgazitas(GyartasTetelMunkaTabla);
  return SorVan(QStringLiteral("select 1 from tempgyartasbizonylat"));
}

// The address row stands for the document being edited as the issuer's
// block writes it (whichever kind the document or its source is) until the
// save stores it under the document's kind.
void cimbontasGyartashoz() {
  Lekerdezes q(MainConnection);
  // The key written here has to equal the one in GyartasCimbontasSor, 0 with 'G', since the issuer
  // functions are given that key. A disassembly being edited therefore also has its row under 'G'.
  q.ExecSQL(QStringLiteral("update tempgyartascimbontas set FEJID = 0, FEJTIPUS = ?"),
            {GyartasCimbontasSor().fejTipus});
  CimbontasSorLetrehozas(q, GyartasCimbontasSor(), true);
}

// The query has to return a column called ID. No row gives 0, the value CSOPORT1 holds for no
// group.
int elsoId(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

// Collects the ids in the list's own order. alapertelmezett has to come in as 0: the first row
// marked 'T' fills it and later marked rows leave it alone.
QList<int> raktarLista(const TGyartas& g, int* alapertelmezett = nullptr) {
  QList<int> lista;
  Lekerdezes q(MainConnection);
  for (q.Open(GyartasRaktarListaSQL(g)); !q.Eof(); q.Next()) {
    lista << q.AsInteger(QStringLiteral("ID"));
    if (alapertelmezett && *alapertelmezett == 0 &&
        q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      *alapertelmezett = lista.last();
  }
  return lista;
}

// The user's default warehouse when the list holds it, else the list's
// default one, else its first.
int alapRaktar(const TGyartas& g) {
  int jelolt = 0;
  const QList<int> lista = raktarLista(g, &jelolt);
  // The choice is kept per company, with CegID in the key. Text that is not a number turns into 0
  // and is passed over below.
  const int sajat = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                  QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID),
                                  QStringLiteral("0"))
                        .toInt();
  // With the list 3, 5, 8, a stored choice of 9 and 5 marked as default, the result is 5, since 9
  // is not in the list.
  for (const int raktar : {sajat, jelolt})
    if (raktar > 0 && lista.contains(raktar))
      return raktar;
  // An empty list gives 0, so the header opens without a warehouse and termekSor in the checks
  // refuses it until one is chosen.
  return lista.value(0);
}

// ID 0 stands until ujBizonylatFej draws a number. The warehouse comes from alapRaktar, whose list
// query reads g.ForrasID, so betoltes zeroes that field beforehand.
void uresFej(const TGyartas& g) {
  vegrehajtas(QStringLiteral("delete from tempgyartasbizonylat"));
  vegrehajtas(QStringLiteral("insert into tempgyartasbizonylat (ID, KIALLITONEV, KIALLITOADATOK, TERMEKID, KELT, "
                             "TIZEDESBEALLITASOK, RAKTARID) values (0, '', '', 0, ?, '', ?)"),
              {QDate::currentDate().startOfDay(), alapRaktar(g)});
}

// Templates and groups are looked up under 'G' for both kinds of document. Without a default
// template the two notes are left as they are and AlapSablonID is 0.
void alapSablonEsCsoport(TGyartas& g) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID, FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where TIPUS = 'G' and "
                        "ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"));
  g.AlapSablonID = q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  if (g.AlapSablonID > 0)
    fejIras(QStringLiteral("FELSOMEGJEGYZES = ?, ALSOMEGJEGYZES = ?"),
            {q.Ertek(QStringLiteral("FELSOSABLON")), q.Ertek(QStringLiteral("ALSOSABLON"))});
  fejIras(QStringLiteral("CSOPORT1 = ?"),
          {elsoId(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'G' and ALAPERTELMEZETT = 'T' order by ID "
                                 "limit 1"))});
}

// The id shown at opening; the save draws it again under the series lock.
int kovetkezoAzonosito() {
  int id = 0;
  EgysegkentFut(MainConnection, [&id](Lekerdezes& q) {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("GYARTASBIZONYLAT"), QStringLiteral("ID"), q.kapcsolat());
  });
  return id;
}

// A copy starts as new: no totals, its lines without the old id, of the
// kind asked; a copy into the other kind turns every stock change.
void masolatFej(const TGyartas& g) {
  // Has to run before FEJTIPUS is overwritten below, because the old kind tells which lines to
  // turn. Copying an assembly into a disassembly makes a component's -6 into +6; a line already of
  // the kind asked keeps its sign.
  vegrehajtas(QStringLiteral("update tempgyartasbiztetel set KESZLETVALTOZAS = 0 - KESZLETVALTOZAS where "
                             "FEJTIPUS <> ?"),
              {g.FejTipus});
  vegrehajtas(QStringLiteral("update tempgyartasbiztetel set FEJID = 0, FEJTIPUS = ?"), {g.FejTipus});
  fejIras(QStringLiteral("NETTO = 0, AFA = 0, BRUTTO = 0, LOGOID = 0, TIZEDESBEALLITASOK = ''"));
}

void ujBizonylatFej() {
  // Serves copies and empty documents alike. The name is cut to 100 characters, and coalesce turns
  // a null name into empty text.
  fejIras(QStringLiteral("ID = ?, BUILDNO = 0, KELT = ?, KIALLITONEV = coalesce(?, '')"),
          {kovetkezoAzonosito(), QDate::currentDate().startOfDay(), CegnevLekerdezes(Foablak().CegID).left(100)});
}

// The issuer block: a modification keeps its own; a copy keeps a block
// typed by hand while profiles exist and takes its profile again (or the
// company's data when the profile is gone); a new document the user's
// default profile.
void kiallito(const TGyartas& g, bool masolatE) {
  // GyartasSzallitoiprofil is passed as the function that loads a profile; it writes the block
  // into the header, so the header row has to exist by now.
  if (!g.Modositas())
    UjBizonylatKiallito(GyartasCimbontasMunkaTabla, masolatE, GyartasSzallitoiprofil);
}

QString felirat(const TGyartas& g) {
  if (g.Modositas())
    return g.Szetszereles() ? QStringLiteral("Szétszerelés módosítása") : QStringLiteral("Összeszerelés módosítása");
  return g.Szetszereles() ? QStringLiteral("Új szétszerelés rögzítése") : QStringLiteral("Új összeszerelés rögzítése");
}

// Control splits on megvan. A stored source goes through masolat and, for a copy, masolatFej;
// without one a modification ends with a warning and false, while a new document starts empty. A
// copy whose source has disappeared thus opens as an empty document instead of failing. The steps
// after the split work on whichever header row was made.
bool betoltes(TGyartas& g) {
  g.AlapSablonID = 0;
  munkaTablakLetrehozasa();
  const bool megvan = g.ForrasID != 0 && masolat(g.ForrasID);
  if (!megvan) {
    if (g.Modositas()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a gyártási bizonylatot egy másik felhasználó törölte a rendszerből!"),
                          QStringLiteral("Figyelmeztetés"));
      return false;
    }
    // ForrasID is cleared before uresFej because the warehouse list is built from it. The tables
    // are made again since masolat can have copied address rows even when it found no header.
    g.ForrasID = 0;
    munkaTablakLetrehozasa();
    uresFej(g);
    alapSablonEsCsoport(g);
  }
  cimbontasGyartashoz();
  const bool masolatE = megvan && !g.Modositas();
  g.Felirat = felirat(g);
  if (masolatE)
    masolatFej(g);
  if (!g.Modositas())
    ujBizonylatFej();
  // Written on modifications too, from the base currency. It has to follow masolatFej, which
  // blanks the column, and precede the price calculations, which read it through tizedesek.
  fejIras(QStringLiteral("TIZEDESBEALLITASOK = ?"), {SzamlaTizedesek(AlapDevizanem()).Szoveg()});
  kiallito(g, masolatE);
  return true;
}

// ---- the product and its components ----

struct TArak {
  // The orig pair is the unit price rounded to price decimals, net and gross. The egysegar pair
  // goes with the rounded line amounts, so its derived side is an amount divided by the quantity
  // and can differ from the orig one.
  double origNetto = 0, origBrutto = 0, egysegarNetto = 0, egysegarBrutto = 0, netto = 0, afa = 0, brutto = 0;
};

struct TTizedesek {
  quint8 menny = 2, ear = 2, resz = 0;
};

TTizedesek tizedesek() {
  TTizedesek t;
  // The decimals of the document total are parsed but not needed for lines; osszetevok in the
  // checks uses them.
  quint8 veg = 0;
  TizedesBeallitasokBontasa(GyartasFejErtek(QStringLiteral("TIZEDESBEALLITASOK")).toString(), t.menny, t.ear, t.resz,
                            veg);
  return t;
}

// Decides both which price is fetched and which branch of tetelArak receives it. The two have to
// agree, so callers read it once and pass it on.
bool bruttoMod() {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
}

// A line's amounts from its unit price (net, or gross in gross-price mode).
TArak tetelArak(double ar, double mennyiseg, double kulcs, bool brutto, const TTizedesek& t) {
  TArak a;
  if (!brutto) {
    // At price 10.55, quantity 3 and 27 percent, with 2 price and 0 line decimals: the gross unit
    // price is 10.55 + 2.85 = 13.40, net 31.65 becomes 32, VAT 8.64 becomes 9 and gross is 41.
    // egysegarBrutto is then 41 / 3, about 13.67, not 13.40.
    a.origNetto = KerekitesTizedesre(ar, t.ear);
    a.origBrutto = KerekitesTizedesre(a.origNetto + SzazalekErtek(a.origNetto, kulcs, t.ear), t.ear);
    a.netto = KerekitesTizedesre(mennyiseg * a.origNetto, t.resz);
    a.afa = SzazalekErtek(a.netto, kulcs, t.resz);
    a.brutto = a.netto + a.afa;
    a.egysegarNetto = a.origNetto;
    // A quantity of 0 or less gives 0 instead of a division.
    a.egysegarBrutto = mennyiseg > 0 ? a.brutto / mennyiseg : 0;
  } else {
    a.origBrutto = KerekitesTizedesre(ar, t.ear);
    a.origNetto = NettoBruttobol(a.origBrutto, kulcs, t.ear);
    a.brutto = KerekitesTizedesre(a.origBrutto * mennyiseg, t.resz);
    a.netto = NettoBruttobol(a.brutto, kulcs, t.resz);
    // With whole-number line amounts the gross is built again from the rounded net. At 27 percent,
    // 101 gives net 80 (from 79.53), VAT 22 (from 21.6) and so a gross of 102.
    if (t.resz == 0)
      a.brutto = KerekitesTizedesre(a.netto + SzazalekErtek(a.netto, kulcs, t.resz), t.resz);
    // Taken as a difference so that net and VAT add up to the gross, which two separate roundings
    // would not ensure.
    a.afa = a.brutto - a.netto;
    a.egysegarBrutto = a.origBrutto;
    a.egysegarNetto = mennyiseg > 0 ? a.netto / mennyiseg : 0;
  }
  return a;
}

// The price "Ár felajánlása gyártásnál" offers for a component on the date.
double felajanlottAr(const QString& mod, int termekId, bool brutto, const QDate& kelt, double nettoAr,
                     double bruttoAr) {
  if (mod == QLatin1String("CIKKAR"))
    return brutto ? bruttoAr : nettoAr;
  // The flag passed here and to FIFOAr is true for net, the reverse of brutto.
  if (mod == QLatin1String("CSUSZTATOTT"))
    return CsusztatottAtlagar(termekId, !brutto, kelt);
  if (mod == QLatin1String("FIFO"))
    return FIFOAr(termekId, !brutto, kelt);
  if (mod == QLatin1String("MERLEGELT"))
    return SulyozottAtlagar(termekId, brutto ? QStringLiteral("BRUTTO") : QStringLiteral("NETTO"), kelt);
  if (mod == QLatin1String("UTBESZAR")) {
    double netto = 0, br = 0;
    UtolsoBeszerzesiAr(termekId, netto, br, kelt);
    return brutto ? br : netto;
  }
  // A mode not named above offers no price, so the component starts at 0.
  return 0;
}

// The order is fixed by the two statements that take these seven values: the insert's columns from
// EGYSEGARNETTO to ORIGEGYSEGARBRUTTO and the update's en, eb, n, a, b, orn, orb. Swapping two
// here would store amounts in the wrong columns without an error.
void arakHozza(QVariantList& ertekek, const TArak& a) {
  ertekek << a.egysegarNetto << a.egysegarBrutto << a.netto << a.afa << a.brutto << a.origNetto << a.origBrutto;
}

// The lines of the product's bill of materials, in one statement.
void osszetevokBetoltese(const QString& fejTipus, int termekId, double mennyiseg) {
  // Warehouse, date and decimals come from the working header, so they have to be set before a
  // product is chosen.
  const int raktar = GyartasFejErtek(QStringLiteral("RAKTARID")).toInt();
  const QDate kelt = GyartasFejErtek(QStringLiteral("KELT")).toDate();
  const QString mod = ArFelajanlasMod(fejTipus);
  const bool brutto = bruttoMod();
  const TTizedesek t = tizedesek();
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  // Sign of a component's stock change: a disassembly ('Y') brings components in, an assembly
  // takes them out.
  const double elojel = fejTipus == QLatin1String("Y") ? 1 : -1;
  Lekerdezes q(MainConnection);
  // Both joins are inner, so a component whose product or VAT rate row is gone does not become a
  // line.
  q.Open(QStringLiteral("select o.altermekid, o.mennyiseg, o.raktarid, t.megnevezes as termeknev, t.termekkod, "
                        "t.cikkszam, t.vtsz, t.mee, t.afakod, t.megjegyzesszla, t.nettoar, t.bruttoar, a.kulcs from "
                        "osszetevok o, termek t, afakulcs a where o.altermekid = t.id and t.afakod = a.id and "
                        "o.fotermekid = ? order by o.id"),
         {termekId});
  QStringList helyek;
  QVariantList ertekek;
  // Offered price by component id, so that a component listed twice is priced once.
  QHash<int, double> arak;
  for (; !q.Eof(); q.Next()) {
    const int osszetevo = q.AsInteger(QStringLiteral("altermekid"));
    int sajatRaktar = q.AsInteger(QStringLiteral("raktarid"));
    // A component with no warehouse of its own (0), or with one outside the permitted list, goes
    // to the header's warehouse.
    if (sajatRaktar == 0 || !RaktarListaban(raktarak, sajatRaktar))
      sajatRaktar = raktar;
    // The recipe holds the amount for one unit: 0.25 at 10 units makes 2.5. It is not rounded
    // here, unlike in GyartasMennyisegValtozas.
    const double menny = mennyiseg * q.AsFloat(QStringLiteral("mennyiseg"));
    if (!arak.contains(osszetevo))
      arak.insert(osszetevo, felajanlottAr(mod, osszetevo, brutto, kelt, q.AsFloat(QStringLiteral("nettoar")),
                                           q.AsFloat(QStringLiteral("bruttoar"))));
    // The fixed values fill FEJID, KEDVEZMENY, DATUM, ARKATEGID, SULY and TERFOGAT; what is bound
    // below has to follow the question marks in the order of the insert's column list.
    helyek << QStringLiteral("(?,0,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,NULL,0,0,0)");
    ertekek << fejTipus << sajatRaktar << osszetevo << q.Ertek(QStringLiteral("termeknev"))
            << q.Ertek(QStringLiteral("termekkod")) << q.Ertek(QStringLiteral("cikkszam")) << q.Ertek(QStringLiteral("vtsz"))
            << q.Ertek(QStringLiteral("mee")) << menny;
    arakHozza(ertekek, tetelArak(arak.value(osszetevo), menny, q.AsFloat(QStringLiteral("kulcs")), brutto, t));
    ertekek << q.AsInteger(QStringLiteral("afakod")) << q.Ertek(QStringLiteral("megjegyzesszla")) << elojel * menny;
  }
  q.Close();
  // The old lines go even when the new product has no components, so those of the previous product
  // do not stay behind. The return that follows avoids an insert with an empty values list, which
  // is not valid SQL.
  vegrehajtas(QStringLiteral("delete from tempgyartasbiztetel"));
  if (helyek.isEmpty())
    return;
  vegrehajtas(QStringLiteral("insert into tempgyartasbiztetel (FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,"
                             "CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,"
                             "ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,DATUM,"
                             "ARKATEGID,SULY,TERFOGAT) values ") +
                  helyek.join(QLatin1Char(',')),
              ertekek);
}

}  // namespace

const TCimbontasSor& GyartasCimbontasSor() {
  // One shared object, created on the first call. Its id 0 and kind 'G' stay the same whatever the
  // id and kind of the document.
  static const TCimbontasSor sor{kCimbontas, 0, QStringLiteral("G")};
  return sor;
}

QString GyartasRaktarListaSQL(const TGyartas& g) {
  // q serves to collect the statement and is not opened here; raktarLista runs the returned text.
  // The subselect picks the warehouse of the document's lowest-id row.
  Lekerdezes q(MainConnection);
  TorzsadatListaSQL(q, QStringLiteral("select ID, MEGNEVEZES, ALAPERTELMEZETT from RAKTAR"),
                    QStringLiteral("id in (select bt.raktarid from biztetel bt where bt.fejid=[paramid] and "
                                   "(bt.fejtipus='G' or bt.fejtipus='Y') order by bt.id limit 1)"),
                    QStringLiteral("order by MEGNEVEZES"), g.ForrasID, g.BizonylatID, QStringLiteral("gyartasbizonylat"),
                    QStringLiteral("gyartasbizonylat"), EngedelyezettRaktarakLekerdezes());
  return q.SQL.join(QString());
}

// munkaTablakLetrehozasa calls this before the first load as well, when none of the three tables
// exists yet.
void GyartasMunkaTablakTorlese() {
  for (const QString& tabla : {kFej, kTetel, kCimbontas})
    TempTablaTorles(MainConnection, tabla);
}

// mezo becomes part of the statement, so it has to be a column name from the code, not entered
// text. Without a header row the result is an invalid QVariant, which toInt turns into 0 and
// toString into empty text.
QVariant GyartasFejErtek(const QString& mezo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from tempgyartasbizonylat"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

void GyartasFejIras(const QString& mezo, const QVariant& ertek) { fejIras(mezo + QStringLiteral(" = ?"), {ertek}); }

bool GyartasBetoltese(TGyartas& g) {
  try {
    return betoltes(g);
  } catch (const AdatbazisHiba& e) {
    // A lost connection goes on to the caller. Other database errors end in a warning and false,
    // possibly with the working tables half filled, so those are not to be used after false.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A gyártási bizonylat adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}

void GyartasSzallitoiprofil(int profilId) {
  // The block's text comes back through the lambda and lands in the header, while the key names
  // the address row that belongs to it.
  SzallitoiProfilKiallitoBlokk(profilId, GyartasCimbontasSor(),
                               [](const QString& blokk) { GyartasFejIras(QStringLiteral("KIALLITOADATOK"), blokk); });
}

bool GyartasTermekBeallitasa(const TGyartas& g, int termekId, double mennyiseg) {
  if (termekId <= 0)
    return false;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id, megnevezes, termekkod, cikkszam, vtsz, mee, afakod, keszletkezeles from termek "
                        "where id = ?"),
         {termekId});
  // A product that no longer exists gets the same message as one without stock keeping. Nothing
  // has been written so far, so a refusal leaves the earlier product and its components in place.
  if (q.Eof() || q.AsString(QStringLiteral("keszletkezeles")) != QLatin1String("T")) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott terméknél nincs bekapcsolva a készletkezelés! Válasszon másik "
                                       "terméket!"),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
  // Serial numbers, LOT and expiry belong to the product chosen before, so they are cleared with
  // the change. mennyiseg is written as received; termekSor in the checks rejects 0 or less.
  fejIras(QStringLiteral("TERMEKID = ?, TERMEKNEV = ?, TERMEKKOD = ?, CIKKSZAM = ?, VTSZ = ?, MEE = ?, AFAKOD = ?, "
                         "MENNYISEG = ?, GYARISZAM = NULL, LOTAZONOSITO = NULL, SZAVATOSSAGIDO = NULL"),
          {termekId, q.Ertek(QStringLiteral("megnevezes")), q.Ertek(QStringLiteral("termekkod")),
           q.Ertek(QStringLiteral("cikkszam")), q.Ertek(QStringLiteral("vtsz")), q.Ertek(QStringLiteral("mee")),
           q.AsInteger(QStringLiteral("afakod")), mennyiseg});
  q.Close();
  osszetevokBetoltese(g.FejTipus, termekId, mennyiseg);
  return true;
}

// Rescales the lines by uj / regi and works their amounts out again; the header's own MENNYISEG is
// not written here.
void GyartasMennyisegValtozas(double regi, double uj) {
  if (regi == uj || !SorVan(QStringLiteral("select 1 from tempgyartasbiztetel")))
    return;
  // Shown on crossing below 1: 2 to 0.5 warns, 0.5 to 0.25 does not. It stands before the test for
  // 0, so 2 to 0 warns as well.
  if (regi >= 1 && uj < 1)
    FigyelmeztetoUzenet(QStringLiteral("1-nél kisebb mennyiség esetén az összetevők mennyisége kerekítésre kerül! "
                                       "Amennyiben megint változtat a mennyiségen, úgy a program ezeket a kerekített "
                                       "összetevő mennyiségeket veszi alapul, ezért a pontosabb mennyiségi adatok "
                                       "érdekében kerülje a mennyiségek felesleges oda-vissza változtatását!"),
                        QStringLiteral("Figyelmeztetés"));
  // The ratio needs two positive numbers; otherwise the lines keep their quantities.
  if (regi <= 0 || uj <= 0)
    return;
  const bool brutto = bruttoMod();
  const TTizedesek t = tizedesek();
  QStringList helyek;
  QVariantList ertekek;
  Lekerdezes q(MainConnection);
  // The left join keeps a line whose VAT code has no match, with a rate of 0.
  for (q.Open(QStringLiteral("select t.ID, t.MENNYISEG, t.ORIGEGYSEGARNETTO, t.ORIGEGYSEGARBRUTTO, t.KESZLETVALTOZAS, "
                             "coalesce(a.KULCS, 0) as KULCS from tempgyartasbiztetel t left join AFAKULCS a on a.ID = "
                             "t.AFAKOD"));
       !q.Eof(); q.Next()) {
    // Rounding builds up over repeated changes: with 2 decimals, 0.5 going from 3 units to 1
    // becomes 0.17, and back at 3 units 0.51.
    const double menny = KerekitesTizedesre(uj / regi * q.AsFloat(QStringLiteral("MENNYISEG")), t.menny);
    // Starts from the orig price, as the egysegar one can already carry the rounding of the old
    // amounts.
    const double ar = q.AsFloat(brutto ? QStringLiteral("ORIGEGYSEGARBRUTTO") : QStringLiteral("ORIGEGYSEGARNETTO"));
    // PostgreSQL takes untyped parameters in a values list as text, and comparing that with the
    // integer ID would fail; the casts prevent this. Their order is that of v(id, m, k, en, eb, n,
    // a, b, orn, orb).
    helyek << QStringLiteral("(?::integer,?::float8,?::float8,?::numeric,?::numeric,?::numeric,?::numeric,?::numeric,"
                             "?::numeric,?::numeric)");
    // The line keeps its direction: a positive stock change stays positive, the rest are written
    // as stock going out.
    ertekek << q.AsInteger(QStringLiteral("ID")) << menny
            << (q.AsFloat(QStringLiteral("KESZLETVALTOZAS")) > 0 ? menny : -menny);
    arakHozza(ertekek, tetelArak(ar, menny, q.AsFloat(QStringLiteral("KULCS")), brutto, t));
  }
  q.Close();
  vegrehajtas(QStringLiteral("update tempgyartasbiztetel t set MENNYISEG = v.m, KESZLETVALTOZAS = v.k, "
                             "EGYSEGARNETTO = v.en, EGYSEGARBRUTTO = v.eb, NETTO = v.n, AFA = v.a, BRUTTO = v.b, "
                             "ORIGEGYSEGARNETTO = v.orn, ORIGEGYSEGARBRUTTO = v.orb from (values ") +
                  helyek.join(QLatin1Char(',')) +
                  QStringLiteral(") as v(id, m, k, en, eb, n, a, b, orn, orb) where t.ID = v.id"),
              ertekek);
}

void GyartasRaktarValtozas(int raktarId) {
  // The header takes the new warehouse even when it is 0 or no product is chosen; the lines follow
  // only when both are set.
  GyartasFejIras(QStringLiteral("RAKTARID"), raktarId);
  const int termek = GyartasFejErtek(QStringLiteral("TERMEKID")).toInt();
  if (raktarId <= 0 || termek <= 0)
    return;
  // Moves the lines whose recipe entry has no warehouse of its own (0). Lines added outside the
  // recipe stay where they are.
  vegrehajtas(QStringLiteral("update tempgyartasbiztetel set RAKTARID = ? where TERMEKID in (select o.ALTERMEKID from "
                             "OSSZETEVOK o where o.RAKTARID = 0 and o.FOTERMEKID = ?)"),
              {raktarId, termek});
}

// 0 also stands for a missing warehouse or product, so the result alone does not tell an empty
// stock from an unfinished header.
double GyartasKeszlet() {
  const int raktar = GyartasFejErtek(QStringLiteral("RAKTARID")).toInt();
  const int termek = GyartasFejErtek(QStringLiteral("TERMEKID")).toInt();
  return raktar > 0 && termek > 0 ? KeszletLekerdezes(raktar, termek) : 0;
}

QString GyartasKeszletFelirat() {
  const int raktar = GyartasFejErtek(QStringLiteral("RAKTARID")).toInt();
  const int termek = GyartasFejErtek(QStringLiteral("TERMEKID")).toInt();
  if (raktar <= 0 || termek <= 0)
    return QString();
  const double keszlet = KeszletLekerdezes(raktar, termek);
  const double foglalt = FoglaltMennyiseg(raktar, termek);
  const quint8 tizedes = quint8(Foablak().MennyisegTizedes);
  // A stock of 10 with 4 reserved shows 6. A reserved amount of 0 or less is not subtracted, so a
  // negative one cannot raise the free stock.
  return QStringLiteral("(Szabad készlet: ") + SzamFormazas(foglalt > 0 ? keszlet - foglalt : keszlet, tizedes) +
         QLatin1Char(' ') + GyartasFejErtek(QStringLiteral("MEE")).toString() + QLatin1Char(')');
}
