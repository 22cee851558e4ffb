#pragma once
// Barcode labels of the products of a saved goods receipt or transfer, or of
// the products listed in the product register with stock.
#include <QString>
#include <functional>

class Lekerdezes;

// What the barcode-label window is opened with.
struct TVonalkodNyomtatasAdatok {
  int termekSzuro = 0;        // 0 = every row of the source table
  QString forrasTabla;        // one row per label
  bool polchely = false;      // offer the shelf place of the label's warehouse
  QString peldanyFelirat;     // caption of the copies label
  bool termekenkentEgy = false;
  QString rendezoMezo;
  QString rendezesIrany;
};

// The barcode-label window of the master data, installed by it.
struct TVonalkodSzolgaltatasok {
  std::function<void(const TVonalkodNyomtatasAdatok& adatok)> VonalkodNyomtatas;
};
TVonalkodSzolgaltatasok& VonalkodSzolgaltatasok();

// Source: a BIZTETEL kind letter ("+" goods receipt, "W" transfer) with the
// document id, or "TERMEKEK" with the warehouse of the product register's
// stock column (0 = all), whose products and stock are in #temptermekek.
// As many labels per product as units arrived (rounded up) or are in stock,
// or one per product; on documents only products with a product code.
// Warns when nothing is left to print.
void BevetelezettTermekekVonalkodNyomtatasa(const QString& forras, int azonosito, Lekerdezes& q,
                                            bool termekenkentEgy);
