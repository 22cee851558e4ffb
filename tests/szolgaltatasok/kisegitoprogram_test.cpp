// Waiting for a companion: a normal end, a missing program, and a child
// that outlives the time-out is ended.
#include "common/kisegitoprogram.h"

#include <QElapsedTimer>
#include <QFile>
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

  QElapsedTimer ido;
  ido.start();
  EXPECT_FALSE(KisegitoProgramFuttatas(QStringLiteral("lassu"), {}, 300));
  EXPECT_LT(ido.elapsed(), 10000);
}
