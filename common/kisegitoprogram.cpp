#include "common/kisegitoprogram.h"

#include <QFile>
#include <QProcess>

#include "app/foablakadatok.h"
#include "platform/ui/folyamatvaras.h"

QString KisegitoProgramUtvonal(const QString& nev) {
  return Foablak().ProgramUtvonal + QStringLiteral("/SSL/") + nev;
}

bool KisegitoProgramFuttatas(const QString& nev, const QStringList& parameterek, int idokorlatMs) {
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  folyamat.start(KisegitoProgramUtvonal(nev), parameterek);
  return FolyamatVaras(folyamat, idokorlatMs) && folyamat.error() == QProcess::UnknownError &&
         folyamat.exitStatus() == QProcess::NormalExit;
}

bool URLLetoltes(const QString& fajl, const QString& cim, const QString& tlsVerzio) {
  QStringList parameterek{QStringLiteral("file:") + fajl, QStringLiteral("url:") + cim};
  if (!tlsVerzio.isEmpty())
    parameterek << QStringLiteral("tls:") + tlsVerzio;
  KisegitoProgramFuttatas(QStringLiteral("httpsurl"), parameterek);
  return QFile::exists(fajl);
}
