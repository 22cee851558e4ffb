#pragma once
// A seeded company with an invoice being issued in the working tables of a
// connection: partner 1 and product 1 ("Csavar", 27 %, stock-managed), one
// header row (transfer, due in 8 days, stock-moving, issued
// today by a Hungarian issuer to a Hungarian customer), its address row and
// the lines a test adds. The company reports online; the taxpayer query is
// off, so nothing leaves the machine.
#include <QDate>
#include <QVariantMap>

#include "documents/szamlaellenorzes.h"
#include "tests/common/cegteszt.h"

inline const QString KiallitoAdoszam = QStringLiteral("12345676-2-42");
inline const QString VevoAdoszam = QStringLiteral("23456787-2-13");

class SzamlaTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The four working tables of the connection, the header and address rows.
  static void MunkaSzamla(const QString& kapcsolat = MainConnection, const QString& vevoAdoszam = VevoAdoszam);
  // A new invoice window: its working tables anew and nothing saved yet.
  void UjSzamla() {
    MunkaSzamla();
    allapot.MentettID = 0;
  }
  // Header columns changed by name.
  static void Fej(const QVariantMap& ertekek, const QString& kapcsolat = MainConnection);
  // The first column of the first row as text; empty without a row.
  static QString Szoveg(const QString& sql, const QVariantList& ertekek = {});
  // A line of product 1 ("Csavar", 27 %) in warehouse 1; its working id.
  static int Tetel(double mennyiseg, double netto, const QString& kapcsolat = MainConnection);

  TSzamlaKiallitAllapot allapot;
  TSzamlaFokusz fokusz;
};
