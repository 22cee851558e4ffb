// Several workstations and a faulty line: every invoice is reported exactly
// once and none is left in a sending state.
#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QProcess>

#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "taxauthority/navunit.h"
#include "tests/navfeladas/navfeladasteszt.h"

namespace {

const char* kMasikAdatbazis = "LOMVARA_NAVFELADAS_ADATBAZIS";
const char* kMasikKonfig = "LOMVARA_NAVFELADAS_KONFIG";

}  // namespace

// The other workstation: started by the test below as a process of its own,
// on the same company database and settings; skipped otherwise.
TEST(NavFeladasMasikMunkaallomas, Futas) {
  const QString adatbazis = qEnvironmentVariable(kMasikAdatbazis);
  if (adatbazis.isEmpty())
    GTEST_SKIP() << "run by NavFeladasTeszt.TwoWorkstationsReportADueInvoiceOnce";
  qputenv("LOMVARA_CONFIG_DIR", qgetenv(kMasikKonfig));
  Foablak() = TMainFormAdatok{};
  Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
  Foablak().ProgramVerzio = QStringLiteral(LOMVARA_VERSION);
  TDataModule1 dm;
  KapcsolatAdatok a;
  a.kiszolgalo = QStringLiteral("127.0.0.1");
  a.port = TesztPort();
  a.felhasznalo = TesztSQLFelhasznalo();
  a.jelszo = TesztSQLJelszo();
  a.adatbazis = adatbazis;
  QString hiba;
  ASSERT_TRUE(KapcsolatMegnyitas(MainConnection, a, &hiba)) << hiba.toStdString();
  SzamlaFeladas(0, false);
  KapcsolatBontas(MainConnection);
}

TEST_F(NavFeladasTeszt, TwoWorkstationsReportADueInvoiceOnce) {
  std::vector<int> szamlak;
  for (int i = 1; i <= 5; ++i)
    szamlak.push_back(Szamla(QStringLiteral("M/%1").arg(i)));
  // Slow token exchanges keep both runs inside their attempts at once.
  peer.Mod({{QStringLiteral("tokenExchange"), QJsonObject{{QStringLiteral("kesleltetes"), 0.3}}}});
  QProcess masik;
  QProcessEnvironment kornyezet = QProcessEnvironment::systemEnvironment();
  kornyezet.insert(QLatin1String(kMasikAdatbazis), Kapcsolat(MainConnection).databaseName());
  kornyezet.insert(QLatin1String(kMasikKonfig), TesztKonfigMappa());
  masik.setProcessEnvironment(kornyezet);
  masik.setProcessChannelMode(QProcess::ForwardedChannels);
  masik.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=NavFeladasMasikMunkaallomas.Futas")});
  ASSERT_TRUE(masik.waitForStarted());
  SzamlaFeladas(0, false);
  ASSERT_TRUE(masik.state() == QProcess::NotRunning || masik.waitForFinished(120000));
  EXPECT_EQ(masik.exitCode(), 0);
  SzamlaFeladas(0, false);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Kuldesek(QStringLiteral("M/%1").arg(i)), 1) << i;
    EXPECT_EQ(Allapot(szamlak[size_t(i - 1)]), 200) << i;
    EXPECT_EQ(Szavak(szamlak[size_t(i - 1)]).count(QStringLiteral("SENT")), 1) << i;
  }
}

// Every tenth answer is lost and every twentieth request times out; runs
// repeat as the register's refresh would start them, the clock moving on an
// hour between them.
TEST_F(NavFeladasTeszt, FaultyLineReportsEveryInvoiceExactlyOnce) {
  constexpr int kSzamlak = 200;
  QStringList szamok;
  for (int i = 1; i <= kSzamlak; ++i) {
    szamok << QStringLiteral("T/%1").arg(i);
    Szamla(szamok.last());
  }
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Idokorlat"), QStringLiteral("1"));
  peer.Zavar(10, 20, 1.5);
  const auto kuldendo = [this] {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where navstatus between 1 and 199"));
  };
  for (int kor = 0; kor < 60 && kuldendo() > 0; ++kor) {
    SzamlaFeladas(0, false);
    Oregites(QStringLiteral("true"), QStringLiteral("1 hour"));
  }
  EXPECT_EQ(kuldendo(), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where navstatus=200")), kSzamlak);
  const QStringList bekuldott = peer.BekuldottSzamlak();
  for (const QString& szam : szamok)
    EXPECT_EQ(bekuldott.count(szam), 1) << szam.toStdString();
  EXPECT_EQ(bekuldott.size(), kSzamlak);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from navlog where status='SENT'")), kSzamlak);
}
