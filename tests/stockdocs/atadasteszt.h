#pragma once
// A company for transfers: the company's address, the home currency
// (forint, whole amounts), three warehouses, two stock-managed products and
// the transfer's working tables on the company connection.
#include <QVariantMap>

#include "stockdocs/atadas.h"
#include "tests/common/cegteszt.h"

class AtadasTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A transfer loaded from the opener's fields; the loading must succeed.
  void Betoltes(TAtadas& a);
  // The working header's warehouses.
  static void Raktarak(int forras, int cel);
  // A line of the working copy (27 %, net unit price) in the warehouse on
  // the connection; its id.
  static int MunkaTetel(int termek, double mennyiseg, double ar, int raktar, const QString& kapcsolat = MainConnection);
  // A new transfer of lines (product, quantity, net unit price) saved
  // without the print question; its id, 0 when refused.
  int UjAtadas(int forras, int cel, const QList<std::tuple<int, double, double>>& tetelek);
  // Goods received into the warehouse (a goods-receipt row).
  void Keszlet(int raktar, int termek, double mennyiseg);
  // The first column of the first row; null without a row.
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  static int Darab(const QString& sql, const QVariantList& ertekek = {}) { return Ertek(sql, ertekek).toInt(); }
  void Beallitas(const QString& kulcs, const QString& ertek);

  int alma = 0, korte = 0;
  static constexpr int fo = 1, bolt = 2, harmadik = 3;
};
