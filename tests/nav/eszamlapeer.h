#pragma once
// The loopback stand-in of the e-invoice service's PDF upload
// (tests/support/eszamlapeer/eszamlapeer.py), trusted through the machine
// settings.
#include <QJsonObject>

#include "tests/support/pythonpeer.h"

class EszamlaPeer : public PythonPeer {
 public:
  EszamlaPeer();
  // The service's address and the CA go into the machine settings.
  void Beallitas() const;
  // Answers on demand (mod.json).
  void Mod(const QJsonObject& mod) const;
};
