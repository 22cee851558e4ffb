#pragma once
// A company for counter sales: its address, the seeded forint (whole
// amounts), payment methods and VAT keys with their cash-register
// collectors, the seeded partners and products with stock, the invoice pad
// "E" and the working tables of the sale on the company connection.
#include <QDate>

#include "retail/boltieladas.h"
#include "tests/common/cegteszt.h"

class BoltieladasTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A sale loaded from the opener's fields; the loading must succeed.
  void Betoltes(TBoltieladas& b);
  // A line of the working copy at the gross unit price (27 %); its id.
  static int Tetel(int termek, double mennyiseg, double brutto, int afakod = 1);
  // Prepared and saved; the id, 0 when refused (the reasons in Ui()).
  static int Mentes(TBoltieladas& b);
  // A new receipt sale paid by the method with the lines; its id.
  int UjNyugta(int fizmod, const QList<std::pair<double, double>>& tetelek, int ugyfel = 0);
  void Keszlet(int termek, double mennyiseg);
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  void Beallitas(const QString& kulcs, const QString& ertek);

  static constexpr int kp = 1, atutalas = 2, kartya = 4;
  int vevo = 0, ceg = 0, csavar = 0, kapcsolo = 0;
  int ev = QDate::currentDate().year();
};
