// The settings window: the menu page, leaving and closing, the colour page,
// the page pattern's whole-or-nothing store, and the main window's command.
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/foparancsok.h"
#include "app/gombpanel.h"
#include "app/mainform.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "session/foablakfrissitok.h"
#include "settings/cimadatoklap.h"
#include "settings/beallitasfo.h"
#include "settings/beallitaslap.h"
#include "settings/szinminta.h"
#include "tests/support/teszt.h"

namespace {

const QString kSzinek = QStringLiteral("Színek");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kBetumeret = QStringLiteral("Táblázat betűméret");
const QString kMeretHiba = QStringLiteral("A táblázat betűméretének 7 és 14 között kell lennie!");
const QString kNincs = QStringLiteral("nincs");

QString felhasznaloi(const QString& szekcio, const QString& kulcs) { return RegistryOlvas(true, szekcio, kulcs, kNincs); }

}  // namespace

class BeallitasTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
    Foablak().EnterNavigacio = false;
    Foablak().TablazatBetumeret = 8;
    Szinek() = TSzinek{};
    FoablakFrissitok() = {};
    ablak = std::make_unique<TBeallitasFoForm>();
    ablak->show();
  }
  void TearDown() override {
    ablak.reset();
    FoablakFrissitok() = {};
    AdatbazisTeszt::TearDown();
  }
  TSzinMinta* minta(const QString& nev) const { return ablak->SzinPanel->findChild<TSzinMinta*>(nev); }
  std::unique_ptr<TBeallitasFoForm> ablak;
};

// The window opens on the menu, every page's button enabled; Esc leaves a
// page, Alt+F4 closes only the menu page.
TEST_F(BeallitasTeszt, MenuPageLeavingAndClosing) {
  EXPECT_EQ(ablak->AktualisLap(), ablak->FoPanel);
  EXPECT_EQ(ablak->AblakFejFelirat->text(), QStringLiteral("Beállítások"));
  EXPECT_EQ(ablak->MegseBtn->text(), QStringLiteral("Bezárás"));
  EXPECT_FALSE(ablak->OkBtn->isVisible());
  EXPECT_FALSE(ablak->RendbenAct->isEnabled());
  for (QToolButton* b : ablak->FoPanel->findChildren<QToolButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_NE(b->toolTip(), HamarosanSzoveg);
  }
  const QList<QAction*> egyeb = ablak->EgyebMenu->actions();
  EXPECT_EQ(egyeb.first()->text(), QStringLiteral("Kattintson a kívánt beállításra:"));
  EXPECT_EQ(egyeb.last()->text(), QStringLiteral("Házipénztár beállítások"));
  // One warehouse: no transfer item.
  for (QAction* a : egyeb)
    if (a->text() == QStringLiteral("Raktárközi átadás beállításai")) {
      EXPECT_FALSE(a->isVisible());
    }

  // Pages of other sizes keep the window's centre and fit the smallest screen.
  const QPoint kozep = FormKozeppontja(ablak.get());
  const QSize menuMeret = ablak->size();
  EXPECT_LE(ablak->width(), 1024);
  EXPECT_LE(ablak->height(), 600);
  ablak->findChild<QToolButton*>(QStringLiteral("SzinBeallBtn"))->click();
  EXPECT_EQ(ablak->AktualisLap(), ablak->SzinPanel);
  EXPECT_NE(ablak->size(), menuMeret);
  EXPECT_LE((FormKozeppontja(ablak.get()) - kozep).manhattanLength(), 1);
  EXPECT_LE(ablak->height(), 600);
  EXPECT_FALSE(ablak->Image1->pixmap().isNull());
  EXPECT_EQ(ablak->AblakFejFelirat->text(), QStringLiteral("Színek testre szabása"));
  EXPECT_EQ(ablak->MegseBtn->text(), QStringLiteral("Mégse"));
  EXPECT_TRUE(ablak->OkBtn->isVisible());
  EXPECT_TRUE(ablak->OkBtn->isDefault());
  EXPECT_FALSE(ablak->close());
  EXPECT_TRUE(ablak->isVisible());
  EXPECT_EQ(ablak->AktualisLap(), ablak->SzinPanel);
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  EXPECT_EQ(ablak->AktualisLap(), ablak->FoPanel);
  EXPECT_TRUE(ablak->isVisible());
  EXPECT_TRUE(ablak->close());
  EXPECT_FALSE(ablak->isVisible());
}

