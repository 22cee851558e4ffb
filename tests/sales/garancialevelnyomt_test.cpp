// The warranty letter on a work sheet of a company database: the end of a
// warranty by unit and day of month, the lines of warranty products with a
// positive quantity, the first day re-dating every line, the period editor
// and its unit menu, the last line kept, the future first day asked, the
// print's columns, languages and header pages, the grid's saved layout, the
// documents without lines or gone, and the letter reached through the
// callers' procedure.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "sales/garanciaidoszerk.h"
#include "sales/garancialevelnyomt.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/sales/szolgteszt.h"

class GarancialevelTeszt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    Ertek(QStringLiteral("update termek set garancia='H12' where id=1 returning id"));
    Ertek(QStringLiteral("update termek set garancia='N30' where id=2 returning id"));
  }
  // A work sheet with lines of (product, quantity).
  int munkalap(int id, const QList<std::pair<int, double>>& tetelek, QVariantMap fej = {}) {
    fej.insert({{"kelt", QDate(2024, 1, 31)}, {"statusz", 1}, {"prioritas", 3}});
    Tarolt(MunkalapFajta(), id, fej, {});
    for (const auto& [termek, mennyiseg] : tetelek)
      Sor(QStringLiteral("biztetel"), {{"fejtipus", "U"}, {"fejid", id}, {"raktarid", 1}, {"termekid", termek},
                                       {"termeknev", termek == 1 ? "Alma" : "Körte"}, {"mee", "db"},
                                       {"mennyiseg", mennyiseg}, {"egysegarbrutto", 127}, {"afakod", 1},
                                       {"gyariszam", "SN1\nSN2"}});
    return id;
  }
  std::unique_ptr<TGarancialevelnyomtForm> level(int id) {
    return std::make_unique<TGarancialevelnyomtForm>(
        TGarancialevelAdatok{QStringLiteral("U"), id, QDate(2024, 1, 31), QDate(2024, 2, 5)});
  }
  static QStringList oszlop(const TGarancialevelnyomtForm& l, int o) {
    QStringList s;
    for (int r = 0; r < l.GridGarido->model()->rowCount(); ++r)
      s << l.GridGarido->model()->index(r, o).data().toString();
    return s;
  }
};

TEST(Garancia, EndOfTheWarranty) {
  struct Eset {
    const char* garancia;
    QDate elso, utolso;
  };
  for (const Eset& e : {Eset{"H12", {2023, 1, 15}, {2024, 1, 14}}, Eset{"H1", {2023, 1, 31}, {2023, 2, 28}},
                        Eset{"H1", {2024, 1, 30}, {2024, 2, 29}}, Eset{"H1", {2024, 1, 29}, {2024, 2, 28}},
                        Eset{"H1", {2023, 3, 31}, {2023, 4, 30}}, Eset{"E1", {2024, 2, 29}, {2025, 2, 28}},
                        Eset{"N1", {2024, 5, 5}, {2024, 5, 5}}, Eset{"H", {2024, 5, 5}, {}}})
    EXPECT_EQ(TGarancialevelnyomtForm::Ervenyesseg(QString::fromLatin1(e.garancia), e.elso), e.utolso) << e.garancia;
  EXPECT_EQ(TGarancialevelnyomtForm::GaranciaSzoveg(QStringLiteral("H12")), QStringLiteral("12 hó"));
  EXPECT_EQ(TGarancialevelnyomtForm::GaranciaSzoveg(QStringLiteral("N30")), QStringLiteral("30 nap"));
  EXPECT_EQ(TGarancialevelnyomtForm::GaranciaSzoveg(QStringLiteral("E2")), QStringLiteral("2 év"));
}

// Lines of warranty products with a positive quantity, dated from the
// document's date; a new first day re-dates them all.
TEST_F(GarancialevelTeszt, LinesAndTheirValidity) {
  munkalap(1, {{1, 1}, {2, 2}, {2, -1}});
  auto l = level(1);
  ASSERT_TRUE(l->Betoltes());
  EXPECT_EQ(oszlop(*l, 0), (QStringList{QStringLiteral("Alma"), QStringLiteral("Körte")}));
  EXPECT_EQ(oszlop(*l, 5), (QStringList{QStringLiteral("12 hó"), QStringLiteral("30 nap")}));
  EXPECT_EQ(oszlop(*l, 6), (QStringList{QStringLiteral("2025.01.30."), QStringLiteral("2024.02.29.")}));
  l->GaranciaKelte->setDate(QDate(2024, 3, 1));
  emit l->GaranciaKelte->editingFinished();
  EXPECT_EQ(oszlop(*l, 6), (QStringList{QStringLiteral("2025.02.28."), QStringLiteral("2024.03.30.")}));
}

