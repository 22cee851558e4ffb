// A cluster opened to the network by the run command's shell function, on a
// throwaway cluster with loopback as the network (a loopback client comes
// from 127.0.0.1; the server listens on 127.0.0.2 too): the program logs in
// over TLS with the certificate checked; without TLS, under a name the
// certificate does not bear, or against another CA it is refused.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "tests/support/teszt.h"

namespace {

// The cluster lives as long as the script: it is stopped when the test
// closes the script's input, or ends in any way.
const char* const kSzkript = R"(
set -eu
. "$LOMVARA_SOURCE_DIR/scripts/pg.sh"
d=$LOMVARA_TESZT_MAPPA
trap 'pg_stop "$d/pg"' EXIT
trap 'exit 1' HUP INT TERM PIPE
pg_init "$d/pg" sa "$LOMVARA_TESZT_JELSZO"
pg_open_network "$d/pg" 127.0.0.0/8 lomvara-szerver.teszt,szerver 127.0.0.2
cp "$d/pg/lomvara-ca.crt" "$d/elso-ca.crt"
pg_open_network "$d/pg" 127.0.0.0/8 lomvara-szerver.teszt,szerver 127.0.0.2
openssl req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=idegen \
  -keyout "$d/idegen-ca.key" -out "$d/idegen-ca.crt" 2>/dev/null
pg_start_free_port "$d/pg"
cat >/dev/null
)";

QByteArray fajl(const QString& utvonal) {
  QFile f(utvonal);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class HalozatraNyitottSzerver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mappa.isValid());
    // The server's own user must reach its folder when the tests run as root.
    QFile::setPermissions(mappa.path(), QFile::permissions(mappa.path()) | QFile::ExeOther | QFile::ExeGroup);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LOMVARA_SOURCE_DIR"), QStringLiteral(LOMVARA_SOURCE_DIR));
    env.insert(QStringLiteral("LOMVARA_TESZT_MAPPA"), mappa.path());
    env.insert(QStringLiteral("LOMVARA_TESZT_JELSZO"), jelszo);
    szkript.setProcessEnvironment(env);
    szkript.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    szkript.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromLatin1(kSzkript)});
    while (!szkript.canReadLine() && szkript.waitForReadyRead(120000)) {
    }
    port = szkript.readLine().trimmed().toInt();
    ASSERT_GT(port, 0) << "the cluster did not start";
  }
  void TearDown() override {
    KapcsolatBontas(kapcsolat);
    szkript.closeWriteChannel();
    EXPECT_TRUE(szkript.waitForFinished(60000));
  }

  // Connects to the address (hostaddr) under the host name; returns the
  // error text, empty on success.
  QString kapcsolodas(const QString& nev, const char* cim, const QString& sslmode, const QString& ca) {
    KapcsolatAdatok a;
    a.kiszolgalo = nev;
    a.port = port;
    a.felhasznalo = QStringLiteral("sa");
    a.jelszo = jelszo;
    a.adatbazis = SzerverAdatbazis;
    a.sslmode = sslmode;
    a.sslrootcert = ca;
    qputenv("PGHOSTADDR", cim);
    QString hiba;
    const bool ok = KapcsolatMegnyitas(kapcsolat, a, &hiba);
    qunsetenv("PGHOSTADDR");
    return ok ? QString() : hiba;
  }

  QTemporaryDir mappa;
  QString jelszo = QStringLiteral("Halozati-Jelszo-7");
  QProcess szkript;
  int port = 0;
  const QString kapcsolat = QStringLiteral("HalozatiTeszt");
};

}  // namespace

TEST_F(HalozatraNyitottSzerver, TlsWithVerifiedCertificateOnlyFromTheNetwork) {
  const QString ca = mappa.filePath(QStringLiteral("pg/lomvara-ca.crt"));
  const QString idegen = mappa.filePath(QStringLiteral("idegen-ca.crt"));
  EXPECT_EQ(fajl(ca), fajl(mappa.filePath(QStringLiteral("elso-ca.crt")))) << "the CA must stay when run again";
  EXPECT_EQ(QString::fromLatin1(fajl(mappa.filePath(QStringLiteral("pg/pg_hba.conf")))).count(
                QStringLiteral("# lomvara-network")),
            2);

  const struct {
    const char* nev;
    QString sslmode;
    QString ca;
    const char* hiba;  // nullptr: connects
  } esetek[] = {
      {"lomvara-szerver.teszt", QStringLiteral("verify-full"), ca, nullptr},
      {"SZERVER", QStringLiteral("verify-full"), ca, nullptr},
      {"127.0.0.2", QStringLiteral("verify-full"), ca, nullptr},
      {"lomvara-szerver.teszt", QStringLiteral("disable"), QString(), "no encryption"},
      {"masik-gep.teszt", QStringLiteral("verify-full"), ca, "does not match host name"},
      {"lomvara-szerver.teszt", QStringLiteral("verify-full"), idegen, "certificate verify failed"},
  };
  for (const auto& e : esetek) {
    const QString hiba = kapcsolodas(QString::fromLatin1(e.nev), "127.0.0.2", e.sslmode, e.ca);
    if (!e.hiba) {
      ASSERT_EQ(hiba, QString()) << e.nev;
      Lekerdezes q(kapcsolat);
      q.Open(QStringLiteral("select ssl from pg_stat_ssl where pid = pg_backend_pid()"));
      EXPECT_TRUE(q.Ertek(QStringLiteral("ssl")).toBool()) << e.nev;
    } else {
      EXPECT_TRUE(hiba.contains(QString::fromLatin1(e.hiba))) << e.nev << ": " << hiba.toStdString();
    }
    KapcsolatBontas(kapcsolat);
  }
}
