#pragma once
// Settlement of invoices: an invoice's paid amount (KIEGYENLITVE) and date of
// full settlement (KIEGYENLITES) always follow from its money movements
// (PENZMOZGASOK rows tied by SZAMLATIPUS and SZAMLAID), and an invoice issued
// or recorded already paid gets its settlement movement automatically.
//
// Every writer of settlements locks the invoices it settles (SzamlakZarolasa)
// at the start of its unit of work, before it writes a movement, and
// recomputes them after its rows are written: a second writer waits for the
// first one's commit and then counts its rows too.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include "platform/db/adatbazis.h"

class Lekerdezes;

// Locks the outgoing ("K", SZAMLA) or incoming (any other kind,
// BEJOVOSZAMLA) invoices of the ids for update, in id order, until the
// caller's transaction ends; the number of them that exist.
int SzamlakZarolasa(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk);
// Locks them the same way; the currency of each one that exists, by id, as
// read under the lock.
QHash<int, QString> SzamlakDevizanemeZarolva(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk);
// Forint invoices ("FT" or "HUF", any case) are settled in whole forints and
// cash-rounded through the petty-cash book.
bool ForintDevizanem(const QString& devizanem);
// A settlement in the currency may be booked to an invoice of the other:
// the same code in any case, or two forint codes ("FT", "HUF").
bool AzonosDevizanem(const QString& a, const QString& b);

// Recomputes the paid amount and settlement date of the outgoing ("K",
// SZAMLA: income minus expense) or incoming (any other kind, BEJOVOSZAMLA:
// expense minus income) invoice, every invoice of the kind for id 0; one
// invoice is locked first (SzamlakZarolasa). A fully paid invoice's date is
// its latest movement's date (its own date without movements); any other,
// overpaid ones included, is open. With the own-transaction flag the work is
// one transaction of its own (a savepoint inside the caller's); without it a
// failure leaves the rollback to the caller. False on failure.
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

// What an automatic settlement did.
struct TKiegyenlitesEredmeny {
  bool Rendben = false;  // done: the movement written (none for 0) and the invoice recomputed
  int MozgasID = 0;      // the movement written; 0 when none
  QString Elutasitas;    // the refusal (a closed petty-cash period, a currency changed meanwhile), shown after the
                         // caller's transaction
};

// Settles an invoice as one unit of work: a savepoint of the caller's
// transaction (a refusal or a failure leaves that transaction usable) or a
// transaction of its own. The invoice is locked first (a missing one fails;
// one whose currency is set and differs from the settlement's is refused);
// for petty cash the year of the date is locked and the book's closing date
// read under that lock: a date on or before it is refused with its message,
// nothing written. A positive amount of an outgoing invoice, or a negative
// one of an incoming invoice, is income; a petty-cash movement gets the next
// voucher number of its date and the later vouchers of its year move up. An
// amount of 0 writes no movement. Then the invoice's paid amount and date are
// recomputed. Shows nothing: the caller shows the refusal after its
// transaction.
TKiegyenlitesEredmeny AutomatikusKiegyenlites(const TAutomatikusKiegyenlites& k,
                                              const QString& kapcsolat = MainConnection);
// The settlement as a step after a document's commit, in a transaction of
// its own on the company connection: a refusal is shown once that is over
// and counts as done. False when it failed.
bool AutomatikusKiegyenlitesMentesUtan(const TAutomatikusKiegyenlites& k);
// Settles invoices of one kind (a storno and the invoice it cancels) as one
// unit of work, each as AutomatikusKiegyenlites does, all or none: they are
// locked first, in id order, and settled only while none of them has a
// movement or a paid amount, as read under those locks; otherwise nothing
// is written and the refusal says so.
TKiegyenlitesEredmeny KiegyenletlenSzamlakKiegyenlitese(const QList<TAutomatikusKiegyenlites>& tetelek,
                                                       const QString& kapcsolat = MainConnection);
// The same as a step after a document's commit, as
// AutomatikusKiegyenlitesMentesUtan.
bool KiegyenletlenSzamlakKiegyenliteseMentesUtan(const QList<TAutomatikusKiegyenlites>& tetelek);

// Removes the settlements of the invoice inside the caller's transaction:
// the invoice is locked, then the years of its petty-cash vouchers
// (ascending per currency), and the closing dates are read under those
// locks. A voucher in a closed period refuses: false, nothing removed. The
// gaps the removed vouchers leave close, highest number first. The invoice
// itself is not recomputed. A failure throws.
bool SzamlaKiegyenlitesekTorlese(Lekerdezes& q, const QString& szamlaTipus, int szamlaId);

// One settlement of an outgoing invoice through the bank: a positive amount
// of the invoice's currency is income.
struct TBankiKiegyenlites {
  int SzamlaID = 0;
  QDate Datum;
  double Osszeg = 0;
};
// The bank movements of the settlements in one statement, each with its
// invoice's number, currency and partner, the text and the attachment
// count, as AutomatikusKiegyenlites writes one (amounts of 0 left out), then
// the invoices recomputed. The caller locked the invoices and checked them
// under the lock (SzamlakDevizanemeZarolva): a settlement whose invoice is
// gone fails the whole. On q's connection, inside the caller's transaction;
// a failure throws.
void KimenoSzamlakBankiKiegyenlitese(Lekerdezes& q, const QList<TBankiKiegyenlites>& tetelek, const QString& szoveg,
                                     int melleklet);

// The invoices of both kinds (outgoing and incoming) whose paid amount
// differs from the sum of their movements, as the recomputation below finds
// them; reads only, in the caller's transaction when one is open.
int KiegyenlitesElteresek(const QString& kapcsolat);
// Recomputes every invoice whose paid amount differs from the sum of its
// movements (data written before the invoices were locked), each one
// recorded in KIEGYENLITESJAVITAS with its old and new paid amount and the
// time; the number of invoices repaired, -1 when it failed. One
// transaction.
int KiegyenlitesElteresekJavitasa(const QString& kapcsolat);
