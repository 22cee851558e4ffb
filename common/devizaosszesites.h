#pragma once
// Totals of a document register's list over its temporary table, in one
// grouped statement: the amounts in the list's currency when every row has
// one, and the home-currency amounts (the amount fields + "BASE") always;
// and the footer texts of those columns.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct TDevizaOsszesenek {
  QString Devizanem;  // empty when the rows carry different currencies
  QList<double> Osszegek;      // in the order of the fields; 0 with several currencies
  QList<double> AlapOsszegek;  // the home amounts
};

// Without alapIs the list has no home amounts, and they stay 0.
TDevizaOsszesenek DevizaOsszesites(const QString& tabla, const QStringList& mezok, bool alapIs = true);
// Each amount with its decimals (and the currency after it when asked) with
// one currency, each home amount with the home decimals and name, and
// ARFOLYAM the home net over the net (first field) with 4 decimals unless
// the net is 0.
QHash<QString, QString> DevizaOsszesitoLablecek(const TDevizaOsszesenek& o, const QStringList& mezok, int tizedes,
                                                bool devizaUtana);
// The footer of a list whose amounts stay in each document's currency: the
// currency under DEVIZANEM and each sum with its decimals when every row
// shares one currency; nothing otherwise.
QHash<QString, QString> EgyDevizasLablecek(const TDevizaOsszesenek& o, const QStringList& mezok, int tizedes);
