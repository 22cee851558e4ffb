#pragma once
// A stock company with a customer, two payment methods (transfer, default,
// 8 days; cash settled automatically), a warehouse and two products, for
// the pad invoice and the offset of advance invoices.
#include "documents/keziszamla.h"
#include "tests/tetelek/tetelteszt.h"

class KeziszamlaTeszt : public TetelTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new pad invoice loaded into the working tables, with the number, the
  // customer and one line of "Alma" (quantity, net unit price).
  void UjKeziszamla(TKeziszamla& k, const QString& szam, double mennyiseg = 2, double ar = 100);
  // A working line of the product; its id.
  int MunkaTetel(int termek, double mennyiseg, double ar, const QString& kapcsolat = MainConnection);
  // A stored invoice of the customer with one line per (product, quantity,
  // net unit price) and, when given, a product-fee row under each line.
  int TaroltSzamla(const QString& szam, const QList<std::tuple<int, double, double>>& tetelek, bool termekdij = false);
  int Sorok(const QString& sql, const QVariantList& ertekek = {});

  int vevo = 0, raktar = 0, alma = 0, korte = 0, atutalas = 0, keszpenz = 0;
};
