#pragma once
// A company for delivery notes: the company's address, the forint (whole
// amounts), two warehouses holding stock, two customers, two stock-managed
// products, the delivery-note pad "SZ" and the note's working tables on the
// company connection.
#include <QDate>

#include "sales/szallitolevel.h"
#include "tests/common/cegteszt.h"

class SzallitolevelTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A note loaded from the opener's fields; the loading must succeed.
  void Betoltes(TSzallitolevel& b);
  // A line of the working copy (27 %, net unit price) on the connection; its id.
  static int MunkaTetel(int termek, double mennyiseg, double ar, int raktar = 1,
                        const QString& kapcsolat = MainConnection);
  // Saved without the closing panel; the reason shown on failure.
  static bool Mentes(TSzallitolevel& b);
  // A new note of the partner with the lines (product, quantity, price); its id.
  int UjSzallitolevel(const QList<std::tuple<int, double, double>>& tetelek, int ugyfel = 0);
  // Stock on hand put into the warehouse.
  void Keszlet(int termek, double mennyiseg, int raktar = 1);
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  static QString Szoveg(const QString& sql, const QVariantList& ertekek = {}) { return Ertek(sql, ertekek).toString(); }
  void Beallitas(const QString& kulcs, const QString& ertek);

  int vevo = 0, masikVevo = 0, alma = 0, korte = 0;
  int ev = QDate::currentDate().year();
  static constexpr int fo = 1, masik = 2;
};
