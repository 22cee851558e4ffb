#pragma once
// Totals of the item lists (sold items, stock movements) over their
// temporary table: the quantity when every row has one unit, the
// document-currency amounts when every row has one currency, the
// home-currency amounts always; and the footer texts of those columns.
#include <QHash>
#include <QString>
#include <QStringList>

struct TTetelOsszesenek {
  double Mennyiseg = 0;
  QString Mee;        // empty when the rows carry different units
  QString Devizanem;  // empty when the rows carry different currencies
  double Netto = 0, Afa = 0, Brutto = 0;
  double NettoBase = 0, AfaBase = 0, BruttoBase = 0;
};

// One statement over the table. The amounts are multiplied by the sign
// expression (over the table's columns); the further fields are summed as
// they are into tovabbi. Units count as one when every row's trimmed,
// upper-cased unit is the same; currencies likewise upper-cased. Without
// hazai the table's home-currency amounts are all zero and not summed.
TTetelOsszesenek TetelOsszesitesOlvasas(const QString& tabla, const QString& elojel, const QStringList& tovabbiMezok,
                                         QHash<QString, double>& tovabbi, bool hazai = true);
// The home-currency value of an amount by the header's rate, rounded:
// round(ertek*arfolyam::numeric, tizedes). A rate of 1 (every home-currency
// document) skips its conversion to numeric, with the same result.
QString HazaiErtekSQL(const QString& ertek, const QString& arfolyam, int tizedes);
// MENNYISEG and MEE with one unit; NETTO, AFA, BRUTTO (the amount decimals
// and the currency) and ARFOLYAM (base net over net) with one currency;
// NETTOBASE, AFABASE, BRUTTOBASE always.
QHash<QString, QString> TetelOsszesitoLablecek(const TTetelOsszesenek& o, int osszegTizedes);
