#pragma once
// A company that delivers EDI e-invoices to the loopback sFTP server, with
// the invoice print replaced by a small stand-in that writes a PDF.
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "tests/support/pythonpeer.h"
#include "tests/support/teszt.h"

inline const QString kEdiFelhasznalo = QStringLiteral("edi-user");
inline const QString kEdiJelszo = QStringLiteral("Jó \"jelszó\" $(id)");

// The sFTP server: the account above, files under Gyoker().
class SftpPeer : public PythonPeer {
 public:
  SftpPeer();
  QString Gyoker() const { return m_mappa.filePath(QStringLiteral("root")); }
  // The host key's fingerprint as OpenSSH prints it ("SHA256:...").
  QString Ujjlenyomat() const;
  // The names of the files that arrived.
  QStringList Fajlok() const;
};

struct EdiSzamla {
  QString szam = QStringLiteral("A2024/00012");
  QString email = QStringLiteral("vevo@pelda.hu");
  QVariant navstatus;
  QString tipusinfo = QStringLiteral("G");
};

class EdiTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The account stored as the settings window stores it.
  void Fiok(const QString& felhasznalo, const QString& jelszo);
  // An EDI invoice with two lines (the second at 0 % outside the
  // territorial scope); its id.
  int Szamla(const EdiSzamla& sz);
  // KIKULDVE of the invoice; "NULL" for NULL.
  QString Kikuldve(int szamlaId);
  // Every file left in the test's temporary folder.
  QStringList MaradtFajlok() const;

  SftpPeer peer;
  QTemporaryDir ideiglenes;
  // The devices the invoice print was called with, and its answer.
  std::vector<QString> nyomtatasok;
  bool nyomtatasSikeres = true;
  // Runs inside every print call (another workstation acting meanwhile).
  std::function<void()> nyomtataskor;
};