// The editor refuses 0 and changes only the letter's line; the last line
// cannot be removed.
TEST_F(GarancialevelTeszt, PeriodEditAndRemoval) {
  munkalap(1, {{1, 1}, {2, 1}});
  auto l = level(1);
  ASSERT_TRUE(l->Betoltes());
  int lepes = 0;
  Ui().ablakok[QStringLiteral("TGaranciaidoszerkForm")] = [&lepes](QDialog* d) {
    auto& sz = *static_cast<TGaranciaidoszerkForm*>(d);
    EXPECT_EQ(sz.EditGarancia->text(), QStringLiteral("12 hónap"));
    EXPECT_EQ(sz.Egyseg(), QStringLiteral("hónap"));
    sz.EditGarancia->setValue(0);
    sz.RendbenActExecute();
    EXPECT_EQ(sz.result(), 0);
    sz.EditGarancia->setValue(2);
    sz.EgysegMenu->actions().at(2)->trigger();
    EXPECT_EQ(sz.EditGarancia->text(), QStringLiteral("2 év"));
    sz.RendbenActExecute();
    ++lepes;
    return sz.result();
  };
  l->GridGarido->setCurrentIndex(l->GridGarido->model()->index(0, 0));
  l->ActModosit();
  EXPECT_EQ(lepes, 1);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("0 vagy annál kisebb érték nem adható meg!")});
  EXPECT_EQ(oszlop(*l, 5).first(), QStringLiteral("2 év"));
  EXPECT_EQ(Ertek(QStringLiteral("select garancia from termek where id=1")).toString(), QStringLiteral("H12"));

  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  l->ActTorles();
  EXPECT_EQ(l->SorDarab(), 1);
  l->ActTorles();
  EXPECT_EQ(l->SorDarab(), 1);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Ez a termék nem törölhető, mert a garancialevélen legalább 1 terméknek szerepelnie kell!"));
}

// A future first day is asked about; the letter prints its lines.
TEST_F(GarancialevelTeszt, FutureFirstDayAndPrint) {
  munkalap(1, {{1, 1}});
  auto l = level(1);
  ASSERT_TRUE(l->Betoltes());
  TBizonylatElonezet elonezet(false);
  l->GaranciaKelte->setDate(QDate::currentDate().addDays(3));
  Ui().valaszok = {QMessageBox::No};
  l->RendbenActExecute();
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(elonezet.szovegek("ppTermeknev").isEmpty());
  l->GaranciaKelte->setDate(QDate(2024, 1, 31));
  l->RendbenActExecute();
  EXPECT_EQ(elonezet.szovegek("ppTermeknev"), QStringList{QStringLiteral("Alma")});
  EXPECT_EQ(elonezet.szovegek("ppGarancia"), QStringList{QStringLiteral("12 hónap")});
  EXPECT_EQ(elonezet.szovegek("ppErvenyesseg"), QStringList{QStringLiteral("2025.01.30.")});
}

// A bilingual letter with the code columns: "#" and the row numbers, the
// name heading in both languages over the codes, the second-language
// headings, periods and number caption, the maker; the parties on the
// first page or on every page by the setting.
TEST_F(GarancialevelTeszt, BilingualPrintWithCodesOverPages) {
  for (const char* kulcs : {"Termékkód nyomtatása garancialevélen", "Cikkszám nyomtatása garancialevélen",
                            "Keszito nyomtatása a bizonylaton"})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QStringLiteral("1")));
  munkalap(1, QList<std::pair<int, double>>(60, {1, 1}), {{"nyelvmasod", 2}});
  Ertek(QStringLiteral("update biztetel set termekkod='K-1', cikkszam='C-1' where fejid=1 returning id"));
  const TMainFormAdatok volt = Foablak();
  Foablak().FelhasznaloID = 2;
  Foablak().FelhasznaloTeljesNev = QStringLiteral("Teszt Elek");
  struct Eset {
    const char* mindenOldalon;
    bool mindenOldalonVan;
  };
  for (const Eset& e : {Eset{"0", false}, Eset{"1", true}}) {
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Fejléc minden oldalon"), QString::fromLatin1(e.mindenOldalon)));
    auto l = level(1);
    ASSERT_TRUE(l->Betoltes());
    TBizonylatElonezet elonezet(false);
    l->RendbenActExecute();
    const int oldalak = int(elonezet.dokumentum.oldalak.size());
    ASSERT_GT(oldalak, 1);
    EXPECT_EQ(elonezet.elemek("ppKiallitoNev"), e.mindenOldalonVan ? oldalak : 1) << e.mindenOldalon;
    EXPECT_EQ(elonezet.elemek("ppSzam1"), e.mindenOldalonVan ? oldalak : 1) << e.mindenOldalon;
    EXPECT_EQ(elonezet.szovegek("ppCim").first(), QStringLiteral("GARANCIALEVÉL / WARRANTY"));
    EXPECT_GT(elonezet.szovegek("ppSorszamFej").size(), 1);
    const QStringList sorszamok = elonezet.szovegek("ppSorSorszam");
    EXPECT_EQ(sorszamok.size(), 60);
    EXPECT_EQ(sorszamok.last(), QStringLiteral("60."));
    EXPECT_EQ(elonezet.szovegek("ppFej8").first(), QStringLiteral("Megnevezés / Description"));
    EXPECT_EQ(elonezet.szovegek("ppFej9").first(), QStringLiteral("Termékkód"));
    EXPECT_EQ(elonezet.szovegek("ppFej9_2").first(), QStringLiteral("Product code"));
    EXPECT_EQ(elonezet.szovegek("ppFej50_2").first(), QStringLiteral("Item number"));
    EXPECT_EQ(elonezet.szovegek("ppFej37").first(), QStringLiteral("Bruttó egységár"));
    EXPECT_EQ(elonezet.szovegek("ppFej37_2").first(), QStringLiteral("Unit price"));
    EXPECT_EQ(elonezet.szovegek("ppSzamFelirat1").first(), QStringLiteral("Munkalap"));
    EXPECT_EQ(elonezet.szovegek("ppSzamFelirat1_2").first(), QStringLiteral("Work sheet"));
    EXPECT_EQ(elonezet.szovegek("ppTermekkod").first(), QStringLiteral("K-1"));
    EXPECT_EQ(elonezet.szovegek("ppCikkszam").first(), QStringLiteral("C-1"));
    EXPECT_EQ(elonezet.szovegek("ppGarancia").first(), QStringLiteral("12 hónap / months"));
    EXPECT_EQ(elonezet.szovegek("ppAlatta").first(), QStringLiteral("Gyári szám / Serial number: SN1, SN2"));
    EXPECT_EQ(elonezet.szovegek("ppKeszito").first(), QStringLiteral("Készítette / Prepared by: Teszt Elek"));
  }
  Foablak() = volt;
}

