// General helpers: texts, files, window placement, grid layouts.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include "common/ablakhelyzet.h"
#include "common/gridbeallitas.h"
#include "common/kozos.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/kepernyo.h"
#include "tests/support/teszt.h"

TEST(Kozos, TextHelpers) {
  EXPECT_EQ(ElvalasztottElem(QStringLiteral("a;b;c"), QLatin1Char(';'), 3), QStringLiteral("c"));
  EXPECT_EQ(ElvalasztottElem(QStringLiteral("a;b;c"), QLatin1Char(';'), 4), QString());
  EXPECT_EQ(ElvalasztottElem(QStringLiteral("a;b;c"), QLatin1Char(';'), 0), QString());
  EXPECT_EQ(ElvalasztottElem(QStringLiteral(" a;;b; "), QLatin1Char(';'), 2), QString());
  EXPECT_EQ(ElofordulasSzam(QStringLiteral("ab"), QStringLiteral("aabb"), true), 2);
  EXPECT_EQ(ElofordulasSzam(QStringLiteral("ő"), QStringLiteral("ŐőO"), false), 2);
  EXPECT_EQ(ElofordulasSzam(QString(), QStringLiteral("abc"), false), 0);
  EXPECT_EQ(KarakterUtaniResz(QStringLiteral("a|b|c"), QLatin1Char('|')), QStringLiteral("b|c"));
  EXPECT_EQ(KarakterUtaniResz(QStringLiteral("abc"), QLatin1Char('|')), QStringLiteral("abc"));
  EXPECT_EQ(KarakterElottiResz(QStringLiteral("abc"), QLatin1Char('|')), QString());
  EXPECT_EQ(KarakterUtolsoPozicio(QLatin1Char('b'), QStringLiteral("abcb")), 4);
  EXPECT_EQ(TizedesMaszk(QLatin1Char('0'), 2), QStringLiteral(".00"));
  EXPECT_EQ(TizedesMaszk(QLatin1Char('0'), 0), QString());
  EXPECT_EQ(CDATAJelolesTorles(QStringLiteral("<x><![CDATA[a]]></x>")), QStringLiteral("<x>a</x>"));
  EXPECT_EQ(BuildSzamVerziobol(QStringLiteral("1.0.0.1234")), 1234);
  EXPECT_EQ(BuildSzamVerziobol(QStringLiteral("1.0.")), 0);
  EXPECT_TRUE(DevizanemForint(QStringLiteral("huf")));
  EXPECT_FALSE(DevizanemForint(QStringLiteral(" Ft")));
}

TEST(Kozos, FileHelpers) {
  EXPECT_EQ(FajlKiterjesztes(QStringLiteral("  a.b.txt  ")), QStringLiteral("txt"));
  EXPECT_EQ(FajlKiterjesztes(QStringLiteral(" noext ")), QStringLiteral("noext"));
  EXPECT_EQ(FajlKiterjesztes(QString()), QString());
  EXPECT_EQ(FajlKonyvtar(QStringLiteral("C:\\a\\b.txt")), QStringLiteral("C:\\a\\"));
  EXPECT_EQ(FajlKonyvtar(QStringLiteral("/tmp/a/b.txt")), QStringLiteral("/tmp/a/"));
  EXPECT_EQ(FajlKonyvtar(QStringLiteral("b.txt")), QString());
  EXPECT_EQ(FajlnevTisztitas(QStringLiteral("a/b:c*d?\"e\t")), QStringLiteral("a_b_c_d__e"));
}

