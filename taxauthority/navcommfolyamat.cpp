/*
 * Two ways to hand a request to the companion, both reporting in a NavCommFutas that starts out as
 * a failure and is filled in as far as the request got. NavCommEgyKeres spends a process on one
 * request and takes its exit code and error output; Keres writes to a process it keeps and reads
 * back one line holding the same two things. A kept process that gives no line in time is killed,
 * so the next request starts with a fresh one.
 */
#include "taxauthority/navcommfolyamat.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "common/kisegitoprogram.h"

namespace {

const QString kNavComm = QStringLiteral("navcomm");
constexpr int kInditasiIdo = 30000;
constexpr int kNavCommNincsValasz = 2;

// Waits with the window messages flowing until the companion's line of the
// request is there, it ended, the program is closing or the time passed.
bool valaszSorVaras(QProcess& folyamat, int idokorlatMs) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    // With no event loop to run, this blocks; one deadline spans all rounds, so partial output
    // does not restart the time.
    const QDeadlineTimer hatar(idokorlatMs);
    while (!folyamat.canReadLine() && folyamat.waitForReadyRead(int(hatar.remainingTime()))) {
    }
    return folyamat.canReadLine();
  }
  // A line already buffered raises no further signal, and the loop would sit out the whole time.
  if (folyamat.canReadLine())
    return true;
  QEventLoop varakozas;
  QObject::connect(&folyamat, &QProcess::readyReadStandardOutput, &varakozas, [&] {
    // Output can arrive in pieces; only a complete line ends the wait.
    if (folyamat.canReadLine())
      varakozas.quit();
  });
  QObject::connect(&folyamat, &QProcess::finished, &varakozas, &QEventLoop::quit);
  QObject::connect(app, &QCoreApplication::aboutToQuit, &varakozas, &QEventLoop::quit);
  QTimer::singleShot(idokorlatMs, &varakozas, &QEventLoop::quit);
  varakozas.exec();
  return folyamat.canReadLine();
}

}  // namespace

NavCommFutas NavCommEgyKeres(QProcess& folyamat, const QStringList& parameterek, int idokorlatMs) {
  NavCommFutas f;
  folyamat.setStandardInputFile(QProcess::nullDevice());
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  folyamat.start(KisegitoProgramUtvonal(kNavComm), parameterek);
  if (!folyamat.waitForStarted(kInditasiIdo))
    return f;
  f.elindult = true;
  f.vegzett = FolyamatVarakozas(folyamat, idokorlatMs);
  f.kilepesiKod = folyamat.exitCode();
  f.hibaKimenet = folyamat.readAllStandardError().trimmed();
  return f;
}

NavCommFolyamat::~NavCommFolyamat() {
  if (m_folyamat.state() == QProcess::NotRunning)
    return;
  // End of input tells the companion that no request follows; it gets 3 seconds to leave by
  // itself.
  m_folyamat.closeWriteChannel();
  if (!m_folyamat.waitForFinished(3000))
    leallitas();
}

bool NavCommFolyamat::inditas() {
  if (m_folyamat.state() == QProcess::Running)
    return true;
  m_folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_folyamat.start(KisegitoProgramUtvonal(kNavComm), {QStringLiteral("requests:stdin")});
  return m_folyamat.waitForStarted(kInditasiIdo);
}

void NavCommFolyamat::leallitas() {
  m_folyamat.kill();
  m_folyamat.waitForFinished(5000);
  // A late line of the ended request is not read as the next one's.
  m_folyamat.readAll();
}

NavCommFutas NavCommFolyamat::Keres(const QStringList& parameterek, int idokorlatMs) {
  NavCommFutas f;
  // An argument is a line of the companion's input.
  const bool soronkent = std::none_of(parameterek.begin(), parameterek.end(),
                                      [](const QString& p) { return p.contains(QLatin1Char('\n')); });
  // A line break inside an argument would split it in two, so such a request is reported as not
  // started.
  if (!soronkent || !inditas())
    return f;
  f.elindult = true;
  m_folyamat.write((parameterek.join(QLatin1Char('\n')) + QStringLiteral("\n\n")).toUtf8());
  if (!valaszSorVaras(m_folyamat, idokorlatMs)) {
    leallitas();
    return f;
  }
  f.vegzett = true;
  const QByteArray sor = m_folyamat.readLine().trimmed();
  const qsizetype szokoz = sor.indexOf(' ');
  bool szam = false;
  // "7 some text" gives code 7 and "some text"; a bare "0" gives 0 and no text.
  f.kilepesiKod = (szokoz < 0 ? sor : sor.first(szokoz)).toInt(&szam);
  // A failed toInt leaves 0, which must not pass for the companion's own code.
  if (!szam)
    f.kilepesiKod = kNavCommNincsValasz;
  f.hibaKimenet = szokoz < 0 ? QByteArray() : sor.mid(szokoz + 1);
  return f;
}
