#pragma once
// A company for production: the transfer company, a product (a basket)
// made of alma (3 per piece, the document's warehouse) and körte (0.25 per
// piece, taken from the shop), list prices offered.
#include "stockdocs/gyartas.h"
#include "tests/stockdocs/atadasteszt.h"

class GyartasTeszt : public AtadasTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A document loaded from the opener's fields; the loading must succeed.
  static void Betoltes(TGyartas& g);
  // A new document of the kind for the product, loaded and set to the
  // quantity.
  static TGyartas Uj(const QString& fejTipus, int termek, double mennyiseg);
  // The save with the answer to the print question; the refusal's focus.
  static bool Mentes(TGyartas& g, QMessageBox::StandardButton nyomtatas = QMessageBox::No,
                     TGyartasFokusz* fokusz = nullptr);
  // "termekid:raktarid:mennyiseg:keszletvaltozas" of the rows, in id order.
  static QStringList Sorok(const QString& tabla, const QString& feltetel = QString());

  int kosar = 0;
};