TEST(Ablakhelyzet, SizesAndPositions) {
  QFile::remove(registry::userFile());
  QWidget main;
  main.setObjectName(QStringLiteral("MainForm"));
  AblakMeretBetoltes(&main);
  // The main window's default size, as far as the screen has room for it.
  EXPECT_EQ(main.size(), QSize(915, 720).boundedTo(KepernyoTerulet(&main)));
  QWidget other;
  other.setObjectName(QStringLiteral("EgyebForm"));
  other.resize(300, 200);
  AblakMeretBetoltes(&other);
  EXPECT_EQ(other.size(), QSize(300, 200));
  RegistryIr(true, QStringLiteral("AblakMeret"), QStringLiteral("EgyebForm"), QStringLiteral("640xx"));
  AblakMeretBetoltes(&other);
  EXPECT_EQ(other.size(), QSize(640, 200));  // width read before the failing number stays

  Foablak().AblakPoziciok.clear();
  QWidget a, b;
  a.setObjectName(QStringLiteral("ListaForm"));
  b.setObjectName(QStringLiteral("SzamlaListaForm"));  // ends with the other's name
  a.move(10, 20);
  b.move(30, 40);
  FormPozicioMegjegyzes(&a);
  FormPozicioMegjegyzes(&b);
  a.move(50, 60);
  FormPozicioMegjegyzes(&a);
  EXPECT_EQ(Foablak().AblakPoziciok, QStringLiteral("ListaForm=50,60|SzamlaListaForm=30,40|"));
  QWidget c;
  c.setObjectName(QStringLiteral("ListaForm"));
  FormPozicioVisszaallitas(&c);
  EXPECT_EQ(c.pos(), QPoint(50, 60));
}

// A dialog opens centred over the window it was opened from; its position
// of this run comes back once while it shows, so activating it again after
// the user moved it does not make it jump.
TEST(Ablakhelyzet, DialogsOpenOverTheirWindowAndNeverJump) {
  Foablak().AblakPoziciok.clear();
  QWidget foablak;
  foablak.setGeometry(100, 80, 800, 600);
  foablak.show();
  QApplication::setActiveWindow(&foablak);
  for (const bool szulovel : {true, false}) {
    SCOPED_TRACE(szulovel);
    QDialog ablak(szulovel ? &foablak : nullptr);
    ablak.resize(300, 200);
    FelettesFeleHelyezes(&ablak);
    EXPECT_LE((ablak.geometry().center() - foablak.frameGeometry().center()).manhattanLength(), 2);
  }
  QDialog ablak;
  ablak.setObjectName(QStringLiteral("KisAblak"));
  ablak.move(40, 50);
  FormPozicioMegjegyzes(&ablak);
  ablak.move(300, 300);
  ablak.show();
  FormPozicioVisszaallitas(&ablak);
  EXPECT_EQ(ablak.pos(), QPoint(40, 50));
  ablak.move(200, 210);  // moved by the user while open
  FormPozicioVisszaallitas(&ablak);
  EXPECT_EQ(ablak.pos(), QPoint(200, 210));
  // Closed and opened again: where the user left it.
  FormPozicioMegjegyzes(&ablak);
  ablak.hide();
  ablak.move(0, 0);
  ablak.show();
  FormPozicioVisszaallitas(&ablak);
  EXPECT_EQ(ablak.pos(), QPoint(200, 210));
}

namespace {

// A dialog that places itself while showing, as one restoring a position of
// an earlier opening does.
class OnmagatHelyezo : public QDialog {
 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    move(0, 20 * ++m_nyitas);
  }

 private:
  int m_nyitas = 0;
};

}  // namespace

// The modal-window helper opens every window centred over the window it
// belongs to, at the same place each time, and a tall one wholly on the
// screen.
TEST(Ablakhelyzet, ModalWindowsOpenCentredAtTheSamePlaceAndOnTheScreen) {
  QWidget foablak;
  foablak.setGeometry(100, 80, 500, 400);
  foablak.show();
  QApplication::setActiveWindow(&foablak);
  const QRect terulet = QGuiApplication::primaryScreen()->availableGeometry();
  FeluletKezeloBeallitas(nullptr);
  const auto nyitas = [](QDialog& ablak) {
    QRect hely;
    QTimer::singleShot(0, &ablak, [&] {
      hely = ablak.geometry();
      ablak.reject();
    });
    Felulet().modal(&ablak);
    return hely;
  };
  OnmagatHelyezo ablak;
  ablak.setParent(&foablak, ablak.windowFlags());
  ablak.resize(300, 200);
  const QRect elso = nyitas(ablak);
  const QRect masodik = nyitas(ablak);
  EXPECT_EQ(elso, masodik);
  EXPECT_LE((elso.center() - foablak.frameGeometry().center()).manhattanLength(), 24);

  OnmagatHelyezo magas;
  magas.setParent(&foablak, magas.windowFlags());
  magas.resize(300, terulet.height() + 200);
  const QRect hely = nyitas(magas);
  FeluletKezeloBeallitas(&Ui());
  EXPECT_GE(hely.top(), terulet.top());
  EXPECT_LE(hely.bottom(), terulet.bottom());
}

