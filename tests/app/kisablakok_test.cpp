// Version block, progress window, help pages.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryFile>
#include <QTest>

#include "app/verzioinfo.h"
#include "session/folyamatban.h"
#include "tests/support/teszt.h"

namespace {
QString fileWith(const QByteArray& content, QTemporaryFile& f) {
  f.open();
  f.write(content);
  f.close();
  return f.fileName();
}
}  // namespace

TEST(VerzioInfo, ReadsTheBlockInOrder) {
  TGetVersionInfoFromFile v;
  v.setFileName(QCoreApplication::applicationFilePath());
  EXPECT_EQ(v.GetVersionValue(QStringLiteral("fileversion")), QStringLiteral(LOMVARA_VERSION));
  EXPECT_EQ(v.VersionCategories().size(), 8);

  QTemporaryFile none;
  v.setFileName(fileWith("no block here", none));
  EXPECT_TRUE(v.VersionStrings().isEmpty());
  EXPECT_EQ(v.GetVersionValue(QStringLiteral("FileVersion")), QString());

  // A block lacking LegalCopyright: the names after it are not read either.
  QTemporaryFile partial;
  const QByteArray block = QByteArray(LOMVARA_VERZIOBLOKK_JELOLO, sizeof(LOMVARA_VERZIOBLOKK_JELOLO) - 1) +
                           QByteArray("CompanyName=X\0FileDescription=D\0FileVersion=2.0.0.7\0InternalName=i\0"
                                      "ProductName=P\0\0",
                                      69);
  v.setFileName(fileWith(QByteArray("junk") + block, partial));
  EXPECT_EQ(v.VersionCategories(), (QStringList{QStringLiteral("CompanyName"), QStringLiteral("FileDescription"),
                                                QStringLiteral("FileVersion"), QStringLiteral("InternalName")}));
  v.setFileName(QStringLiteral("/nonexistent/file"));
  EXPECT_TRUE(v.fileName().isEmpty());
}

TEST(Folyamatban, EveryShowStartsWithTheDefaultTextAndNoBar) {
  TFolyamatbanForm f;
  QWidget caller;
  f.Mutat(QStringLiteral("Első"), &caller);
  EXPECT_EQ(f.UzenetLabel->text(), QStringLiteral("Első"));
  EXPECT_FALSE(caller.isEnabled());
  f.ProgressBar1->show();
  f.Bezar();
  EXPECT_TRUE(caller.isEnabled());
  EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));
  f.show();
  EXPECT_EQ(f.UzenetLabel->text(), QStringLiteral("Kis türelmét kérem..."));
}

// The progress window stays behind messages and leaves the activation with
// the window at work (the offscreen platform activates every window shown,
// so the flags are what can be read here).
TEST(Folyamatban, NeverAboveMessagesNorActive) {
  QWidget hivo;
  TFolyamatbanForm f(&hivo);
  f.Mutat(QStringLiteral("Mentés..."));
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(f.testAttribute(Qt::WA_ShowWithoutActivating));
  f.Bezar();
}

// A titled window centred over the main window at work (not a frameless box
// in a corner), with the time the work has taken.
TEST(Folyamatban, TitledCentredOverItsParentWithTheTimeTaken) {
  QWidget foablak;
  foablak.setGeometry(200, 150, 900, 600);
  foablak.show();
  TFolyamatbanForm f(&foablak);
  f.Mutat(QStringLiteral("FIFO állapotok ellenőrzése"));
  EXPECT_FALSE(f.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Folyamatban"));
  EXPECT_LE((f.frameGeometry().center() - foablak.frameGeometry().center()).manhattanLength(), 3);
  EXPECT_EQ(f.IdoLabel->text(), QStringLiteral("Eltelt idő: 0:00"));
  QTest::qWait(1300);
  EXPECT_EQ(f.IdoLabel->text(), QStringLiteral("Eltelt idő: 0:01"));
  EXPECT_GE(f.height(), f.minimumSizeHint().height());
  f.Bezar();
}
