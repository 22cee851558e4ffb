#pragma once
// The central bank's yearly exchange-rate page, read line by line. The page
// comes from outside: what it holds is checked, not trusted.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One rate of the page: the forint value of one unit of the currency.
struct TMNBArfolyam {
  QString devizanem;
  QDate datum;
  double ertek = 0;
};

// A line of the page upper-cased, trimmed and cleared of tab characters.
QString SorNormalizalas(const QString& sor);
// The text with everything between "<" and ">" removed.
QString HTMLTagekTorlese(const QString& szoveg);
// "2024. JANUÁR 2., KEDD" -> 2 January 2024; a null date when unreadable.
QDate MagyarDatumSzovegbol(const QString& szoveg);
// Blanks removed, read with "." or "," as the decimal sign; 0 when unreadable.
double SzamSzovegbol(const QString& szoveg);

// The rates of the page's price table (its lines as read), each divided by
// its currency's unit. Only plausible rates: a finite rate above 0 and at
// most 10^9 forints a unit, on a date of the years 1900 to 9999, of a
// column with a name and a usable unit.
QList<TMNBArfolyam> MNBArfolyamTablazat(const QStringList& sorok);
