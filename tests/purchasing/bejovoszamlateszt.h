#pragma once
// A company for incoming invoices: the goods-receipt company with three
// payment methods (transfer in 8 days, cash settled at once, card settled at
// once on the bank) and an incoming invoice's working copy filled without
// the window.
#include "purchasing/bejovoszamla.h"
#include "tests/purchasing/bevetelezesteszt.h"

class BejovoszamlaTeszt : public BevetelezesTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new invoice's working copy: partner, number, payment method and
  // currency set; the loading must succeed.
  TBejovoszamla UjSzamla(const QString& szamlaszam, int ugyfel, int fizmod = atutalas,
                         const QString& devizanem = QStringLiteral("HUF"));
  // A line of the working copy (product 0: a typed name) at 27 %; its id.
  static int Tetel(int termek, double mennyiseg, double netto, const QString& kapcsolat = MainConnection);
  // The preparation and the save (rate 1 unless given); the stored id.
  int Mentes(TBejovoszamla& b, double arfolyam = 1);

  static constexpr int atutalas = 1, keszpenz = 2, kartya = 3;
};