// Right after a message is answered the window system has not yet given the
// focus back, and no window is active: a window or a message opened then
// without a parent still opens over the modal window it was opened from,
// not at the screen's centre.
TEST(Ablakhelyzet, WindowsOpenedBeforeTheFocusCameBackOpenOverTheModalWindow) {
  const QRect terulet = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog szamla;
  szamla.setGeometry(terulet.left() + 20, terulet.top() + 40, 400, 300);
  szamla.setWindowModality(Qt::ApplicationModal);
  szamla.show();
  QCoreApplication::processEvents();
  FeluletKezeloBeallitas(nullptr);
  const auto visszaallitas = qScopeGuard([] { FeluletKezeloBeallitas(&Ui()); });

  QDialog panel;
  panel.resize(200, 100);
  QRect hely;
  QTimer::singleShot(0, &panel, [&] {
    hely = panel.frameGeometry();
    panel.reject();
  });
  QApplication::setActiveWindow(nullptr);
  Felulet().modal(&panel);
  EXPECT_LE((hely.center() - szamla.frameGeometry().center()).manhattanLength(), 24);

  const QWidget* uzenetAblaka = &panel;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* uzenet = qobject_cast<QMessageBox*>(w); uzenet && uzenet->isVisible()) {
        uzenetAblaka = uzenet->parentWidget();
        uzenet->accept();
      }
  });
  QApplication::setActiveWindow(nullptr);
  Felulet().uzenet(UzenetFajta::Figyelmeztetes, QStringLiteral("Próba"), QStringLiteral("Figyelmeztetés"));
  EXPECT_EQ(uzenetAblaka, &szamla);
}

// A window without a size of the user's grows until its scrolled content
// needs no scroll bar, within the screen; a size the user chose stays.
TEST(Ablakhelyzet, ScrolledContentShowsWithoutAScrollBarWhenTheScreenHasRoom) {
  QFile::remove(registry::userFile());
  QDialog ablak;
  ablak.setObjectName(QStringLiteral("GorgetettForm"));
  auto* elrendezes = new QVBoxLayout(&ablak);
  auto* gorgeto = new QScrollArea(&ablak);
  gorgeto->setWidgetResizable(true);
  auto* tartalom = new QWidget;
  tartalom->setMinimumSize(500, 520);
  gorgeto->setWidget(tartalom);
  elrendezes->addWidget(gorgeto);
  ablak.resize(400, 300);
  ablak.show();
  QCoreApplication::processEvents();
  GorgetesNelkuliMeret(&ablak, gorgeto);
  QCoreApplication::processEvents();
  EXPECT_GE(gorgeto->viewport()->height(), 520);
  EXPECT_GE(gorgeto->viewport()->width(), 500);
  EXPECT_LE(ablak.height(), KepernyoTerulet(&ablak).height());
  RegistryIr(true, QStringLiteral("AblakMeret"), ablak.objectName(), QStringLiteral("400x300"));
  ablak.resize(400, 300);
  GorgetesNelkuliMeret(&ablak, gorgeto);
  EXPECT_EQ(ablak.size(), QSize(400, 300));
}

// A window stored at a larger screen, or placed off it while showing, is
// back on the screen once shown: its title bar and its whole frame.
TEST(Ablakhelyzet, WindowsAreKeptOnTheScreenOnceShown) {
  AblakokKepernyonTartasa();
  const QRect kepernyo = QGuiApplication::primaryScreen()->availableGeometry();
  QFile::remove(registry::userFile());
  QDialog ablak;
  ablak.setObjectName(QStringLiteral("SzamlazasiBeallitasok"));
  RegistryIr(true, QStringLiteral("AblakMeret"), ablak.objectName(),
             QStringLiteral("%1x%2").arg(kepernyo.width() + 400).arg(kepernyo.height() + 300));
  AblakMeretBetoltes(&ablak);
  ablak.move(kepernyo.left() + 50, kepernyo.top() - 40);
  ablak.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(kepernyo.contains(ablak.frameGeometry())) << ablak.frameGeometry().y() << " " << ablak.frameGeometry().height();
  EXPECT_GE(ablak.frameGeometry().top(), kepernyo.top());
  // Growing while shown keeps it on the screen too.
  ablak.resize(300, 200);
  ablak.move(kepernyo.left(), kepernyo.bottom() - 250);
  QCoreApplication::processEvents();
  ablak.resize(300, kepernyo.height() - 60);
  QCoreApplication::processEvents();
  EXPECT_TRUE(kepernyo.contains(ablak.frameGeometry())) << ablak.frameGeometry().y();
}

