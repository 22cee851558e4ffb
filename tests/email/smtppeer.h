#pragma once
// The SMTP peer on loopback (tests/email/smtppeer.py): STARTTLS, implicit
// TLS or no TLS, a certificate for 127.0.0.1 or for another host, signed by
// a throwaway CA. What arrives is parsed by Python's email package.
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "platform/smtp/levelkuldes.h"

class SmtpPeer {
 public:
  SmtpPeer(const QString& mod, const QString& nev = QStringLiteral("jo"));
  ~SmtpPeer();
  bool Fut() const { return m_port > 0; }
  int Port() const { return m_port; }
  QString CaFajl() const { return m_mappa.filePath(QStringLiteral("ca.pem")); }
  // The entries of the given kind ("level" or "auth"), in order.
  std::vector<QJsonObject> Naplo(const QString& fajta) const;
  // An account on the peer with the CA trusted.
  TSmtpFiok Fiok(bool ssl) const;

 private:
  QTemporaryDir m_mappa;
  QProcess m_folyamat;
  int m_port = 0;
};
