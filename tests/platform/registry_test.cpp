#include <QFile>

#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

TEST(Registry, SectionsAndNamesIgnoreCaseAndHivesAreSeparate) {
  QFile::remove(registry::userFile());
  QFile::remove(registry::machineFile());
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("AblakMeret"), QStringLiteral("X"), QStringLiteral("alap")), QStringLiteral("alap"));
  RegistryIr(true, QStringLiteral("AblakMeret\\"), QStringLiteral("MainForm"), QStringLiteral("915x720"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("ablakmeret"), QStringLiteral("MAINFORM"), QString()), QStringLiteral("915x720"));
  RegistryIr(true, QStringLiteral("ABLAKMERET"), QStringLiteral("mainform"), QStringLiteral("MAX"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("AblakMeret"), QStringLiteral("MainForm"), QString()), QStringLiteral("MAX"));

  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Ékezet vizsgálat induláskor"), QStringLiteral("0"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("BEÁLLÍTÁSOK"), QStringLiteral("ékezet vizsgálat induláskor"), QString()),
            QStringLiteral("0"));
  // The key root and the machine hive.
  RegistryIr(false, QString(), QStringLiteral("Adatforrás"), QStringLiteral("SRV\\X"));
  EXPECT_EQ(RegistryOlvas(false, QString(), QStringLiteral("adatforrás"), QString()), QStringLiteral("SRV\\X"));
  EXPECT_EQ(RegistryOlvas(true, QString(), QStringLiteral("Adatforrás"), QStringLiteral("none")), QStringLiteral("none"));
  EXPECT_EQ(QFile::permissions(registry::machineFile()) & (QFile::ReadOther | QFile::ReadGroup), 0);
}
