// The document-line spreadsheet import on real workbooks into an invoice's
// working tables: the line amounts, the quantity and discount rules of the
// document kinds, numbers past the limits, the product look-up, the fee rows
// and the partner's fee ban, and a failed write that leaves the lines as they
// were.
#include <QCheckBox>

#include "common/szamok.h"
#include "imports/bizonylatxlsimport.h"
#include "tests/imports/sorimportteszt.h"

namespace {

QString tulNagy() {
  return QStringLiteral("túl nagy szám (abszolút értéke kisebb kell legyen, mint ") + SzamFormazas(1e15, 0) +
         QStringLiteral(")!");
}

QList<std::pair<QString, QString>> oszlopok(std::initializer_list<std::pair<const char*, const char*>> l) {
  QList<std::pair<QString, QString>> o;
  for (const auto& [mezo, betu] : l)
    o.append({QString::fromLatin1(mezo), QString::fromLatin1(betu)});
  return o;
}

}  // namespace

class BizonylatXLSImportTeszt : public SorImportTeszt {
 protected:
  // Imports the rows by product code (column A) with quantity B, price C,
  // discount D into the contract's table.
  bool Import(TBizonylatXLSImportForm& w, const TSorImportHivas& h, const QList<QVariantList>& sorok,
              bool brutto = false, const QList<int>& szazalek = {}) {
    static_cast<TSorImportHivas&>(w) = h;
    w.show();
    w.TermekAzonCombo->setCurrentIndex(2);
    w.ComboEarTipus->setCurrentIndex(brutto ? 1 : 0);
    return Beemeles(w, Munkafuzet(sorok, szazalek), 1, int(sorok.size()),
                    oszlopok({{"Termekkod", "A"}, {"Mennyiseg", "B"}, {"Ear", "C"}, {"Kedvezmeny", "D"}}));
  }
  QStringList Tetelek() {
    return Sorok(QStringLiteral("select termeknev, mennyiseg, kedvezmeny, origegysegarnetto::float8, "
                                "origegysegarbrutto::float8, egysegarnetto::float8, netto::float8, afa::float8, "
                                "brutto::float8, afakod, raktarid, fejtipus from tempszamlatetel order by id"));
  }
};

// Net 2,000 at 27 %, quantity 2, discount 5, unit decimals 2, line decimals
// 0; gross 2,540 at 0 line decimals rebuilds the gross amount from the net.
TEST_F(BizonylatXLSImportTeszt, LineAmountsInTheDocumentsDecimals) {
  struct Eset {
    bool brutto;
    double ar;
    const char* vart;
  } const esetek[] = {
      {false, 2000, "Csavar|2|5|2000|2540|1900|3800|1026|4826|1"},
      {true, 2540, "Csavar|2|5|2000|2540|1900|3800|1026|4826|1"},
  };
  for (const Eset& e : esetek) {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from tempszamlatetel"));
    TBizonylatXLSImportForm w;
    ASSERT_TRUE(Import(w, Szamla(), {{QStringLiteral("92804357"), 2, e.ar, 5}}, e.brutto));
    EXPECT_TRUE(Naplo(w).isEmpty()) << Naplo(w).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.Importalva);
    const QStringList t = Tetelek();
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t.first().startsWith(QString::fromLatin1(e.vart))) << t.first().toStdString();
  }
}

