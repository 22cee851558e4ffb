#include "common/helyimappak.h"

#include <QStandardPaths>

#include "session/foablakadatok.h"

QString FelhasznaloiAdatMappa() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lomvara");
}

QString AutomataMentesAlapMappa() { return FelhasznaloiAdatMappa() + QStringLiteral("/Automatikus mentés"); }

bool KiszolgaloGepE() {
  const TMainFormAdatok& f = Foablak();
  const QString szerver = f.SzerverGep.trimmed().toUpper();
  return szerver == f.GepNev || szerver == QLatin1String("LOCALHOST") || szerver == QLatin1String(".") ||
         szerver == QLatin1String("(LOCAL)") || szerver == QLatin1String("127.0.0.1");
}
