#pragma once
// The SMTP peer on loopback (tests/email/smtppeer.py): STARTTLS, implicit
// TLS or no TLS, a certificate for 127.0.0.1 or for another host, signed by
// a throwaway CA. What arrives is parsed by Python's email package.
#include <QJsonObject>
#include <vector>

#include "platform/smtp/levelkuldes.h"
#include "tests/support/pythonpeer.h"

class SmtpPeer : public PythonPeer {
 public:
  SmtpPeer(const QString& mod, const QString& nev = QStringLiteral("jo"));
  // The entries of the given kind ("level" or "auth"), in order.
  std::vector<QJsonObject> Naplo(const QString& fajta) const;
  // An account on the peer with the CA trusted.
  TSmtpFiok Fiok(bool ssl) const;
};
