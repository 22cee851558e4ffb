// The handling page: list mappings, the mouse-wheel option, Enter
// navigation taking effect at once, and the stores.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "settings/cimadatoklap.h"
#include "settings/kezeleslap.h"
#include "tests/settings/lapteszt.h"

class KezelesTeszt : public LapTeszt {
 protected:
  void SetUp() override {
    LapTeszt::SetUp();
    lap = ablak->KezelesPanel;
  }
  TKezelesLap* lap = nullptr;
};

// Stored positions and numbers show their items; unknown ones the item the
// page names.
TEST_F(KezelesTeszt, StoredValuesShowTheirItems) {
  struct Eset {
    const char* kulcs;
    const char* tarolt;
    QComboBox* TKezelesLap::*lista;
    const char* felirat;
  };
  const Eset esetek[] = {
      {"Mentés figyelmeztetés nap", "31", &TKezelesLap::MentesFigyelemCombo, "31 naponta"},
      {"Mentés figyelmeztetés nap", "32", &TKezelesLap::MentesFigyelemCombo, "Kikapcsolva"},
      {"Automatamentés max fájlok", "0", &TKezelesLap::ComboAutMentesFajlok, "Minden megtartása"},
      {"Automatamentés max fájlok", "4", &TKezelesLap::ComboAutMentesFajlok, "Utolsó 5 mentés"},
      {"Automatamentés max fájlok", "14", &TKezelesLap::ComboAutMentesFajlok, "Utolsó 14 mentés"},
      {"Automatamentés programból", "7", &TKezelesLap::ComboAutMentes, "Napi egyszer"},
      {"Partner felajánlás mező", "X", &TKezelesLap::ComboPartnerTallozas, "Egyedi azonosító"},
      {"Termék felajánlás mező", "X", &TKezelesLap::ComboTermekTallozas, "Cikkszám"},
      {"Számla szűrés felajánlás mező", "X", &TKezelesLap::ComboSzamlaSzures, "Teljesítés dátuma"},
      {"Számla szűrés dátum intervallum", "X", &TKezelesLap::ComboKimutIdoszak, "Nincs dátum szűrés"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.felirat);
    RegistryIr(true, QStringLiteral("Beállítások"), QString::fromUtf8(e.kulcs), QString::fromLatin1(e.tarolt));
    ablak->KezelesBeallBtnClick();
    EXPECT_EQ((lap->*e.lista)->currentText(), QString::fromUtf8(e.felirat));
    QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }
  EXPECT_EQ(lap->MentesFigyelemCombo->count(), 32);
}

// Saving writes every value (the stock question box negated) and the main
// window's flags; turning Enter navigation on stops Enter saving at once.
TEST_F(KezelesTeszt, SavesAndEnterNavigationTakesEffect) {
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Navigálás"), QStringLiteral("Enter"));
  ablak->KezelesBeallBtnClick();
  // The radio pair shows the flag in force, not the file.
  EXPECT_TRUE(lap->CBENTERNEMKELL->isChecked());
  EXPECT_TRUE(lap->CBENTERNEMKELL->hasFocus());
  lap->CBENTERKELL->setChecked(true);
  lap->CBRaktarNeKerdezz->setChecked(true);
  lap->CBTermekSzurMemo->setChecked(true);
  lap->ComboAutMentesFajlok->setCurrentText(QStringLiteral("Minden megtartása"));
  ASSERT_TRUE(mentes());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Navigálás")), QStringLiteral("Enter"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Raktárválasztó ablak kérdés kell")), QStringLiteral("0"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Automatamentés max fájlok")), QStringLiteral("0"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Mentés figyelmeztetés nap")), QStringLiteral("7"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Program kilépéskor üzenet")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("MOUSEWHEELROUTINGCHECK")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Navigálás")), kNincsTarolva);
  EXPECT_TRUE(Foablak().EnterNavigacio);
  EXPECT_TRUE(Foablak().TermekSzuresMegtartas);
  EXPECT_FALSE(ablak->OkBtn->isDefault());

  // Enter in a field of a page now moves on instead of saving.
  ablak->CegesBeallBtnClick();
  QTest::keyClick(ablak->CimadatokPanel->EditCegOrszag, Qt::Key_Return);
  EXPECT_EQ(ablak->AktualisLap(), static_cast<QWidget*>(ablak->CimadatokPanel));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// Allowing the mouse-wheel option asks; No unticks and refuses; once
// allowed and saved the box opens ticked and disabled.
TEST_F(KezelesTeszt, MouseWheelOption) {
  ablak->KezelesBeallBtnClick();
  EXPECT_FALSE(lap->CBMouseWheelRouting->isChecked());
  EXPECT_TRUE(lap->CBMouseWheelRouting->isEnabled());
  lap->CBMouseWheelRouting->setChecked(true);
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(mentes());
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("FIGYELEM!\r\n\r\nAz \"Inaktív ablakok görgetése rámutatásakor\"")));
  EXPECT_FALSE(lap->CBMouseWheelRouting->isChecked());
  EXPECT_EQ(ceg(QStringLiteral("MOUSEWHEELROUTINGCHECK")), kNincsTarolva);
  EXPECT_EQ(felhasznaloi(QStringLiteral("Navigálás")), kNincsTarolva);
  Ui().torles();
  EXPECT_TRUE(mentes());
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(ceg(QStringLiteral("MOUSEWHEELROUTINGCHECK")), QStringLiteral("1"));

  ablak->KezelesBeallBtnClick();
  lap->CBMouseWheelRouting->setChecked(true);
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(mentes());
  EXPECT_EQ(ceg(QStringLiteral("MOUSEWHEELROUTINGCHECK")), QStringLiteral("0"));
  ablak->KezelesBeallBtnClick();
  EXPECT_TRUE(lap->CBMouseWheelRouting->isChecked());
  EXPECT_FALSE(lap->CBMouseWheelRouting->isEnabled());
  Ui().torles();
  EXPECT_TRUE(mentes());
  EXPECT_TRUE(Ui().kerdesek.empty());
}
