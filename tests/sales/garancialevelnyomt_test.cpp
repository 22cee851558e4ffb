// The warranty letter on a work sheet of a company database: the end of a
// warranty by unit and day of month, the lines of warranty products with a
// positive quantity, the first day re-dating every line, the period editor,
// the last line kept, the future first day asked, the documents without
// lines or gone, and the letter reached through the callers' procedure.
#include <QCoreApplication>
#include <QDateEdit>
#include <QSpinBox>
#include <QComboBox>
#include <QTableView>

#include "common/foablakhivasok.h"
#include "platform/report/riport.h"
#include "sales/garanciaidoszerk.h"
#include "sales/garancialevelnyomt.h"
#include "session/foablakablakok.h"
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
  int munkalap(int id, const QList<std::pair<int, double>>& tetelek) {
    Tarolt(MunkalapFajta(), id, {{"kelt", QDate(2024, 1, 31)}, {"statusz", 1}, {"prioritas", 3}}, {});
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
    EXPECT_EQ(sz.EditGarancia->value(), 12);
    EXPECT_EQ(sz.Egyseg->currentText(), QStringLiteral("hónap"));
    sz.EditGarancia->setValue(0);
    sz.RendbenActExecute();
    EXPECT_EQ(sz.result(), 0);
    sz.EditGarancia->setValue(2);
    sz.Egyseg->setCurrentIndex(2);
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
  EXPECT_TRUE(elonezet.szovegek("Nev").isEmpty());
  l->GaranciaKelte->setDate(QDate(2024, 1, 31));
  l->RendbenActExecute();
  EXPECT_EQ(elonezet.szovegek("Nev"), QStringList{QStringLiteral("Alma")});
  EXPECT_EQ(elonezet.szovegek("GARANCIA"), QStringList{QStringLiteral("12 hó")});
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
