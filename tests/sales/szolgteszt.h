#pragma once
// A company for payment requests and completion certificates: customers 1
// "Vevő Kft" (Hungarian, invoice note) and 2 "Másik Bt", products 1 "Alma"
// and 2 "Körte" at VAT key 1, the payment methods 1 "átutalás" (default,
// 8 days), 2 "készpénz" (cash) and 3 "Qvik" (QR code, 0 days), the
// currencies HUF (default) and EUR, the company's issuer data.
#include <QDate>
#include <QVariantMap>
#include <tuple>

#include "sales/szolgbizonylat.h"
#include "tests/common/cegteszt.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

class SzolgTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A document loaded into the working tables of the kind.
  TSzolgBizonylat Betoltes(const TSzolgFajta& f, int bizonylatId = 0, int forrasId = 0, const QString& forrasTipus = {},
                           const QString& lista = {});
  // A new document of partner 1 with lines (product, quantity, net price).
  TSzolgBizonylat Uj(const TSzolgFajta& f, const QList<std::tuple<int, double, double>>& tetelek = {{1, 2, 100}});
  static int MunkaTetel(const TSzolgFajta& f, int termek, double mennyiseg, double ar);
  // A stored document of the kind with one line per (product, quantity);
  // extra header columns by name. Its id.
  int Tarolt(const TSzolgFajta& f, int id, const QVariantMap& fej = {},
             const QList<std::pair<int, double>>& tetelek = {{1, 1}});
  // The first column of the first row; null without a row.
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  bool Mentes(TSzolgBizonylat& b, double arfolyam = 1);

  TSzolgFokusz fokusz;
};
