// TLS settings of the connections: a server on the network follows the
// machine settings, in the program and in the child programs alike, and is
// checked against the CA file by default; this computer keeps libpq's
// default.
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

  // Without a mode: verify-full with a CA file, require without one; the
  // program's mode replaces an inherited PGSSLMODE in the child programs.
  const struct {
    const char* kiszolgalo;
    const char* mod;
    QString ca;
    const char* vart;
    bool ellenorizetlen;
  } alapok[] = {
      {"DBSERVER", "", ca, "verify-full", false},       {"DBSERVER", "", QString(), "require", true},
      {"DBSERVER", "verify-ca", ca, "verify-ca", false}, {"DBSERVER", "prefer", ca, "prefer", true},
      {"localhost", "", QString(), "", false},
  };
  for (const auto& e : alapok) {
    gepBeallitas("SQLSSLMODE", QString::fromLatin1(e.mod));
    gepBeallitas("SQLSSLROOTCERT", e.ca);
    KapcsolatAdatok a;
    a.kiszolgalo = QString::fromLatin1(e.kiszolgalo);
    HalozatiTitkositas(a);
    QProcessEnvironment kornyezet;
    kornyezet.insert(QStringLiteral("PGSSLMODE"), QStringLiteral("disable"));
    TitkositasKornyezetbe(kornyezet, a);
    EXPECT_EQ(a.sslmode, QLatin1String(e.vart)) << e.kiszolgalo << e.mod;
    EXPECT_EQ(kornyezet.value(QStringLiteral("PGSSLMODE")), *e.vart ? QLatin1String(e.vart) : QLatin1String("disable"));
    EXPECT_EQ(EllenorizetlenKapcsolat(a), e.ellenorizetlen) << e.kiszolgalo << e.mod;
  }
  gepBeallitas("SQLSSLMODE", QString());
  gepBeallitas("SQLSSLROOTCERT", QString());
}
