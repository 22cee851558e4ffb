#pragma once
// A loopback peer script run by python3 with a private folder as its first
// argument; it writes its port into <folder>/port once it listens. Without a
// script nothing is started.
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

class PythonPeer {
 public:
  PythonPeer(const QString& script, const QStringList& argumentumok);
  ~PythonPeer();
  bool Fut() const { return m_port > 0; }
  int Port() const { return m_port; }
  QString CaFajl() const { return m_mappa.filePath(QStringLiteral("ca.pem")); }
  qint64 Folyamatazonosito() const { return m_folyamat.processId(); }
  // The peer's log (naplo.jsonl): one object per line, in order.
  std::vector<QJsonObject> Naplo() const;
  // Answers on demand: mod.json, replaced whole at once.
  void Mod(const QJsonObject& mod) const;

 protected:
  QTemporaryDir m_mappa;

 private:
  QProcess m_folyamat;
  int m_port = 0;
};
