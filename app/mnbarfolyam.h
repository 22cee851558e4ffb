#pragma once
// The central bank's yearly exchange-rate table, downloaded with the
// companion program and stored in ARFOLYAM.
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
// its currency's unit; rates that are not positive, dates that cannot be
// read and columns without a name or a usable unit give nothing.
QList<TMNBArfolyam> MNBArfolyamTablazat(const QStringList& sorok);

// The page's address for the year and currencies (upper case).
QString MNBArfolyamCim(int ev, const QStringList& devizanemek);

// Downloads the year's rates of every currency of DEVIZANEM but the forint
// and inserts those not stored yet. Silent: no messages. True when at least
// one rate was inserted.
bool MNBArfolyamokLetoltese(int ev, bool csendes);
