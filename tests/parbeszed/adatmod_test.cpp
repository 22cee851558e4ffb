// Single-value edit dialog: date rules, quantity, invoice group.
#include <QDateEdit>
#include <QDoubleSpinBox>

#include "app/adatmod.h"
#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

namespace {

// One row of the date test: the two dates put into the dialog and what confirming it must lead to.
// A row expects the question, one warning or neither, and a question answered No still ends in
// acceptance.
struct DatumEset {
  QDate kelt, teljesites;
  bool kerdes;       // the 8-day question is asked (answered No)
  QString uzenet;    // the warning, empty when accepted
  bool elfogadva;
};

}  // namespace

TEST(Adatmod, DateRulesOfTheCounterSaleInvoice) {
  const QString regi = QStringLiteral("A megadott dátum nem lehet 2010-nél korábbi!");
  const QString otEv = QStringLiteral("A teljesítés dátuma nem lehet 5 évnél későbbi, mint a számla kelte!");
  // The rows sit on the limits. Completion 9 days before issue (1 March against 10 March) asks, 8
  // days does not. Five years from 29 February 2020 end on 28 February 2025, which passes, while 1
  // March is refused. In the last row the 2010 warning must come alone, although completion is
  // also more than five years after issue.
  const std::vector<DatumEset> esetek{
      {{2024, 3, 10}, {2024, 3, 1}, true, {}, true},
      {{2024, 3, 10}, {2024, 3, 2}, false, {}, true},
      {{2020, 2, 29}, {2025, 2, 28}, false, {}, true},
      {{2020, 2, 29}, {2025, 3, 1}, false, otEv, false},
      {{2024, 3, 10}, {2009, 12, 31}, false, regi, false},
      {{2009, 12, 31}, {2024, 3, 10}, false, regi, false},
  };
  for (const DatumEset& e : esetek) {
    Ui().torles();
    if (e.kerdes)
      Ui().valaszok.push_back(QMessageBox::No);
    TAdatmodForm f;
    f.AdatmodMezo = QStringLiteral("TELJESITES");
    f.Kelt->setDate(e.kelt);
    f.Teljesites->setDate(e.teljesites);
    f.RendbenAct();
    const QString leiras = e.kelt.toString(Qt::ISODate) + u' ' + e.teljesites.toString(Qt::ISODate);
    EXPECT_EQ(Ui().kerdesek.size(), e.kerdes ? 1u : 0u) << leiras.toStdString();
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet}) << leiras.toStdString();
    EXPECT_EQ(f.result() == QDialog::Accepted, e.elfogadva) << leiras.toStdString();
  }

  // The question always names 8 days; Yes keeps the dialog open.
  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::Yes);
  // These dates are 29 days apart, so the 8 in the text is not the actual difference.
  TAdatmodForm f;
  f.AdatmodMezo = QStringLiteral("TELJESITES");
  f.Kelt->setDate({2024, 3, 30});
  f.Teljesites->setDate({2024, 3, 1});
  f.RendbenAct();
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("A teljesítés napja 8 nappal korábbi, mint a számla kelte!")));
  EXPECT_NE(f.result(), QDialog::Accepted);

  // Switched off by the user: no question.
  Ui().torles();
  // The setting's name says 15 days, yet it governs the question tested above. The same dialog
  // with the same dates, held open by Yes a moment ago, now closes as accepted. The value is put
  // back to 1 afterwards.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla 15 napos teljesítés ellenőrzése"),
             QStringLiteral("0"));
  f.RendbenAct();
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla 15 napos teljesítés ellenőrzése"),
             QStringLiteral("1"));
}

TEST(Adatmod, EmptyDatesTakeTodayAndTheIssueDate) {
  Ui().torles();
  TAdatmodForm f;
  f.AdatmodMezo = QStringLiteral("TELJESITES");
  // A date edit always holds a date, so its minimum stands for empty, as DatumUres confirms.
  f.Kelt->setDate(f.Kelt->minimumDate());
  f.Teljesites->setDate(f.Teljesites->minimumDate());
  EXPECT_TRUE(TAdatmodForm::DatumUres(f.Kelt));
  f.RendbenAct();
  EXPECT_EQ(f.Kelt->date(), QDate::currentDate());
  EXPECT_EQ(f.Teljesites->date(), QDate::currentDate());
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(Adatmod, QuantityMustBePositive) {
  // QDoubleSpinBox rounds a value to its decimals: with two, 0.001 would become 0 and be refused
  // like the first row. That is why decimals() is checked before setValue().
  Foablak().MennyisegTizedes = 3;
  for (const auto& [ertek, uzenet] : std::vector<std::pair<double, QString>>{
           {0.0, QStringLiteral("Kérem, adja meg a mennyiséget!")}, {0.001, QString()}}) {
    Ui().torles();
    TAdatmodForm f;
    f.AdatmodMezo = QStringLiteral("MENNYISEG");
    f.AdatmodMertekegyseg = QStringLiteral("kg");
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mennyiség megadása"));
    EXPECT_EQ(f.EditMennyiseg->decimals(), 3);
    f.EditMennyiseg->setValue(ertek);
    f.RendbenAct();
    EXPECT_EQ(Ui().szovegek(), uzenet.isEmpty() ? QStringList() : QStringList{uzenet});
    EXPECT_EQ(f.result() == QDialog::Accepted, uzenet.isEmpty());
  }
}
