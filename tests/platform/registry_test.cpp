/*
 * Writes settings with RegistryIr, reads them back with RegistryOlvas, and checks the name lookup
 * and the mode bits of the files behind the two hives. The first argument picks the hive: true for
 * the user's, false for the machine's. The files outlive a test, so each test removes a hive file
 * before relying on its content or mode.
 */
#include <QFile>
#include <QScopeGuard>
#include <sys/stat.h>

#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

TEST(Registry, SectionsAndNamesIgnoreCaseAndHivesAreSeparate) {
  QFile::remove(registry::userFile());
  QFile::remove(registry::machineFile());
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("AblakMeret"), QStringLiteral("X"), QStringLiteral("alap")), QStringLiteral("alap"));
  // The trailing backslash is not part of the section name: the read below finds the value without
  // it.
  RegistryIr(true, QStringLiteral("AblakMeret\\"), QStringLiteral("MainForm"), QStringLiteral("915x720"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("ablakmeret"), QStringLiteral("MAINFORM"), QString()), QStringLiteral("915x720"));
  // A third spelling overwrites the same entry; a second entry beside it could leave 915x720 for
  // the next read.
  RegistryIr(true, QStringLiteral("ABLAKMERET"), QStringLiteral("mainform"), QStringLiteral("MAX"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("AblakMeret"), QStringLiteral("MainForm"), QString()), QStringLiteral("MAX"));

  // Accented letters must fold too: É has to match é, which ASCII-only folding would miss.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Ékezet vizsgálat induláskor"), QStringLiteral("0"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("BEÁLLÍTÁSOK"), QStringLiteral("ékezet vizsgálat induláskor"), QString()),
            QStringLiteral("0"));
  // The key root and the machine hive.
  RegistryIr(false, QString(), QStringLiteral("Adatforrás"), QStringLiteral("SRV\\X"));
  EXPECT_EQ(RegistryOlvas(false, QString(), QStringLiteral("adatforrás"), QString()), QStringLiteral("SRV\\X"));
  EXPECT_EQ(RegistryOlvas(true, QString(), QStringLiteral("Adatforrás"), QStringLiteral("none")), QStringLiteral("none"));
  EXPECT_EQ(QFile::permissions(registry::machineFile()) & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST(Registry, HivesAreOwnerOnlyFromTheStartAndLaxOnesAreTightened) {
  // With umask 0 the process masks no mode bits, so the 0600 below has to come from the code that
  // creates the file.
  const mode_t maszk = umask(0);
  const auto visszaallitas = qScopeGuard([maszk] { umask(maszk); });
  QFile::remove(registry::userFile());
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Mentés path"), QStringLiteral("/m"));
  EXPECT_EQ(FajlJogok(registry::userFile()), 0600);

  // A hive written by hand, readable by all, is tightened when it is read or
  // written, and keeps its values.
  QFile::remove(registry::machineFile());
  QFile kezi(registry::machineFile());
  ASSERT_TRUE(kezi.open(QIODevice::WriteOnly));
  // Values under [General] are the ones read with an empty section name.
  kezi.write("[General]\nSQLPASS=titok\n");
  kezi.close();
  // Sets mode 0644. It is called before the read and again before the write, so each has to
  // tighten the file by itself.
  const auto lazit = [] { QFile::setPermissions(registry::machineFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther); };
  lazit();
  EXPECT_EQ(RegistryOlvas(false, QString(), QStringLiteral("SQLPASS"), QString()), QStringLiteral("titok"));
  EXPECT_EQ(FajlJogok(registry::machineFile()), 0600);
  lazit();
  RegistryIr(false, QString(), QStringLiteral("SQLPORT"), QStringLiteral("5433"));
  EXPECT_EQ(FajlJogok(registry::machineFile()), 0600);
  EXPECT_EQ(RegistryOlvas(false, QString(), QStringLiteral("SQLPASS"), QString()), QStringLiteral("titok"));
}