// Esc on a page stores nothing; opened again the page shows the values in
// force, not the abandoned input.
TEST_F(BeallitasTeszt, EscOnAPageStoresNothing) {
  ablak->SzinBeallBtnClick();
  minta(QStringLiteral("Számla storno"))->SzinBeallitas(0x123456);
  ablak->TablazatBetumeretEdit->setText(QStringLiteral("12"));
  QTest::keyClick(ablak->TablazatBetumeretEdit, Qt::Key_Escape);
  EXPECT_EQ(ablak->AktualisLap(), ablak->FoPanel);
  EXPECT_EQ(felhasznaloi(kSzinek, QStringLiteral("Számla storno")), kNincs);
  EXPECT_EQ(felhasznaloi(kBeallitasok, kBetumeret), kNincs);
  ablak->SzinBeallBtnClick();
  EXPECT_EQ(minta(QStringLiteral("Számla storno"))->Szin(), 0x8080FF);
  EXPECT_EQ(ablak->TablazatBetumeretEdit->text(), QStringLiteral("8"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// The font size is checked first; a saved page writes every value, applies
// the colours and the size at once and returns to the menu.
TEST_F(BeallitasTeszt, ColourPageChecksSavesAndApplies) {
  int frissitve = 0;
  FoablakFrissitok().SzinekBeallitasa = [&frissitve] { ++frissitve; };
  struct Eset {
    const char* meret;
    bool jo;
  };
  for (const Eset& e : {Eset{"6", false}, Eset{"15", false}, Eset{"", false}, Eset{"7", true}, Eset{"14", true}}) {
    SCOPED_TRACE(e.meret);
    Ui().torles();
    ablak->SzinBeallBtnClick();
    ablak->TablazatBetumeretEdit->setText(QString::fromLatin1(e.meret));
    ablak->RendbenAct->trigger();
    EXPECT_EQ(ablak->AktualisLap(), e.jo ? static_cast<QWidget*>(ablak->FoPanel) : ablak->SzinPanel);
    EXPECT_EQ(Ui().szovegek(), e.jo ? QStringList{} : QStringList{kMeretHiba});
    if (!e.jo) {
      EXPECT_EQ(felhasznaloi(kBeallitasok, kBetumeret), kNincs);
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
    }
  }
  EXPECT_EQ(felhasznaloi(kBeallitasok, kBetumeret), QStringLiteral("14"));
  EXPECT_EQ(Foablak().TablazatBetumeret, 14);
  // Unchanged colours are written too.
  EXPECT_EQ(felhasznaloi(kSzinek, QStringLiteral("Aktuális sor")), QString::number(0xFFFFFF));
  EXPECT_EQ(frissitve, 2);

  // A colour chosen in the dialog; Enter in a field saves the page.
  Ui().ablakok[QStringLiteral("QColorDialog")] = [](QDialog* d) {
    static_cast<QColorDialog*>(d)->setCurrentColor(QColor(0x01, 0x02, 0x03));
    return int(QDialog::Accepted);
  };
  ablak->SzinBeallBtnClick();
  EXPECT_EQ(ablak->TablazatBetumeretEdit->text(), QStringLiteral("14"));
  minta(QStringLiteral("Számla storno"))->click();
  ablak->TablazatBetumeretEdit->setText(QStringLiteral("9"));
  QTest::keyClick(ablak->TablazatBetumeretEdit, Qt::Key_Return);
  EXPECT_EQ(ablak->AktualisLap(), ablak->FoPanel);
  EXPECT_EQ(felhasznaloi(kSzinek, QStringLiteral("Számla storno")), QString::number(0x030201));
  EXPECT_EQ(Szinek().SzinSzamlaStorno, 0x030201);
  EXPECT_EQ(Foablak().TablazatBetumeret, 9);
  EXPECT_EQ(frissitve, 3);
}

// A page is stored whole or not at all: a settings file that cannot be
// written rolls back the company rows, puts nothing in the file, is
// reported and keeps the page.
TEST_F(BeallitasTeszt, FailedWriteStoresNothing) {
  TBeallitasLap lap(QStringLiteral("ProbaPanel"), QStringLiteral("BEALLIT_KEZELES"), QString(), nullptr);
  QCheckBox doboz;
  QLineEdit mezo;
  SzamMezo(&mezo, 2);
  lap.Jelolo(TBeallitasTarolo::Ceg, QString(), QStringLiteral("MOUSEWHEELROUTINGCHECK"), QStringLiteral("1"), &doboz,
             true);
  lap.Szam(TBeallitasTarolo::Felhasznalo, kBeallitasok, kBetumeret, QStringLiteral("8"), &mezo);
  lap.Betoltes();
  EXPECT_FALSE(doboz.isChecked());
  EXPECT_EQ(mezo.text(), QStringLiteral("8"));
  doboz.setChecked(true);
  mezo.clear();

  // The user hive's file is a folder: no write reaches it.
  QFile::remove(registry::userFile());
  ASSERT_TRUE(QDir().mkpath(registry::userFile()));
  EXPECT_FALSE(lap.Mentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A beállítást (Táblázat betűméret) nem sikerült elmenteni!")});
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("MOUSEWHEELROUTINGCHECK"), kNincs), kNincs);
  QDir(registry::userFile()).removeRecursively();

  Ui().torles();
  EXPECT_TRUE(lap.Mentes());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("MOUSEWHEELROUTINGCHECK"), kNincs), QStringLiteral("0"));
  EXPECT_EQ(felhasznaloi(kBeallitasok, kBetumeret), QStringLiteral("0"));
}

