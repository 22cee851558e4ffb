#include "tests/email/smtppeer.h"

#include <QFile>
#include <QJsonDocument>
#include <QThread>

SmtpPeer::SmtpPeer(const QString& mod, const QString& nev) {
  m_folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QString script = QStringLiteral(LOMVARA_SMTPPEER);
  m_folyamat.start(QStringLiteral("/usr/bin/python3"), {script, m_mappa.path(), mod, nev});
  const QString portFajl = m_mappa.filePath(QStringLiteral("port"));
  for (int i = 0; i < 300 && m_folyamat.state() != QProcess::NotRunning && !QFile::exists(portFajl); ++i)
    QThread::msleep(50);
  QFile f(portFajl);
  if (f.open(QIODevice::ReadOnly))
    m_port = f.readAll().toInt();
}

SmtpPeer::~SmtpPeer() {
  m_folyamat.kill();
  m_folyamat.waitForFinished(5000);
}

std::vector<QJsonObject> SmtpPeer::Naplo(const QString& fajta) const {
  std::vector<QJsonObject> sorok;
  QFile f(m_mappa.filePath(QStringLiteral("naplo.jsonl")));
  if (!f.open(QIODevice::ReadOnly))
    return sorok;
  for (const QByteArray& sor : f.readAll().split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(sor).object();
    if (o.value(QStringLiteral("fajta")).toString() == fajta)
      sorok.push_back(o);
  }
  return sorok;
}

TSmtpFiok SmtpPeer::Fiok(bool ssl) const {
  TSmtpFiok f;
  f.Kiszolgalo = QStringLiteral("127.0.0.1");
  f.Port = m_port;
  f.SSL = ssl;
  f.Felhasznalo = QStringLiteral("kuldo@teszt.hu");
  f.Jelszo = QStringLiteral("Titok-123");
  f.CaFajl = CaFajl();
  f.IdokorlatMp = 10;
  f.HeloNev = QStringLiteral("TESZTGEP");
  return f;
}
