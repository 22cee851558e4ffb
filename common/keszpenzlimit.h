#pragma once
// The Hungarian limit on cash payments between businesses: 1.5 million in
// the base currency per partner and calendar month, in force from 2013.
#include <QDate>
#include <QString>
#include <QtGlobal>

class Lekerdezes;

inline constexpr double KeszpenzLimit = 1500000;

// True when a cash document keeps within the limit or the limit does not
// apply: dated before 2013, the workstation's switch "Készpénzfizetés limit
// figyelése" off, or a buyer on the open address rows who is a private
// person (tax number "-") or has an EU tax number. The document's gross (net
// and VAT rounded to the decimals; cash-rounded in the base currency, else at
// the exchange rate) is added to the partner's cash invoices of the month
// (parked invoices and receipt sales aside) when the partner id is above 0.
bool KeszpenzLimitEllenorzes(const Lekerdezes* cimbontas, int ugyfelId, quint8 vegTizedes, const QDate& datum,
                             double netto, double afa, const QString& devizanem, double arfolyam);
