#include "common/helyimappak.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "session/foablakadatok.h"

QString FelhasznaloiAdatMappa() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lomvara");
}

QString AutomataMentesAlapMappa() { return FelhasznaloiAdatMappa() + QStringLiteral("/Automatikus mentés"); }

QString ExportMappa(const QString& taroltMappa) {
  if (!taroltMappa.trimmed().isEmpty() && QDir(taroltMappa).exists())
    return QDir::cleanPath(taroltMappa);
  const QString dokumentumok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !dokumentumok.isEmpty() && QDir(dokumentumok).exists() ? dokumentumok : QDir::homePath();
}

QString FajlIrasHibaOka(const QString& fajl, const QString& rendszerOk) {
  const QFileInfo f(fajl);
  const QFileInfo mappa(f.absolutePath());
  if (!mappa.isDir())
    return QStringLiteral("a mappa nem létezik: ") + QDir::toNativeSeparators(mappa.filePath());
  if (!mappa.isWritable())
    return QStringLiteral("nincs írási jogosultsága a mappához: ") + QDir::toNativeSeparators(mappa.filePath());
  if (f.exists() && !f.isWritable())
    return QStringLiteral("a fájl írásvédett");
  return rendszerOk.isEmpty() ? QStringLiteral("a fájl használatban van vagy a lemez megtelt")
                              : QStringLiteral("a rendszer válasza: ") + rendszerOk;
}

bool KiszolgaloGepE() {
  const TMainFormAdatok& f = Foablak();
  const QString szerver = f.SzerverGep.trimmed().toUpper();
  return szerver == f.GepNev || szerver == QLatin1String("LOCALHOST") || szerver == QLatin1String(".") ||
         szerver == QLatin1String("(LOCAL)") || szerver == QLatin1String("127.0.0.1");
}
