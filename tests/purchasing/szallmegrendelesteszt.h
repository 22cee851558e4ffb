#pragma once
// A company for supplier orders: the goods-receipt company with a transfer
// (default) and a cash payment method, a shipping method, and the order's
// working tables on the company connection.
#include "purchasing/szallmegrendeles.h"
#include "tests/purchasing/bevetelezesteszt.h"

class SzallMegrendelesTeszt : public BevetelezesTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An order loaded from the opener's fields; the loading must succeed.
  void Betoltes(TSzallMegrendeles& m);
  // A line of the working copy (27 %, net unit price); its id.
  static int MunkaTetel(int termek, double mennyiseg, double ar, const QString& kapcsolat = MainConnection);
  // A stored order of the supplier: date, currency, lines (product,
  // quantity, net unit price, discount); its id.
  int Rendeles(const QDate& kelt, const QString& devizanem,
               const QList<std::tuple<int, double, double, double>>& tetelek, int ugyfel = -1);
  // A new order saved from the working copy (supplier, lines); its id, 0
  // when refused.
  int UjRendeles(const QList<std::tuple<int, double, double>>& tetelek);

  static constexpr int atutalas = 1, keszpenz = 2;
};
