/*
 * Starts the Python upload service, points the machine settings at its port and CA, and sets its
 * answers through a file.
 */
#include "tests/nav/eszamlapeer.h"

#include <QFile>
#include <QJsonDocument>

#include "platform/registry/registry.h"

EszamlaPeer::EszamlaPeer() : PythonPeer(QStringLiteral(LOMVARA_ESZAMLAPEER), {}) {}

void EszamlaPeer::Beallitas() const {
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Eszamla"),
             QStringLiteral("https://127.0.0.1:%1").arg(Port()));
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("EszamlaTanusitvanyok"), CaFajl());
}

void EszamlaPeer::Mod(const QJsonObject& mod) const {
  QFile f(m_mappa.filePath(QStringLiteral("mod.json.tmp")));
  f.open(QIODevice::WriteOnly);
  f.write(QJsonDocument(mod).toJson());
  f.close();
  // QFile::rename does not overwrite, so the old file goes first; renaming a closed file keeps
  // half-written JSON from being read.
  QFile::remove(m_mappa.filePath(QStringLiteral("mod.json")));
  QFile::rename(f.fileName(), m_mappa.filePath(QStringLiteral("mod.json")));
}
