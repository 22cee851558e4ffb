#pragma once
// The loopback stand-in of the web shops (tests/support/webshoppeer), its
// address and CA in the machine settings, the request folder private to the
// test.
#include "tests/support/pythonpeer.h"

inline const QString TesztApiKulcs = QStringLiteral("0123456789abcdef0123456789abcdef-teszt");

class WebshopPeer : public PythonPeer {
 public:
  WebshopPeer();
  // The shop's address and CA, the companions' folder and the request
  // folder ("API XML helye").
  void Beallitas() const;
  // The requests of one operation, in order.
  std::vector<QJsonObject> Keresek(const QString& muvelet) const;
  // The files left in the request folder.
  static QStringList KeresMappaFajljai();
};