// The grid's layout is kept per user; without one and without the code
// columns the name fits the grid; the template combo without templates
// tells where to make them.
TEST_F(GarancialevelTeszt, GridLayoutAndTemplates) {
  RegistryIr(true, QStringLiteral("GridParameter"), QStringLiteral("GarancialisTermekek"), QString());
  munkalap(1, {{1, 1}, {2, 1}});
  auto l = level(1);
  l->resize(900, 500);
  l->show();
  QCoreApplication::processEvents();
  QHeaderView* fejlec = l->GridGarido->horizontalHeader();
  const int betu = l->GridGarido->fontMetrics().averageCharWidth();
  EXPECT_LE(fejlec->length(), l->GridGarido->viewport()->width());
  EXPECT_GE(fejlec->sectionSize(0), 15 * betu);
  EXPECT_LE(fejlec->sectionSize(0), 100 * betu);
  fejlec->resizeSection(3, 20 * betu);
  fejlec->moveSection(fejlec->visualIndex(7), 1);
  l->SablonValasztasCombo->showPopup();
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A Törzsadatok karbantartásánál vihet fel sablonszövegeket, melyet majd itt tud kiválasztani!"));
  l->reject();

  auto masik = level(1);
  masik->show();
  QCoreApplication::processEvents();
  QHeaderView* uj = masik->GridGarido->horizontalHeader();
  EXPECT_EQ(uj->sectionSize(3), 20 * betu);
  EXPECT_EQ(uj->visualIndex(7), 1);
  masik->reject();
}

// A document without letter lines or gone opens nothing but the warning;
// the callers' procedure reaches the letter once it is installed.
TEST_F(GarancialevelTeszt, NoLinesGoneAndTheCallers) {
  munkalap(1, {{1, -1}});
  EXPECT_FALSE(level(1)->Betoltes());
  EXPECT_TRUE(Ui().szovegek().last().startsWith(
      QStringLiteral("Ez a bizonylat nem tartalmaz garancialevélen megjeleníthető tételeket!")));
  EXPECT_FALSE(level(9)->Betoltes());
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!"));

  GarancialevelTelepitese();
  munkalap(2, {{1, 1}});
  int sorok = -1;
  Ui().ablakok[QStringLiteral("TGarancialevelnyomtForm")] = [&sorok](QDialog* d) {
    auto& l = *static_cast<TGarancialevelnyomtForm*>(d);
    l.Betoltes();
    sorok = l.SorDarab();
    return int(QDialog::Rejected);
  };
  GarancialevelMeghivas(QStringLiteral("U"), 2, QDate(2024, 1, 31), QDate(2024, 1, 31), true);
  EXPECT_EQ(sorok, 1);
  sorok = -1;
  GarancialevelMeghivas(QStringLiteral("U"), 1, QDate(2024, 1, 31), QDate(2024, 1, 31), true);
  EXPECT_EQ(sorok, -1);
  FoablakAblakok().GarancialevelnyomtForm = nullptr;
}
