// Every window of the shell on the smallest supported screen: its content
// fits 1024 x 600 (less a title bar), a minimum it sets itself stays on the
// screen, every button shows a picture of the one icon set, and F1 tells that
// the help is not installed; the header and the window colour.
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/adatmod.h"
#include "app/bejelentkezes.h"
#include "app/cegek.h"
#include "app/cegekmod.h"
#include "app/felhasznalok.h"
#include "app/felhasznalokmod.h"
#include "session/folyamatban.h"
#include "common/foablakhivasok.h"
#include "app/jogosultsagok.h"
#include "app/kepgalleria.h"
#include "session/keptar.h"
#include "app/mainform.h"
#include "app/memoszerkeszt.h"
#include "app/nevjegy.h"
#include "app/nyomtbeall.h"
#include "app/preview.h"
#include "app/scriptform.h"
#include "app/scrollmessage.h"
#include "app/simplepanel.h"
#include "app/splash.h"
#include "app/szotar.h"
#include "common/megjelenites.h"
#include "platform/ui/kepernyo.h"
#include "platform/ui/linkcimke.h"
#include "tests/support/teszt.h"

namespace {

// The smallest screen the program supports, less a title bar.
const QSize kLegkisebbKepernyo(1024, 600 - 32);

const QString kNincsSugo = QStringLiteral("A súgó nincs telepítve.");

class Ablakok : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Méret Kft"));
  }

  // Buttons that show no picture: arrow buttons and those of the window
  // frame draw their own sign.
  static QStringList kepNelkuliGombok(const QWidget* ablak) {
    QStringList nevek;
    for (const QPushButton* b : ablak->findChildren<QPushButton*>())
      if (b->icon().isNull())
        nevek << b->objectName() + QLatin1Char('/') + b->text();
    for (const QToolButton* b : ablak->findChildren<QToolButton*>())
      if (b->icon().isNull() && b->arrowType() == Qt::NoArrow && !b->objectName().startsWith(QLatin1String("qt_")))
        nevek << b->objectName() + QLatin1Char('/') + b->text();
    return nevek;
  }

  TScriptForm scripts;
};

}  // namespace

TEST_F(Ablakok, EveryWindowFitsTheSmallestScreenWithPicturedButtonsAndTellsTheHelpIsMissing) {
  struct Eset {
    const char* nev;
    std::function<std::unique_ptr<QWidget>()> keszites;
    bool sugo;  // F1 opens a help page
  };
  const auto egyszeru = [](auto* ablak) { return std::unique_ptr<QWidget>(ablak); };
  const Eset esetek[] = {
      {"TMainForm", [&] { return egyszeru(new TMainForm); }, true},
      {"TSplashForm", [&] { return egyszeru(new TSplashForm); }, false},
      {"TFolyamatbanForm", [&] { return egyszeru(new TFolyamatbanForm); }, false},
      {"TBejelentkezesForm", [&] { return egyszeru(new TBejelentkezesForm); }, false},
      {"TCegekForm", [&] { return egyszeru(new TCegekForm); }, true},
      {"TCegekModForm", [&] { return egyszeru(new TCegekModForm); }, true},
      {"TFelhasznalokForm", [&] { return egyszeru(new TFelhasznalokForm); }, true},
      {"TFelhasznalokModForm", [&] { return egyszeru(new TFelhasznalokModForm); }, false},
      {"TJogosultsagokForm",
       [&] {
         auto* a = new TJogosultsagokForm;
         a->FelhasznaloID = 1;
         a->FelhasznaloNev = QStringLiteral("Rendszergazda");
         return egyszeru(a);
       },
       true},
      {"TNevjegyForm", [&] { return egyszeru(new TNevjegyForm); }, false},
      {"TSzotarForm", [&] { return egyszeru(new TSzotarForm); }, true},
      {"TMemoSzerkesztForm", [&] { return egyszeru(new TMemoSzerkesztForm); }, true},
      {"TScrollMessageForm", [&] { return egyszeru(new TScrollMessageForm); }, false},
      {"TPreviewForm", [&] { return egyszeru(new TPreviewForm); }, true},
      {"TNyomtBeallForm", [&] { return egyszeru(new TNyomtBeallForm); }, true},
      {"TAdatmodForm", [&] { return egyszeru(new TAdatmodForm); }, true},
      {"TSimplePanelForm",
       [&] {
         auto* f = new TSimplePanelForm;
         f->PanelNev = QStringLiteral("BizonylatZarPanel");
         return egyszeru(f);
       },
       true},
      {"TAdatlapForm", [&] { return egyszeru(new TAdatlapForm); }, false},
      {"TKepGalleriaForm",
       [&] {
         auto* f = new TKepGalleriaForm;
         QPixmap nagy(3000, 2000);
         nagy.fill(Qt::darkGreen);
         f->KepBeallitas(nagy);
         return egyszeru(f);
       },
       false},
  };
  // LOMVARA_KEPERNYOKEP_MAPPA names a folder for pictures of the windows
  // (taken under a real X server to check the look).
  const QString kepMappa = qEnvironmentVariable("LOMVARA_KEPERNYOKEP_MAPPA");
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::unique_ptr<QWidget> ablak = e.keszites();
    ablak->show();
    QCoreApplication::processEvents();
    const QSize tartalom = ablak->minimumSizeHint();
    EXPECT_LE(tartalom.width(), kLegkisebbKepernyo.width()) << tartalom.width();
    EXPECT_LE(tartalom.height(), kLegkisebbKepernyo.height()) << tartalom.height();
    const QSize hely = KepernyoTerulet(ablak.get());
    EXPECT_LE(ablak->minimumWidth(), std::max(hely.width(), tartalom.width()));
    EXPECT_LE(ablak->minimumHeight(), std::max(hely.height(), tartalom.height()));
    if (!ablak->isMaximized()) {
      EXPECT_LE(ablak->width(), std::max(hely.width(), tartalom.width()));
      EXPECT_LE(ablak->height(), std::max(hely.height(), tartalom.height()));
    }
    EXPECT_EQ(kepNelkuliGombok(ablak.get()).join(QStringLiteral(", ")).toStdString(), "");
    if (!kepMappa.isEmpty())
      ablak->grab().save(kepMappa + QLatin1Char('/') + QString::fromLatin1(e.nev) + QStringLiteral(".png"));

    if (e.sugo) {
      Ui().torles();
      QApplication::setActiveWindow(ablak.get());
      QTest::keyClick(ablak.get(), Qt::Key_F1);
      EXPECT_EQ(Ui().szovegek(), QStringList{kNincsSugo});
    }
  }
}