// The quantity rules by document kind, and the discount cell's limits.
TEST_F(BizonylatXLSImportTeszt, QuantityAndDiscountRulesByKind) {
  struct Eset {
    const char* nev;
    const char* fejtipus;
    bool negativEngedve;
    QVariantList sor;
    QStringList naplo;
    const char* kedvezmeny;  // the line's discount; null: no line
  } const esetek[] = {
      {"Számla", "S", false, {QStringLiteral("92804357"), -1, 100, 120}, {}, "100"},
      {"Számla", "S", false, {QStringLiteral("92804357"), 1, 100, -20000},
       {QStringLiteral("Hibás cella (D1): érvénytelen kedvezmény!")}, "-10000"},
      {"Számla", "S", false, {QStringLiteral("92804357"), 1, 100, QStringLiteral("sok")},
       {QStringLiteral("Hibás cella (D1): hiányzó/érvénytelen kedvezmény!")}, "0"},
      {"Átadás", "W", false, {QStringLiteral("92804357"), -1, 100},
       {QStringLiteral("Hibás cella (B1): negatív mennyiség!"), QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
      {"Bevételezés", "+", false, {QStringLiteral("92804357"), -1, 100},
       {QStringLiteral("Hibás cella (B1): negatív mennyiség!"), QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
      {"Bevételezés", "+", true, {QStringLiteral("92804357"), -1, 100}, {}, "0"},
      {"Számla", "S", false, {QStringLiteral("92804357"), 0, 100},
       {QStringLiteral("Hibás cella (B1): 0-ás mennyiség!"), QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
      {"Számla", "S", false, {QStringLiteral("nincs ilyen"), 1, 100},
       {QStringLiteral("Hibás cella (A1): azonosító alapján nem található termék!"),
        QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
      {"Számla", "S", false, {QStringLiteral("92804357"), 1, QStringLiteral("x")},
       {QStringLiteral("Hibás cella (C1): hiányzó/érvénytelen egységár!")}, "0"},
      // Past the limits: a quantity of 1e300 (as a number or a text), and a
      // quantity and price that multiply past the line columns' range.
      {"Számla", "S", false, {QStringLiteral("92804357"), 1e300, 100},
       {QStringLiteral("Hibás cella (B1): ") + tulNagy(), QStringLiteral("Hibás cella (B1): hiányzó/érvénytelen mennyiség!"),
        QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
      {"Számla", "S", false, {QStringLiteral("92804357"), QStringLiteral("1e300"), 100},
       {QStringLiteral("Hibás cella (B1): ") + tulNagy(), QStringLiteral("Hibás cella (B1): hiányzó/érvénytelen mennyiség!"),
        QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
      {"Számla", "S", false, {QStringLiteral("92804357"), 1e14, 1e14},
       {QStringLiteral("Hibás sor (1): túl nagy tételösszeg!"), QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")},
       nullptr},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from tempszamlatetel"));
    TSorImportHivas h = Szamla();
    h.BizonylatNev = QString::fromUtf8(e.nev);
    h.FejTipus = QString::fromLatin1(e.fejtipus);
    TBizonylatXLSImportForm w;
    static_cast<TSorImportHivas&>(w) = h;
    w.show();
    w.NegativMennyisegBox->setChecked(e.negativEngedve);
    const bool irva = Import(w, h, {e.sor});
    EXPECT_EQ(Naplo(w), e.naplo);
    const QStringList k = Sorok(QStringLiteral("select kedvezmeny from tempszamlatetel"));
    if (e.kedvezmeny) {
      EXPECT_TRUE(irva);
      EXPECT_EQ(k, QStringList{QString::fromLatin1(e.kedvezmeny)});
    } else {
      EXPECT_TRUE(k.isEmpty());
      EXPECT_FALSE(w.Importalva);
      EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("A táblázat egyetlen beemelhető sort sem tartalmaz!")));
    }
  }
}

// A percentage cell holds the fraction.
TEST_F(BizonylatXLSImportTeszt, DiscountCellShownAsPercentage) {
  TBizonylatXLSImportForm w;
  ASSERT_TRUE(Import(w, Szamla(), {{QStringLiteral("92804357"), 1, 1000, 0.15}}, false, {3}));
  EXPECT_EQ(Sorok(QStringLiteral("select kedvezmeny, egysegarnetto::float8 from tempszamlatetel")),
            QStringList{QStringLiteral("15|850")});
}

// Fee rows follow every line at the fee quantity per unit; a partner with
// the fee ban gets the lines alone.
TEST_F(BizonylatXLSImportTeszt, FeeRowsUnlessThePartnerRefusesThem) {
  const int tilto = Beszuras(QStringLiteral("ugyfel"), {{QStringLiteral("SZLANEV"), QStringLiteral("Tiltó Kft.")},
                                                        {QStringLiteral("TERMEKDIJTILT"), QStringLiteral("T")}});
  for (int partner : {0, tilto}) {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from tempszamlatetel"));
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from tempszamlatetel_termekdij"));
    TSorImportHivas h = Szamla();
    h.PartnerID = partner;
    TBizonylatXLSImportForm w;
    ASSERT_TRUE(Import(w, h, {{QStringLiteral("92804357"), 4, 100}, {QStringLiteral("92804357"), 2, 100}}));
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel")), QStringList{QStringLiteral("2")});
    const QStringList vart = partner == 0 ? QStringList{QStringLiteral("K|0.5|0.125|Csomagolás"),
                                                        QStringLiteral("K|0.25|0.125|Csomagolás")}
                                          : QStringList();
    EXPECT_EQ(Sorok(QStringLiteral("select f.tablatipus, f.mennyiseg, f.mennyiseg1re, f.megnevezes from "
                                   "tempszamlatetel_termekdij f join tempszamlatetel t on t.id=f.tetelsorid order by f.id")),
              vart);
  }
}

// Names shared by a visible and a hidden product are ambiguous; a code that
// is one product's own and another's alternative identifier names the first.
TEST_F(BizonylatXLSImportTeszt, ProductLookupByNameAndCode) {
  Beszuras(QStringLiteral("termek"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")},
                                      {QStringLiteral("TERMEKKOD"), QStringLiteral("REJTETT")},
                                      {QStringLiteral("MEE"), QStringLiteral("db")},
                                      {QStringLiteral("AFAKOD"), 1},
                                      {QStringLiteral("TOROLT"), QStringLiteral("T")}});
  const int masik = Beszuras(QStringLiteral("termek"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Anya")},
                                                        {QStringLiteral("TERMEKKOD"), QStringLiteral("A-1")},
                                                        {QStringLiteral("MEE"), QStringLiteral("db")},
                                                        {QStringLiteral("AFAKOD"), 1}});
  Beszuras(QStringLiteral("termek_azonositok"), {{QStringLiteral("TERMEKID"), masik},
                                                 {QStringLiteral("TIPUS"), QStringLiteral("T")},
                                                 {QStringLiteral("ADAT"), QStringLiteral("92804357")}});
  TBizonylatXLSImportForm nev;
  static_cast<TSorImportHivas&>(nev) = Szamla();
  nev.show();
  nev.TermekAzonCombo->setCurrentIndex(1);
  EXPECT_FALSE(Beemeles(nev, Munkafuzet({{QStringLiteral("csavar"), 10}}), 1, 1,
                        oszlopok({{"Megnevezes", "A"}, {"Ear", "B"}})));
  EXPECT_EQ(Naplo(nev), (QStringList{QStringLiteral("Hibás cella (A1): rossz (több termékre) mutató azonosító!"),
                                     QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")}));
  TBizonylatXLSImportForm kod;
  ASSERT_TRUE(Import(kod, Szamla(), {{QStringLiteral("92804357"), 1, 10}}));
  EXPECT_EQ(Sorok(QStringLiteral("select termekid from tempszamlatetel")), QStringList{QString::number(csavar)});
}

// A line that the caller's table refuses while the lines are written: the
// lines and fee rows stay as they were and the wizard stays open.
TEST_F(BizonylatXLSImportTeszt, FailedWriteLeavesTheLinesAsTheyWere) {
  TBizonylatXLSImportForm elso;
  ASSERT_TRUE(Import(elso, Szamla(), {{QStringLiteral("92804357"), 1, 10}}));
  const QStringList elotte = Tetelek();
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("alter table tempszamlatetel add constraint kicsi check (mennyiseg < 5)"));
  TBizonylatXLSImportForm w;
  EXPECT_FALSE(Import(w, Szamla(), {{QStringLiteral("92804357"), 2, 10}, {QStringLiteral("92804357"), 7, 10}}));
  EXPECT_FALSE(w.Importalva);
  EXPECT_EQ(w.PageControl1->currentIndex(), 2);
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("Az adatok beemelése során hiba lépett fel, a művelet megszakítva!")));
  EXPECT_EQ(Tetelek(), elotte);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel_termekdij")), QStringList{QStringLiteral("1")});
}
