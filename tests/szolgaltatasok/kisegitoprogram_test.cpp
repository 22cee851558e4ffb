// Waiting for a companion: a normal end, a failing or missing program, a
// child that outlives the time-out is ended, and an end already handled is
// seen.
#include "common/kisegitoprogram.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "session/foablakadatok.h"
#include "tests/support/teszt.h"

TEST(KisegitoProgram, EndsTheChildAfterTheTimeOut) {
  QTemporaryDir mappa;
  ASSERT_TRUE(QDir(mappa.path()).mkpath(QStringLiteral("SSL")));
  const auto program = [&mappa](const char* nev, const QByteArray& szkript) {
    QFile f(mappa.filePath(QStringLiteral("SSL/") + QString::fromLatin1(nev)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + szkript);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  };
  program("gyors", "echo \"$1\" > \"$2\"\n");
  program("lassu", "exec sleep 30\n");
  Foablak().ProgramUtvonal = mappa.path();

  const QString kimenet = mappa.filePath(QStringLiteral("kimenet"));
  EXPECT_TRUE(KisegitoProgramFuttatas(QStringLiteral("gyors"), {QStringLiteral("file:\"a b\""), kimenet}));
  QFile f(kimenet);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("file:\"a b\"\n"));

  EXPECT_FALSE(KisegitoProgramFuttatas(QStringLiteral("nincs"), {}));

  // The download's answer is the companion's exit code, whatever file is
  // there: a failed run beside a file left from before is a failure.
  program("httpsurl", "[ \"$3\" = tls:hiba ] && exit 2\necho ok > \"${1#file:}\"\n");
  const QString letoltott = mappa.filePath(QStringLiteral("letoltott.pdf"));
  EXPECT_TRUE(URLLetoltes(letoltott, QStringLiteral("https://pelda.hu/a.pdf")));
  EXPECT_TRUE(QFile::exists(letoltott));
  EXPECT_FALSE(URLLetoltes(letoltott, QStringLiteral("https://pelda.hu/a.pdf"), QStringLiteral("hiba")));

  QElapsedTimer ido;
  ido.start();
  EXPECT_FALSE(KisegitoProgramFuttatas(QStringLiteral("lassu"), {}, 300));
  EXPECT_LT(ido.elapsed(), 10000);
}

TEST(KisegitoProgram, WaitSeesAnEndHandledBeforeIt) {
  QProcess p;
  p.start(QStringLiteral("true"));
  QElapsedTimer ido;
  ido.start();
  while (p.state() != QProcess::NotRunning && ido.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(p.state(), QProcess::NotRunning);
  ido.restart();
  EXPECT_TRUE(FolyamatVarakozas(p, 60000));
  EXPECT_LT(ido.elapsed(), 1000);
}
