/*
 * Fixture that turns short calls into rows of the stock tables, so a test states only the product,
 * warehouse and quantity that matter. Warehouses and products come first, because the ids returned
 * by their helpers go into the stock and order rows. Derived fixtures run this setup before adding
 * rows of their own.
 */
#pragma once
// A small company for the stock reports: warehouses by name, stock-managed
// products, item rows on days of March 2026, reserving and other customer
// orders, arrived and open supplier orders.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "tests/common/cegteszt.h"

class KeszletInfoTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().MennyisegTizedes = 2;
    Urites({QStringLiteral("termek"), QStringLiteral("biztetel"), QStringLiteral("raktar"), QStringLiteral("polchely"),
            QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("szmegrendeles"),
            QStringLiteral("szmegrendelestetel")});
  }

  // The day must be 1 to 31; any other number gives an invalid date-time.
  static QDateTime nap(int n) { return QDateTime(QDate(2026, 3, n), QTime(10, 0)); }

  int raktar(const QString& nev, const QVariantMap& tovabbi = {}) {
    QVariantMap r = tovabbi;
    // Inserted after the extra fields, so the name argument wins over a name among them.
    r.insert(QStringLiteral("megnevezes"), nev);
    Sor(QStringLiteral("raktar"), r);
    // The row just inserted has the highest id, which holds while ids grow and nothing else
    // inserts in between.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from raktar"));
  }
  int termek(const QString& nev, const QVariantMap& tovabbi = {}) {
    QVariantMap t{{QStringLiteral("megnevezes"), nev}, {QStringLiteral("mee"), QStringLiteral("db")},
                  {QStringLiteral("keszletkezeles"), QStringLiteral("T")}};
    // Overwrites equal keys, so extras replace the defaults: a "mee" of "kg" replaces "db", and a
    // null "keszletkezeles" turns stock management off.
    t.insert(tovabbi);
    Sor(QStringLiteral("termek"), t);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  // A stock row of an inventory correction.
  void mozgas(int termekId, int raktarId, double valtozas, const QDateTime& datum = nap(1)) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "L"}, {"fejid", 1}, {"termekid", termekId}, {"raktarid", raktarId},
                                     {"mennyiseg", valtozas}, {"keszletvaltozas", valtozas}, {"datum", datum}});
  }
  // A customer order line; reserving or not.
  void rendeles(int termekId, int raktarId, double mennyiseg, bool foglal) {
    // The header's id is chosen here so that the line can refer to it; an empty table gives 0+1 =
    // 1.
    const int id = SqlSzam(MainConnection, QStringLiteral("select coalesce(max(id),0)+1 from megrendeles"));
    QVariantMap fej{{"id", id}};
    if (foglal)
      fej.insert(QStringLiteral("foglalas"), QStringLiteral("T"));
    Sor(QStringLiteral("megrendeles"), fej);
    Sor(QStringLiteral("megrendelestetel"),
        {{"fejid", id}, {"termekid", termekId}, {"raktarid", raktarId}, {"mennyiseg", mennyiseg}});
  }
  // A supplier order line; arrived or not.
  void beszerzes(int termekId, int raktarId, double mennyiseg, bool beerkezett) {
    const int id = SqlSzam(MainConnection, QStringLiteral("select coalesce(max(id),0)+1 from szmegrendeles"));
    QVariantMap fej{{"id", id}};
    // Without this date the order counts as still arriving.
    if (beerkezett)
      fej.insert(QStringLiteral("beerkezett"), nap(2));
    Sor(QStringLiteral("szmegrendeles"), fej);
    Sor(QStringLiteral("szmegrendelestetel"),
        {{"fejid", id}, {"termekid", termekId}, {"raktarid", raktarId}, {"mennyiseg", mennyiseg}});
  }
};
