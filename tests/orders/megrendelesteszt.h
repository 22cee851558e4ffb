#pragma once
// A company for customer orders: two customers (partner 1 with full
// addresses and cash payment, partner 2 without a payment method), products
// 1 "Alma" and 2 "Körte" at 27 % in warehouse 1, the payment methods
// 1 "átutalás" (default) and 2 "készpénz" (cash), the shipping methods
// 1 "posta" (default) and 2 "futár", the order group 1 (default) and the
// currencies HUF (default) and EUR.
#include <QDate>
#include <QVariantMap>

#include "orders/megrendeles.h"
#include "tests/common/cegteszt.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class MegrendelesTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new order loaded into the working tables with partner 1 and, when the
  // quantity is not 0, one line of "Alma" at the net unit price.
  TMegrendeles UjMegrendeles(double mennyiseg = 2, double ar = 100);
  // A working line of the product on the connection; its working id.
  static int MunkaTetel(int termek, double mennyiseg, double ar, const QString& kapcsolat = MainConnection);
  // A stored order of partner 1 with the given header columns and one line
  // per (product, quantity); its id.
  int TaroltMegrendeles(int id, const QVariantMap& fej, const QList<std::pair<int, double>>& tetelek = {{1, 1}});
  // The working tables of a new order of partner 1 on another connection.
  static void MunkaMegrendeles(const QString& kapcsolat);
  // The first column of the first row; null without a row.
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  // The columns of the working header by name.
  static void Fej(const QVariantMap& ertekek);
  // Saves through the window's save chain; true when stored.
  bool Mentes(TMegrendeles& m);

  TMegrendelesFokusz fokusz;
};
