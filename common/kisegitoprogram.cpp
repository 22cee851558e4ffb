#include "common/kisegitoprogram.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include "session/foablakadatok.h"

QString KisegitoProgramUtvonal(const QString& nev) {
  return Foablak().ProgramUtvonal + QStringLiteral("/SSL/") + nev;
}

bool FolyamatVarakozas(QProcess& folyamat, int idokorlatMs) {
  QEventLoop varakozas;
  QObject::connect(&folyamat, &QProcess::finished, &varakozas, &QEventLoop::quit);
  QObject::connect(&folyamat, &QProcess::errorOccurred, &varakozas, &QEventLoop::quit);
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &varakozas, &QEventLoop::quit);
  QTimer::singleShot(idokorlatMs, &varakozas, &QEventLoop::quit);
  // The end may have been handled already, by window messages since the start.
  if (folyamat.state() != QProcess::NotRunning)
    varakozas.exec();
  if (folyamat.state() != QProcess::NotRunning) {
    folyamat.kill();
    folyamat.waitForFinished(5000);
    return false;
  }
  return folyamat.error() == QProcess::UnknownError && folyamat.exitStatus() == QProcess::NormalExit;
}

bool KisegitoProgramFuttatas(const QString& nev, const QStringList& parameterek, int idokorlatMs) {
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  folyamat.start(KisegitoProgramUtvonal(nev), parameterek);
  return FolyamatVarakozas(folyamat, idokorlatMs);
}

bool URLLetoltes(const QString& fajl, const QString& cim, const QString& tlsVerzio) {
  QStringList parameterek{QStringLiteral("file:") + fajl, QStringLiteral("url:") + cim};
  if (!tlsVerzio.isEmpty())
    parameterek << QStringLiteral("tls:") + tlsVerzio;
  KisegitoProgramFuttatas(QStringLiteral("httpsurl"), parameterek);
  return QFile::exists(fajl);
}
