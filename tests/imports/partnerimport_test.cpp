// The partner import on real workbooks: invoice types by the links set up,
// unique loyalty identifiers, discounts and price categories, the postal
// address and private-person defaults, and an update by partner code.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/beallitasok.h"
#include "imports/partnerimport.h"
#include "tests/imports/importteszt.h"

// Runs the partner import in its two stages, Ellenorzes to check the workbook and fill the log,
// then Iras to write, and reads the results back from ugyfel. SetUp turns on two settings that the
// expected rows depend on and notes where new ids begin. The browsing test stops at the column
// page and writes nothing. The update test switches the form to another mode before checking and
// names the column that holds the partner code.
class PartnerImportTeszt : public ImportTeszt {
 protected:
  void SetUp() override {
    ImportTeszt::SetUp();
    BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("1"));
    BeallitasIr(QStringLiteral("Alapértelmezett magánszemély"), QStringLiteral("1"));
    // Taken before an import runs, so that "id>=" in a later query picks just the partners added
    // by the test and leaves out those already stored.
    elsoUj = SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel")) + 1;
  }
  int elsoUj = 0;
};

// A browsed workbook proposes its last row as the last one read and shows
// its first row's headings beside the column letters; the letter stays
// what is chosen.
TEST_F(PartnerImportTeszt, BrowsedWorkbookProposesItsLastRowAndNamesTheColumns) {
  const QString fajl = Munkafuzet({{QStringLiteral("Név"), QStringLiteral("Város")},
                                   {QStringLiteral("Alfa Kft."), QStringLiteral("Szeged")},
                                   {QStringLiteral("Béta Bt."), QStringLiteral("Pécs")},
                                   {QStringLiteral("Gamma Zrt."), QStringLiteral("Győr")}});
  TPartnerImportForm w;
  w.show();
  // The answer has to be queued before the click, since the button asks for the file during the
  // click itself.
  Ui().fajlValaszok = {fajl};
  QTest::mouseClick(w.TallozBtn, Qt::LeftButton);
  EXPECT_EQ(w.FajlNev->text(), fajl);
  EXPECT_EQ(w.EditZaroSor->text(), QStringLiteral("4"));
  // Index 1 is column A, so the index of an entry equals the column number counted from 1.
  EXPECT_EQ(w.OszlopAzo->Felirat(1), QStringLiteral("A – Név"));
  w.TovabbBtnClick();
  ASSERT_EQ(w.PageControl1->currentIndex(), 1) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  TOszlopValaszto* varos = w.Oszlop(QStringLiteral("SzlaVaros"));
  EXPECT_EQ(varos->Felirat(2), QStringLiteral("B – Város"));
  // The third column has no heading in the workbook, so its caption is the bare letter.
  EXPECT_EQ(varos->Felirat(3), QStringLiteral("C"));
  // Selecting by letter has to keep working although the caption reads "B – Város"; the fixtures
  // choose columns by letter alone.
  varos->setCurrentText(QStringLiteral("B"));
  EXPECT_EQ(varos->currentIndex(), 2);
  EXPECT_EQ(varos->currentText(), QStringLiteral("B"));
}

