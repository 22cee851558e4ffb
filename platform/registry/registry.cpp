/*
 * Reads and writes single string values in two INI files, one for the machine and one for the
 * user. Each access picks its file, restricts the file to its owner, walks the section's groups
 * from the root and then looks for the key. Groups and keys are matched against the names already
 * stored, so the spelling in the file wins over the caller's. No settings object outlives a call,
 * so nothing is cached here between accesses.
 */
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/registry/registryiras.h"

namespace registry {

QString machineFile() {
  const QString dir = qEnvironmentVariable("LOMVARA_CONFIG_DIR");
  return dir.isEmpty() ? QStringLiteral("/etc/lomvara/machine.ini") : dir + QStringLiteral("/machine.ini");
}

QString userFile() {
  QString dir = qEnvironmentVariable("LOMVARA_CONFIG_DIR");
  if (dir.isEmpty())
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/lomvara");
  return dir + QStringLiteral("/user.ini");
}

// The hives can hold credentials: only the owner reads them, from a file's
// creation on, and a laxer file met is tightened.
void ownerOnly(const QString& file) {
  constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther;
  QFile f(file);
  // The permissions go into the open call itself, so the new file never exists with wider ones.
  // NewOnly makes the open fail if the file has appeared since the check, rather than truncate it.
  if (!f.exists())
    f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
  else if (f.permissions() & others)
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace registry

namespace {

QString hiveFile(bool hkcu) { return hkcu ? registry::userFile() : registry::machineFile(); }

QStringList sectionPath(QString szekcio) {
  if (szekcio.endsWith(QLatin1Char('\\')))
    szekcio.chop(1);
  // Doubled backslashes yield no empty group, and an empty section gives an empty list, which
  // leaves enterSection at the root.
  return szekcio.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString matching(const QStringList& names, const QString& wanted) {
  for (const QString& n : names)
    if (n.compare(wanted, Qt::CaseInsensitive) == 0)
      return n;
  return QString();
}

// Enters the groups of the section as stored, matching case-insensitively.
// Returns false when a group is missing and create is false.
bool enterSection(QSettings& s, const QStringList& path, bool create) {
  for (const QString& part : path) {
    // childGroups lists only the level entered so far, so each part is matched below the previous
    // one.
    QString stored = matching(s.childGroups(), part);
    if (stored.isEmpty()) {
      if (!create)
        return false;
      stored = part;
    }
    s.beginGroup(stored);
  }
  return true;
}

}  // namespace

QString RegistryOlvas(bool hkcu, const QString& szekcio, const QString& nev, const QString& alap) {
  const QString file = hiveFile(hkcu);
  // Tested before ownerOnly, which would create the file: a mere read leaves no empty hive behind.
  if (!QFileInfo::exists(file))
    return alap;
  registry::ownerOnly(file);
  QSettings s(file, QSettings::IniFormat);
  if (!enterSection(s, sectionPath(szekcio), false))
    return alap;
  const QString key = matching(s.childKeys(), nev);
  return key.isEmpty() ? alap : s.value(key).toString();
}

bool RegistryIrSikeres(bool hkcu, const QString& szekcio, const QString& nev, const QString& ertek) {
  const QString file = hiveFile(hkcu);
  QDir().mkpath(QFileInfo(file).absolutePath());
  // Saving keeps the file's permissions.
  registry::ownerOnly(file);
  QSettings s(file, QSettings::IniFormat);
  enterSection(s, sectionPath(szekcio), true);
  QString key = matching(s.childKeys(), nev);
  // An existing key keeps its stored spelling; writing "port" over "Port" replaces that value
  // instead of adding a second key.
  s.setValue(key.isEmpty() ? nev : key, ertek);
  // Forces the write now, so that status can report a failure to the caller.
  s.sync();
  return s.status() == QSettings::NoError;
}

void RegistryIr(bool hkcu, const QString& szekcio, const QString& nev, const QString& ertek) {
  RegistryIrSikeres(hkcu, szekcio, nev, ertek);
}
