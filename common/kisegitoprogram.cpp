/*
 * Runs helper programs and reduces each outcome to one bool. URLLetoltes and the shorter
 * KisegitoProgramFuttatas both end in the overload with input, which starts the child, feeds it
 * and leaves the waiting to FolyamatVarakozas.
 */
#include "common/kisegitoprogram.h"

#include <QProcess>

#include "platform/ui/folyamatvaras.h"
#include "session/foablakadatok.h"

QString KisegitoProgramUtvonal(const QString& nev) {
  return Foablak().ProgramUtvonal + QStringLiteral("/SSL/") + nev;
}

bool FolyamatVarakozas(QProcess& folyamat, int idokorlatMs) {
  // UnknownError is what QProcess reports while no error has occurred, so a child that failed to
  // start gives false here.
  return FolyamatVaras(folyamat, idokorlatMs) && folyamat.error() == QProcess::UnknownError &&
         folyamat.exitStatus() == QProcess::NormalExit;
}

bool KisegitoProgramFuttatas(const QString& nev, const QStringList& parameterek, int idokorlatMs) {
  return KisegitoProgramFuttatas(nev, parameterek, idokorlatMs, QByteArray());
}

bool KisegitoProgramFuttatas(const QString& nev, const QStringList& parameterek, int idokorlatMs,
                             const QByteArray& bemenet) {
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  folyamat.start(KisegitoProgramUtvonal(nev), parameterek);
  if (!bemenet.isEmpty() && folyamat.waitForStarted(30000))
    folyamat.write(bemenet);
  // Closes once the pending bytes are written; a child that reads to the end of its input would
  // otherwise wait until the time-out.
  folyamat.closeWriteChannel();
  return FolyamatVarakozas(folyamat, idokorlatMs) && folyamat.exitCode() == 0;
}

bool URLLetoltes(const QString& fajl, const QString& cim, const QString& tlsVerzio) {
  QStringList parameterek{QStringLiteral("file:") + fajl, QStringLiteral("url:") + cim};
  if (!tlsVerzio.isEmpty())
    parameterek << QStringLiteral("tls:") + tlsVerzio;
  return KisegitoProgramFuttatas(QStringLiteral("httpsurl"), parameterek);
}
