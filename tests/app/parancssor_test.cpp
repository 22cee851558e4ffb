// The SQL password of the command line: taken, and wiped from the process's
// own arguments at start-up, where every local user reads them (ps, /proc).
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include "app/mainform.h"
#include "tests/support/teszt.h"

namespace {

QList<QByteArray> folyamatArgumentumai(qint64 pid) {
  QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
  return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().split('\0') : QList<QByteArray>{};
}

}  // namespace

TEST(Parancssor, PasswordTakenAndWipedFromTheArguments) {
  QByteArray nev("lomvara"), szerver("-Sdbhost"), jelszo("-pjel szo"), felhasznalo("-Ulomvara");
  char* argv[] = {nev.data(), szerver.data(), jelszo.data(), felhasznalo.data()};
  const QStringList args = ParancssorJelszoElrejtessel(4, argv);
  EXPECT_EQ(args, (QStringList{QStringLiteral("-Sdbhost"), QStringLiteral("-pjel szo"), QStringLiteral("-Ulomvara")}));
  EXPECT_STREQ(argv[2], "-p");
  EXPECT_EQ(jelszo, QByteArray("-p") + QByteArray(7, '\0'));
  EXPECT_STREQ(argv[3], "-Ulomvara");
  TMainFormAdatok a;
  ParancssorFeldolgozas(args, a);
  EXPECT_EQ(a.SQLJelszo, QStringLiteral("jel szo"));
}

// The running program, started with a password, shows only "-P" once it
// reaches the server: a listener of the test stands in for it.
TEST(Parancssor, RunningProgramShowsNoPassword) {
  QTemporaryDir konfig;
  QTcpServer kiszolgalo;
  ASSERT_TRUE(kiszolgalo.listen(QHostAddress::LocalHost));
  {
    QSettings gep(konfig.path() + QStringLiteral("/machine.ini"), QSettings::IniFormat);
    gep.setValue(QStringLiteral("SQLPORT"), kiszolgalo.serverPort());
  }
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LOMVARA_CONFIG_DIR"), konfig.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(LOMVARA_PROGRAM),
                {QStringLiteral("-SLOCALHOST"), QStringLiteral("-Ulomvara"), QStringLiteral("-PTitok-Qx81")});
  ASSERT_TRUE(program.waitForStarted());
  const bool kapcsolodott = kiszolgalo.waitForNewConnection(60000);
  const QList<QByteArray> args = folyamatArgumentumai(program.processId());
  program.kill();
  program.waitForFinished();
  ASSERT_TRUE(kapcsolodott);
  EXPECT_FALSE(args.join(' ').contains("Titok-Qx81")) << args.join(' ').toStdString();
  EXPECT_TRUE(args.contains("-P"));
  EXPECT_TRUE(args.contains("-SLOCALHOST"));
  EXPECT_TRUE(args.contains("-Ulomvara"));
}