TEST_F(PartnerImportTeszt, NewPartnersAreCheckedAndWritten) {
  const QString fajl = Munkafuzet(
      {{QStringLiteral("Név"), QStringLiteral("Város"), QStringLiteral("Kártya"), QStringLiteral("Típus"),
        QStringLiteral("Kedvezmény"), QStringLiteral("Árkategória"), QStringLiteral("Csoport")},
       {QStringLiteral("Alfa Kft."), QStringLiteral("Szeged"), QStringLiteral("K-1"), QStringLiteral("Papír számla"),
        0.15, QStringLiteral("3. EGYSÉGÁR"), QStringLiteral("Nagyker")},
       {QStringLiteral("Béta Bt."), QStringLiteral("Pécs"), QStringLiteral("K-1"), QStringLiteral("Papír")},
       {QStringLiteral("Gamma Zrt."), QStringLiteral("Győr"), QString(), QStringLiteral("E-SZÁMLA"), 1.5,
        QStringLiteral("Nincs ilyen")},
       {QStringLiteral("Minta Péter"), QStringLiteral("Eger"), QStringLiteral("K-2"), QStringLiteral("EDI-számla"),
        -0.05}},
      {4});
  TPartnerImportForm w;
  // Rows 2 to 5 are read, which leaves the headings in row 1 out of the check.
  ASSERT_TRUE(Ellenorzes(w, fajl, 2, 5,
                         {{QStringLiteral("SzlaNev"), QStringLiteral("A")},
                          {QStringLiteral("SzlaVaros"), QStringLiteral("B")},
                          {QStringLiteral("Azonosito"), QStringLiteral("C")},
                          {QStringLiteral("SzamlazasiMod"), QStringLiteral("D")},
                          {QStringLiteral("Kedvezmeny"), QStringLiteral("E")},
                          {QStringLiteral("Arkategid"), QStringLiteral("F")},
                          {QStringLiteral("Csoport1"), QStringLiteral("G")}}));
  // Only the repeated identifier drops its row. K-1 is taken by row 2, which is not written yet,
  // so the check also covers earlier rows of the same workbook. The messages of row 4 and the name
  // warning of row 5 leave their rows in. Within row 4 the order is D, F, E, so the log follows
  // the order of the checks and not that of the columns.
  EXPECT_EQ(Naplo(w),
            (QStringList{QStringLiteral("Hibás cella (C3): már létező egyedi azonosító!"),
                         QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (D4): NAV e-számlázási mód csak NAV összekötettést követően "
                                        "választható!"),
                         QStringLiteral("Hibás cella (F4): ismeretlen árkategória megnevezés!"),
                         QStringLiteral("Hibás cella (E4): a kedvezmény mértéke nem haladhatja meg a 100%-ot!"),
                         QStringLiteral("Lehetséges duplikáció (A5): már van ilyen nevű ügyfél!")}));
  ASSERT_TRUE(Iras(w));
  // The percentages are stored times 100: 0.15 becomes 15 and -0.05 becomes -5, while 1.5 would be
  // 150 and is cut to 100. Gamma's refused invoice type is left empty and its unknown price
  // category falls back to 1. The postal fields repeat the billing ones, and the tax number "-"
  // comes from the private-person setting. The group is looked up by its id among the P1 groups.
  EXPECT_EQ(Sorok(QStringLiteral("select szlanev, szlaorszag, szlavaros, posnev, posorszag, posvaros, "
                                 "coalesce(azonosito,''), coalesce(szamlazasimod,''), kedvezmeny, arkategid, adoszam, "
                                 "(select c.megnevezes from csoportok c where c.id=u.csoport1 and c.tipus='P1') "
                                 "from ugyfel u where id>=") +
                QString::number(elsoUj) + QStringLiteral(" order by id")),
            (QStringList{QStringLiteral("Alfa Kft.|Magyarország|Szeged|Alfa Kft.|Magyarország|Szeged|K-1|P|15|3|-|Nagyker"),
                         QStringLiteral("Gamma Zrt.|Magyarország|Győr|Gamma Zrt.|Magyarország|Győr|||100|1|-|"),
                         QStringLiteral("Minta Péter|Magyarország|Eger|Minta Péter|Magyarország|Eger|K-2|D|-5|1|-|")}));
}

// Codes that are no whole number or name no partner leave their row out;
// the mapped city is the only change, BUILDNO goes up.
TEST_F(PartnerImportTeszt, UpdateByPartnerCode) {
  const int id = SqlSzam(MainConnection, QStringLiteral("select min(id) from ugyfel where szlanev='Minta Péter'"));
  const QString fajl = Munkafuzet({{QStringLiteral("ABC"), QStringLiteral("Sopron")},
                                   {99999, QStringLiteral("Sopron")},
                                   {id, QStringLiteral("Sopron")}});
  TPartnerImportForm w;
  // Set before Ellenorzes, as the check already depends on the mode: here it looks for an existing
  // partner by the code in column A.
  w.ImportMod = QStringLiteral("M");
  ASSERT_TRUE(Ellenorzes(w, fajl, 1, 3, {{QStringLiteral("SzlaVaros"), QStringLiteral("B")}}, QStringLiteral("A")));
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (A1): hiányzó/érvénytelen ügyfélkód!"),
                                   QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (A2): nincs ilyen ügyfélkód a rendszerben!"),
                                   QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!")}));
  // Two bad codes do not block the write; the one good row still goes through.
  ASSERT_TRUE(Iras(w));
  // The tax number stays empty, so the private-person default that gives new partners "-" is not
  // applied to an existing one.
  EXPECT_EQ(Sorok(QStringLiteral("select szlanev, szlavaros, coalesce(adoszam,''), buildno from ugyfel where id=") +
                  QString::number(id)),
            QStringList{QStringLiteral("Minta Péter|Sopron||1")});
}
