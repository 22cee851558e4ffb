#pragma once
// A company for goods receipts: the company's address, the home currency
// (forint, whole amounts) and the euro, two warehouses, a supplier, two
// stock-managed products and a service, and the receipt's working tables on
// the company connection.
#include <QDate>
#include <QVariantMap>

#include "purchasing/bevetelezes.h"
#include "tests/common/cegteszt.h"

class BevetelezesTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A receipt loaded from the opener's fields; the loading must succeed.
  void Betoltes(TBevetelezes& b);
  // A line of the working copy (27 %, net unit price) on the connection;
  // its id.
  static int MunkaTetel(int termek, double mennyiseg, double ar, int raktar = 1,
                        const QString& kapcsolat = MainConnection);
  // A new receipt of lines (product, quantity, net unit price) saved without
  // the print question; its id.
  int UjBevetelezes(const QList<std::tuple<int, double, double>>& tetelek, int ugyfel = 0);
  // An incoming invoice (currency, rate) and a line of it; the invoice's id.
  int BejovoSzamla(const QString& devizanem, double arfolyam, const QDate& teljesites);
  void BejovoTetel(int szamla, int termek, double mennyiseg, double netto, double brutto);
  // The first column of the first row; null without a row.
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  static int Darab(const QString& sql, const QVariantList& ertekek = {}) { return Ertek(sql, ertekek).toInt(); }
  void Beallitas(const QString& kulcs, const QString& ertek);

  int szallito = 0, alma = 0, korte = 0, szolgaltatas = 0;
  static constexpr int fo = 1, masik = 2;
};