// A window manager frames a window only after it has shown: a window as
// tall as the screen, centred before its frame is known (a window kept off
// the screen has none either), is placed and sized with room for its title
// bar above it and its border below, not at the very top.
TEST(Ablakhelyzet, AnUnframedWindowLeavesRoomForItsTitleBar) {
  AblakokKepernyonTartasa();
  const QRect kepernyo = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget fo;
  fo.setGeometry(kepernyo.adjusted(100, 100, -100, -100));
  fo.show();
  QCoreApplication::processEvents();
  for (const bool kozepre : {true, false}) {
    SCOPED_TRACE(kozepre);
    QDialog ablak(&fo);
    ablak.setAttribute(Qt::WA_DontShowOnScreen);
    ablak.resize(kepernyo.width() / 2, kepernyo.height() + 100);
    if (kozepre)
      MegjelenesutanKozepre(&ablak);
    else
      ablak.move(kepernyo.left() + 10, kepernyo.top() - 50);
    ablak.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(ablak.frameGeometry(), ablak.geometry()) << "no frame reported";
    EXPECT_GE(ablak.geometry().top(), kepernyo.top() + 20) << "room for the title bar";
    EXPECT_LT(ablak.geometry().bottom(), kepernyo.bottom()) << "room for the border";
  }
}

TEST(GridBeallitas, LayoutRoundTripAndSortMenu) {
  QStandardItemModel model(1, 3);
  const QStringList fields = {QStringLiteral("KELT"), QStringLiteral("SZAMLASZAM"), QStringLiteral("OSSZEG")};
  for (int i = 0; i < 3; ++i) {
    model.setHeaderData(i, Qt::Horizontal, fields[i] + QStringLiteral(" cím"));
    model.setHeaderData(i, Qt::Horizontal, fields[i], Qt::UserRole);
  }
  QTableView grid;
  grid.setModel(&model);
  const int cw = grid.fontMetrics().averageCharWidth();
  RegistryIr(true, QStringLiteral("GridParameter"), QStringLiteral("Teszt"),
             QStringLiteral("TOROLT&5|OSSZEG&12|KELT&10|"));
  EXPECT_EQ(GridOszlopokBetoltese(grid, QStringLiteral("Teszt")), QStringLiteral("TOROLT&5|OSSZEG&12|KELT&10|"));
  // The removed field still counts: KELT lands on position 2.
  EXPECT_EQ(grid.horizontalHeader()->logicalIndex(2), 0);
  EXPECT_EQ(grid.horizontalHeader()->logicalIndex(0), 2);
  EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), 12 * cw);
  grid.horizontalHeader()->hideSection(1);
  GridOszlopokMentese(grid, QStringLiteral("Teszt2"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("GridParameter"), QStringLiteral("Teszt2"), QString()),
            QStringLiteral("OSSZEG&12|KELT&10|"));

  QMenu menu;
  QString clicked;
  RendezesMenuFeltoltes(menu, grid, QStringLiteral("KELT"), QStringLiteral("DESC"),
                        [&](const QString& mezo, const QString& irany) { clicked = mezo + QLatin1Char(' ') + irany; });
  const auto actions = menu.actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("KELT cím (növekvő)"));
  EXPECT_TRUE(actions[1]->isChecked());
  actions[3]->trigger();
  EXPECT_EQ(clicked, QStringLiteral("OSSZEG DESC"));

  QStandardItemModel wide(1, 200);
  grid.setModel(&wide);
  RendezesMenuFeltoltes(menu, grid, QString(), QString(), [](const QString&, const QString&) {});
  EXPECT_EQ(menu.actions().size(), 255);
}
