#pragma once
// A company on the test server whose technical user the interface's
// stand-in knows.
#include "taxauthority/navcomm.h"
#include "tests/nav/navpeer.h"
#include "tests/support/teszt.h"

// The user of every test: a password with the characters that XML escapes.
inline NavPeerFelhasznalo NavTesztFelhasznalo() {
  return {QStringLiteral("teszt01user"), QStringLiteral("Jó&<j>'\"elszó"),
          QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn"), QStringLiteral("0123456789abcdef"),
          QStringLiteral("12345678-2-42")};
}

struct NavlogSor {
  QString status;
  QString transactionId;
  int szamlaId;
  QString megjegyzes;
};

class NavTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The user's settings stored as the settings window stores them.
  void Bekotes(const NavPeerFelhasznalo& f);
  std::vector<NavlogSor> Navlog();
  // An invoice row with the reference given; its id.
  int Szamla(const QString& szam, const QString& hivatkozasJelzo, const QString& hivatkozasiSzam);
  // The requests that reached the stand-in (not the transaction lines).
  std::vector<QJsonObject> Keresek() const;

  NavPeer peer;
  // The temporary folder of the test (TMPDIR), where the exchange folders go.
  QTemporaryDir ideiglenes;
};
