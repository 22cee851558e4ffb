/*
 * Works out where the program proposes to save files and explains in Hungarian why a file could
 * not be written. The folder functions append fixed names to Qt's standard locations, and the
 * export proposals fall back step by step until they reach an existing folder or the home folder.
 * The message functions share irasAkadaly, which looks at the folder before the file, so a missing
 * folder is named ahead of missing rights. Nothing is created or cached here, so an answer
 * describes the disk at the moment of the call.
 */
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
  // An empty path means the current directory to QDir, and that exists, so an empty text has to be
  // ruled out first.
  if (!taroltMappa.trimmed().isEmpty() && QDir(taroltMappa).exists())
    return QDir::cleanPath(taroltMappa);
  const QString dokumentumok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !dokumentumok.isEmpty() && QDir(dokumentumok).exists() ? dokumentumok : QDir::homePath();
}

QString ExportFajl(const QString& taroltFajl, const QString& alapNev) {
  const QFileInfo tarolt(taroltFajl.trimmed());
  // A relative path such as "lista.xls" keeps just its name and is proposed in ExportMappa(); a
  // path ending in a slash has no file name and gets alapNev.
  if (tarolt.isAbsolute() && !tarolt.fileName().isEmpty() && tarolt.absoluteDir().exists())
    return QDir::cleanPath(tarolt.filePath());
  return ExportMappa() + QLatin1Char('/') + (tarolt.fileName().isEmpty() ? alapNev : tarolt.fileName());
}

namespace {

enum class IrasAkadaly { Nincs, NincsMappa, MappaNemIrhato, FajlIrasvedett };

IrasAkadaly irasAkadaly(const QFileInfo& f) {
  const QFileInfo mappa(f.absolutePath());
  if (!mappa.isDir())
    return IrasAkadaly::NincsMappa;
  if (!mappa.isWritable())
    return IrasAkadaly::MappaNemIrhato;
  // QFileInfo also calls a file that does not exist yet not writable, so exists() must come first
  // for new files to pass.
  return f.exists() && !f.isWritable() ? IrasAkadaly::FajlIrasvedett : IrasAkadaly::Nincs;
}

QString mappaNev(const QFileInfo& f) { return QDir::toNativeSeparators(f.absolutePath()); }

}  // namespace

QString FajlIrasHibaOka(const QString& fajl, const QString& rendszerOk) {
  const QFileInfo f(fajl);
  switch (irasAkadaly(f)) {
    case IrasAkadaly::NincsMappa:
      return QStringLiteral("a mappa nem létezik: ") + mappaNev(f);
    case IrasAkadaly::MappaNemIrhato:
      return QStringLiteral("nincs írási jogosultsága a mappához: ") + mappaNev(f);
    case IrasAkadaly::FajlIrasvedett:
      return QStringLiteral("a fájl írásvédett");
    case IrasAkadaly::Nincs:
      break;
  }
  return rendszerOk.isEmpty() ? QStringLiteral("a fájl használatban van vagy a lemez megtelt")
                              : QStringLiteral("a rendszer válasza: ") + rendszerOk;
}

QString FajlMentesHibaSzoveg(const QString& fajl) {
  const QFileInfo f(fajl);
  switch (irasAkadaly(f)) {
    case IrasAkadaly::NincsMappa:
      return HianyzoMappaSzoveg(fajl);
    case IrasAkadaly::MappaNemIrhato:
      return QStringLiteral("Nincs írási jogosultsága a(z) \"") + mappaNev(f) + QStringLiteral("\" mappához!");
    case IrasAkadaly::FajlIrasvedett:
      return QStringLiteral("A(z) \"") + QDir::toNativeSeparators(f.absoluteFilePath()) +
             QStringLiteral("\" fájl írásvédett!");
    case IrasAkadaly::Nincs:
      break;
  }
  return QStringLiteral(
      "Valószínűleg egy másik alkalmazás is kapcsolódik a fájlhoz, vagy nincs jogosultsága a mentéshez!");
}

QString HianyzoMappaSzoveg(const QString& fajl) {
  const QFileInfo f(fajl);
  if (irasAkadaly(f) != IrasAkadaly::NincsMappa)
    return QString();
  return QStringLiteral("A(z) \"") + mappaNev(f) +
         QStringLiteral("\" mappa nem létezik!\rKérem, válasszon egy létező mappát!");
}

bool KiszolgaloGepE() {
  const TMainFormAdatok& f = Foablak();
  // The server name is upper-cased but GepNev is taken as it stands, so the first comparison needs
  // GepNev in upper case.
  const QString szerver = f.SzerverGep.trimmed().toUpper();
  return szerver == f.GepNev || szerver == QLatin1String("LOCALHOST") || szerver == QLatin1String(".") ||
         szerver == QLatin1String("(LOCAL)") || szerver == QLatin1String("127.0.0.1");
}
