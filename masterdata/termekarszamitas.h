#pragma once
// The set-based price arithmetic of the bulk product tools: the net and
// gross of a price level computed by the server for every product of a
// query at once, with the rounding of the common services (half away from
// zero at the level's decimals; the net from the gross in three steps).
#include <QString>

// Currency name and unit-price decimals of price level 1-4 (level 1 the
// home currency, the others by the setting "n.egységár devizaid").
struct TArszintDeviza {
  QString nev;
  int tizedes = 2;
};
TArszintDeviza ArszintDeviza(int szint);

// The column suffix of a level: "" for 1, else its number.
QString ArszintUtotag(int szint);

// SQL expressions over numeric operands (the rate in percent).
QString BruttoNettobolSQL(const QString& netto, const QString& kulcs, int tizedes);
QString NettoBruttobolSQL(const QString& brutto, const QString& kulcs, int tizedes);

// A lateral subquery named alias with the columns n (net) and b (gross):
// the basis (an expression of the new gross when bruttoAlap, else of the
// new net) rounded to the decimals, the other side from it by the rate;
// with nullazas a negative net or gross makes both 0.
QString ArszintLateral(const QString& alias, const QString& alap, bool bruttoAlap, int tizedes, const QString& kulcs,
                       bool nullazas);
// A lateral subquery that keeps the level's stored prices.
QString ArszintValtozatlan(const QString& alias, int szint);

// The select list "l1.n as n1,l1.b as b1,...,l4.b as b4" of the laterals
// l1-l4, and the condition that every one of them stays below
// 100,000,000,000 in absolute value.
QString ArszintOszlopok();
QString ArTartomanyban(const QString& tabla);
// "nettoar=u.n1,bruttoar=u.b1,..." for the update from the select u.
QString ArszintBeallitas();