// Every page fits the smallest screen, keeps the window's centre and shows
// its picture and caption; the company page alone shows the tax-authority
// button, enabled once its window is installed.
TEST_F(BeallitasTeszt, EveryPageFitsAndShowsItsHeader) {
  struct Eset {
    const char* gomb;
    const char* felirat;
    bool navGomb;
  };
  const QPoint kozep = FormKozeppontja(ablak.get());
  for (const Eset& e : {Eset{"CegesBeallBtn", "Céges címadatok", true}, Eset{"AltBeallBtn", "Általános beállítások", false},
                        Eset{"SzamlazasBeallBtn", "Számlázási beállítások", false},
                        Eset{"KezelesBeallBtn", "Kezelési beállítások", false},
                        Eset{"SzinBeallBtn", "Színek testre szabása", false}}) {
    SCOPED_TRACE(e.gomb);
    auto* b = ablak->findChild<QToolButton*>(QString::fromLatin1(e.gomb));
    ASSERT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->icon().isNull());
    b->click();
    EXPECT_NE(ablak->AktualisLap(), ablak->FoPanel);
    EXPECT_EQ(ablak->AblakFejFelirat->text(), QString::fromUtf8(e.felirat));
    EXPECT_FALSE(ablak->Image1->pixmap().isNull());
    EXPECT_LE(ablak->width(), 1024);
    EXPECT_LE(ablak->height(), 600);
    EXPECT_LE((FormKozeppontja(ablak.get()) - kozep).manhattanLength(), 1);
    EXPECT_EQ(ablak->AlsoButton1->isVisible(), e.navGomb);
    QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_FALSE(ablak->OkBtn->icon().isNull());
  EXPECT_FALSE(ablak->MegseBtn->icon().isNull());

  ablak->CegesBeallBtnClick();
  EXPECT_FALSE(ablak->AlsoButton1->isEnabled());
  EXPECT_EQ(ablak->AlsoButton1->toolTip(), HamarosanSzoveg);
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  int megnyitva = 0;
  FoablakAblakok().NavBekotesForm = [&megnyitva] {
    ++megnyitva;
    return std::make_unique<QDialog>();
  };
  QString mutatottAdoszam;
  Ui().ablakok[QStringLiteral("QDialog")] = [&mutatottAdoszam](QDialog* d) {
    mutatottAdoszam = d->property("CegAdoszam").toString();
    return int(QDialog::Rejected);
  };
  ablak->CegesBeallBtnClick();
  ASSERT_TRUE(ablak->AlsoButton1->isEnabled());
  // A tax number that is not real is asked for first.
  ablak->AlsoButton1->click();
  EXPECT_EQ(megnyitva, 0);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A NAV Online Számla fiók beállítása előtt adja meg valós adószámát!")});
  ablak->CimadatokPanel->EditAdoszam->setText(QStringLiteral(" 12345676-2-06 "));
  ablak->AlsoButton1->click();
  EXPECT_EQ(megnyitva, 1);
  EXPECT_EQ(ablak->CimadatokPanel->EditAdoszam->text(), QStringLiteral("12345676-2-06"));
  // The account window tests the tax number shown, not yet saved.
  EXPECT_EQ(mutatottAdoszam, QStringLiteral("12345676-2-06"));
  FoablakAblakok() = {};
}

// The main window's settings command hides the first-run reminder and
// opens the window on its menu page.
TEST_F(BeallitasTeszt, SettingsCommandHidesTheReminderAndOpensTheWindow) {
  ablak.reset();
  TMainForm main;
  main.show();
  QToolButton* gomb = main.GombPanel->Gomb(QStringLiteral("BeallBtn"));
  EXPECT_TRUE(gomb->isEnabled());
  EXPECT_NE(gomb->toolTip(), HamarosanSzoveg);
  main.FigyelemShape->setProperty("Tag", 1);
  main.FigyelemShape->show();
  bool menun = false;
  Ui().ablakok[QStringLiteral("TBeallitasFoForm")] = [&menun](QDialog* d) {
    auto* b = static_cast<TBeallitasFoForm*>(d);
    menun = b->AktualisLap() == b->FoPanel;
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("BeallBtn")));
  EXPECT_TRUE(menun);
  EXPECT_FALSE(main.FigyelemShape->isVisible());
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TBeallitasFoForm")});
}
