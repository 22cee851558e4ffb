/*
 * Starts the Python SMTP peer with a TLS mode and a certificate choice, filters its log by the
 * kind of entry in order of arrival, and builds an account with the peer's port, login and CA that
 * tests then alter.
 */
#include "tests/email/smtppeer.h"

SmtpPeer::SmtpPeer(const QString& mod, const QString& nev)
    : PythonPeer(QStringLiteral(LOMVARA_SMTPPEER), {mod, nev}) {}

std::vector<QJsonObject> SmtpPeer::Naplo(const QString& fajta) const {
  std::vector<QJsonObject> sorok;
  for (const QJsonObject& o : PythonPeer::Naplo())
    if (o.value(QStringLiteral("fajta")).toString() == fajta)
      sorok.push_back(o);
  return sorok;
}

TSmtpFiok SmtpPeer::Fiok(bool ssl) const {
  TSmtpFiok f;
  f.Kiszolgalo = QStringLiteral("127.0.0.1");
  f.Port = Port();
  f.SSL = ssl;
  f.Felhasznalo = QStringLiteral("kuldo@teszt.hu");
  f.Jelszo = QStringLiteral("Titok-123");
  f.CaFajl = CaFajl();
  f.IdokorlatMp = 10;
  f.HeloNev = QStringLiteral("TESZTGEP");
  return f;
}
