#pragma once
// Settlement of invoices: an invoice's paid amount (KIEGYENLITVE) and date of
// full settlement (KIEGYENLITES) always follow from its money movements
// (PENZMOZGASOK rows tied by SZAMLATIPUS and SZAMLAID), and an invoice issued
// or recorded already paid gets its settlement movement automatically.
#include <QDate>
#include <QList>
#include <QString>

#include "platform/db/adatbazis.h"

class Lekerdezes;

// Recomputes the paid amount and settlement date of the outgoing ("K",
// SZAMLA: income minus expense) or incoming (any other kind, BEJOVOSZAMLA:
// expense minus income) invoice, every invoice of the kind for id 0. A fully
// paid invoice's date is its latest movement's date (its own date without
// movements); any other, overpaid ones included, is open. With the
// own-transaction flag the work is one transaction of its own (a savepoint
// inside the caller's); without it a failure leaves the rollback to the
// caller. False on failure.
bool SzamlaKiegyenlitesFrissites(const QString& kapcsolat, const QString& szamlaTipus, int szamlaId,
                                 bool sajatTranzakcio);

struct TAutomatikusKiegyenlites {
  QString PVagyB;  // "P" petty cash, "B" bank
  QString Devizanem;
  QString Bizonylatszam;
  int SzamlaID = 0;
  QString SzamlaTipus;  // "K" outgoing, "B" incoming invoice
  int Melleklet = 0;
  QString UgyfelNev;
  int UgyfelID = 0;
  QString Szoveg;
  QString Jogcim;  // blank: "kp. bevét" or "kp. kivét" in the petty-cash book
  QDate Datum;
  double KerekitesElottiOsszeg = 0;
  double Osszeg = 0;
};

// Records the settlement movement of an invoice and returns its id; 0 when
// nothing was recorded: an amount of 0, a petty-cash date on or before the
// book's closing date (with a warning), or a failure. A positive amount of
// an outgoing invoice, or a negative one of an incoming invoice, is income.
// A petty-cash movement gets the next voucher number of its date and the
// later vouchers of its year move up. The number, the row and the shift are
// one unit: a savepoint of the caller's transaction (so a refusal leaves
// that transaction usable) or a transaction of its own. The invoice itself
// is not touched: recompute it with SzamlaKiegyenlitesFrissites.
int AutomatikusKiegyenlites(const TAutomatikusKiegyenlites& k, const QString& kapcsolat = MainConnection);

// One settlement of an outgoing invoice through the bank: a positive amount
// of the invoice's currency is income.
struct TBankiKiegyenlites {
  int SzamlaID = 0;
  QDate Datum;
  double Osszeg = 0;
};
// The bank movements of the settlements in one statement, each with its
// invoice's number, currency and partner, the text and the attachment
// count, as AutomatikusKiegyenlites writes one (amounts of 0 left out); then
// those invoices' paid amounts and settlement dates recomputed. On q's
// connection, inside the caller's transaction; a failure throws.
void KimenoSzamlakBankiKiegyenlitese(Lekerdezes& q, const QList<TBankiKiegyenlites>& tetelek, const QString& szoveg,
                                     int melleklet);
