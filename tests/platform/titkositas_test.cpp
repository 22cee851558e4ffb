// TLS settings of the connections: a server on the network follows the
// machine settings, in the program and in the child programs alike; this
// computer keeps libpq's default.
#include "platform/db/titkositas.h"

#include <QProcessEnvironment>

#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

namespace {

void gepBeallitas(const char* nev, const QString& ertek) {
  RegistryIr(false, QString(), QString::fromLatin1(nev), ertek);
}

}  // namespace

TEST(HalozatiTitkositas, OnlyServersOnTheNetworkFollowTheMachineSettings) {
  const QString ca = QStringLiteral("/etc/lomvara/lomvara-ca.crt");
  gepBeallitas("SQLSSLMODE", QStringLiteral("verify-full"));
  gepBeallitas("SQLSSLROOTCERT", ca);
  const struct {
    const char* kiszolgalo;
    bool halozaton;
  } esetek[] = {
      {"DBSERVER", true},      {"dbserver.ceg.local", true}, {"192.168.1.5", true}, {"fd00::5", true},
      {"localhost", false},    {"LOCALHOST", false},         {"127.0.0.1", false},  {"127.0.1.1", false},
      {"::1", false},
  };
  for (const auto& e : esetek) {
    KapcsolatAdatok a;
    a.kiszolgalo = QString::fromLatin1(e.kiszolgalo);
    HalozatiTitkositas(a);
    QProcessEnvironment kornyezet;
    TitkositasKornyezetbe(kornyezet, a);
    EXPECT_EQ(a.sslmode, e.halozaton ? QStringLiteral("verify-full") : QString()) << e.kiszolgalo;
    EXPECT_EQ(a.sslrootcert, e.halozaton ? ca : QString()) << e.kiszolgalo;
    EXPECT_EQ(kornyezet.value(QStringLiteral("PGSSLMODE")), a.sslmode) << e.kiszolgalo;
    EXPECT_EQ(kornyezet.value(QStringLiteral("PGSSLROOTCERT")), a.sslrootcert) << e.kiszolgalo;
  }

  // Without the settings nothing changes, and an inherited PGSSLMODE stays.
  gepBeallitas("SQLSSLMODE", QString());
  gepBeallitas("SQLSSLROOTCERT", QString());
  KapcsolatAdatok a;
  a.kiszolgalo = QStringLiteral("DBSERVER");
  HalozatiTitkositas(a);
  QProcessEnvironment kornyezet;
  kornyezet.insert(QStringLiteral("PGSSLMODE"), QStringLiteral("require"));
  TitkositasKornyezetbe(kornyezet, a);
  EXPECT_TRUE(a.sslmode.isEmpty());
  EXPECT_EQ(kornyezet.value(QStringLiteral("PGSSLMODE")), QStringLiteral("require"));
  EXPECT_FALSE(kornyezet.contains(QStringLiteral("PGSSLROOTCERT")));
}