TEST(Kepek, EveryPictureNameShowsAnIconOfTheBundledSet) {
  ASSERT_FALSE(TKepTarForm::KepNevek().isEmpty());
  for (const QString& nev : TKepTarForm::KepNevek()) {
    SCOPED_TRACE(nev.toStdString());
    const QIcon ikon = TKepTarForm::Ikon(nev);
    EXPECT_FALSE(ikon.isNull());
    EXPECT_FALSE(TKepTarForm::Kep(nev).isNull());
    EXPECT_FALSE(ikon.availableSizes().isEmpty());
  }
  // Names are found in any letter case; an unknown name has no picture.
  EXPECT_FALSE(TKepTarForm::Ikon(QStringLiteral("RENDBEN")).isNull());
  EXPECT_TRUE(TKepTarForm::Ikon(QStringLiteral("NincsIlyen")).isNull());
  // Message boxes and standard buttons take theirs from the same set.
  EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze"));
  EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).name(), QStringLiteral("dialog-warning"));
  EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).name(), QStringLiteral("dialog-ok"));
}

// The header: the version under its caption, and from the right the company
// choice, the company upkeep (or the password change in its place) and the
// user accounts.
TEST_F(Ablakok, HeaderShowsTheVersionCaptionAndTheLinksInOrder) {
  TMainForm main;
  main.resize(1024, 568);
  main.show();
  for (QWidget* link : std::initializer_list<QWidget*>{main.LabelUserKarb, main.LabelCegKarb, main.LabelJelszoMod,
                                                       main.LabelCegValasztas})
    link->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(main.LabelVerzioszam->text(), QStringLiteral("Verziószám:"));
  EXPECT_LT(main.LabelVerzioszam->x(), main.LabelVerzio->x());
  EXPECT_LT(main.LabelUserKarb->x(), main.LabelCegKarb->x());
  EXPECT_LT(main.LabelCegKarb->x(), main.LabelCegValasztas->x());
  EXPECT_LT(main.LabelJelszoMod->x(), main.LabelCegValasztas->x());
  EXPECT_LT(main.LabelUserKarb->x(), main.LabelJelszoMod->x());
}

// Every window and message of the program has the scheme's window colour.
TEST(Szinek, EveryWindowTakesTheWindowColour) {
  const QPalette regi = QApplication::palette();
  AlkalmazasSzinezes();
  QDialog ablak;
  EXPECT_EQ(ablak.palette().color(QPalette::Window), WinSzin(Szinek().SzinAblak));
  QApplication::setPalette(regi);
}
