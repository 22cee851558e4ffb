#pragma once
// Cost prices, computed on the spot from the item rows (no cost is kept on
// the product). Receipts are goods-receipt rows ("+") and the assembled
// product of an assembly ("G" with a positive change); transfers ("W") never
// enter. Cost prices are company-wide: no method filters by warehouse.
// Prices are taken as stored on the rows. A null date means no cut-off;
// otherwise rows up to and including that day count. A product id of 0
// gives 0 without a query.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// Unit prices of the newest receipt row (later day, then higher document
// id, then higher row id); 0 and 0 when none.
void UtolsoBeszerzesiAr(int termekId, double& nettoAr, double& bruttoAr, const QDate& datum = QDate());
// Unit price, VAT key and VAT rate of the product on the supplier's latest
// order in the currency; zeros when none (also for supplier 0).
void UtolsoSzallitoiMegrendelesAr(int termekId, int ugyfelId, bool netto, const QString& devizanem, double& ar,
                                  int& afaKod, double& afaKulcs);
// The newest line of each product on the supplier's orders in the currency
// (newest order date, then higher order id): the products by the condition
// on szmt.termekid ("=?", "in (...)"); the parameters are the supplier, the
// currency, then the condition's.
QString UtolsoSzallitoiMegrendelesSorokSQL(const QString& termekFeltetel);
// FIFO: the stock that remains is valued at the newest receipts. 0 when the
// stock is 0; a negative stock takes the newest receipt's price.
double FIFOAr(int termekId, bool netto, const QDate& datum = QDate());
// Moving average: every movement replayed in date order (on one day
// incoming rows first), issues valued at the current average.
double CsusztatottAtlagar(int termekId, bool netto, const QDate& datum = QDate());
// The moving averages of every product the condition on "termekid" ("=5",
// "in (select ...)") takes, in one ordered read: the function gets each
// product's id and final average, in product order.
void CsusztatottAtlagok(const QString& termekFeltetel, bool netto, const QDate& datum,
                        const std::function<void(int termekId, double atlag)>& eredmeny);
// The moving average's running state of one product, fed one movement at a
// time in date order. Receipts ("+"), assemblies adding stock and
// dismantlings taking stock ("Y" with a negative change) enter at their own
// price, every other change at the current average; a stock driven below
// zero starts again from zero and keeps the last average.
struct TCsusztatottAtlag {
  double Mennyiseg = 0;
  double Ertek = 0;
  double Atlag = 0;
  void Mozgas(const QString& fejTipus, double valtozas, double ar);
};
// Weighted average of the receipts' line totals ("NETTO" or "BRUTTO") over
// their quantity; not rounded.
double SulyozottAtlagar(int termekId, const QString& oszlop, const QDate& datum = QDate());

// Batched forms for many products at once (a document's lines): each
// product of the list gets what its single form gives, read by one
// statement for the whole list. A product whose single form gives 0 (id 0,
// no receipt, no stock) may be missing from the answer: value() gives 0.
struct TBeszerzesiAr {
  double Netto = 0;
  double Brutto = 0;
};
QHash<int, TBeszerzesiAr> UtolsoBeszerzesiArak(const QList<int>& termekIdk, const QDate& datum = QDate());
QHash<int, double> FIFOArak(const QList<int>& termekIdk, bool netto, const QDate& datum = QDate());
QHash<int, double> CsusztatottAtlagarak(const QList<int>& termekIdk, bool netto, const QDate& datum = QDate());
QHash<int, double> SulyozottAtlagarak(const QList<int>& termekIdk, const QString& oszlop, const QDate& datum = QDate());
