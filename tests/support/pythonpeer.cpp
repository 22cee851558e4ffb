/*
 * Runs a python3 script as a child process and exchanges files with it in a temporary folder: the
 * constructor waits for the port file, Naplo reads the script's log and Mod hands it new
 * instructions.
 */
#include "tests/support/pythonpeer.h"

#include <QFile>
#include <QJsonDocument>
#include <QThread>

PythonPeer::PythonPeer(const QString& script, const QStringList& argumentumok) {
  if (script.isEmpty())
    return;
  m_folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_folyamat.start(QStringLiteral("/usr/bin/python3"), QStringList{script, m_mappa.path()} + argumentumok);
  const QString portFajl = m_mappa.filePath(QStringLiteral("port"));
  // At most 300 waits of 50 ms, about 15 seconds, cut short when the process stops. Without a port
  // file m_port stays 0 and Fut() is false.
  for (int i = 0; i < 300 && m_folyamat.state() != QProcess::NotRunning && !QFile::exists(portFajl); ++i)
    QThread::msleep(50);
  QFile f(portFajl);
  if (f.open(QIODevice::ReadOnly))
    m_port = f.readAll().toInt();
}

PythonPeer::~PythonPeer() {
  m_folyamat.kill();
  m_folyamat.waitForFinished(5000);
}

std::vector<QJsonObject> PythonPeer::Naplo() const {
  std::vector<QJsonObject> sorok;
  QFile f(m_mappa.filePath(QStringLiteral("naplo.jsonl")));
  if (!f.open(QIODevice::ReadOnly))
    return sorok;
  for (const QByteArray& sor : f.readAll().split('\n'))
    if (!sor.trimmed().isEmpty())
      sorok.push_back(QJsonDocument::fromJson(sor).object());
  return sorok;
}

void PythonPeer::Mod(const QJsonObject& mod) const {
  QFile f(m_mappa.filePath(QStringLiteral("mod.json.tmp")));
  if (!f.open(QIODevice::WriteOnly))
    return;
  f.write(QJsonDocument(mod).toJson());
  f.close();
  // QFile::rename does not overwrite an existing file, so the old one has to go first.
  QFile::remove(m_mappa.filePath(QStringLiteral("mod.json")));
  QFile::rename(f.fileName(), m_mappa.filePath(QStringLiteral("mod.json")));
}
