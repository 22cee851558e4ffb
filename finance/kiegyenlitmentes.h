#pragma once
// Saving and deleting one settlement of an invoice: the money movement, its
// petty-cash voucher number with the shift of the book's later vouchers,
// the invoice's number and partner copied in, and the invoice's paid amount
// recomputed, all in one unit of work under the book's lock.
#include <QDate>
#include <QString>
#include <functional>

#include "common/kiegyenlites.h"
#include "platform/db/adatbazis.h"

class Lekerdezes;

// Ends a unit of work with a refusal: everything is rolled back and the
// message, left in hiba, is shown afterwards.
[[noreturn]] void MentesElutasitas(QString& hiba, const QString& uzenet);
// Runs the work as one unit of work (EgysegkentFut); a failure without a
// refusal of its own leaves the default message. False on failure.
bool MentesEgysegben(const QString& kapcsolat, QString& hiba, const QString& alapHiba,
                     const std::function<void(Lekerdezes&)>& munka);
// Writes one money movement with the columns' values: a new one (id 0) is
// inserted and its id returned; an existing one is updated, its build
// counter raised, only while it still holds the build counter read: its id,
// or 0 when no row matched.
int PenzmozgasIras(Lekerdezes& q, int id, int buildno, const QStringList& oszlopok, const QVariantList& ertekek);

struct TKiegyenlitesAdatok {
  int ID = 0;              // 0: new settlement
  QString Irany;           // "K" outgoing, "B" incoming invoice
  int SzamlaID = 0;
  QString Devizanem;
  QDate Datum;
  double Osszeg = 0;       // signed: positive pays the invoice
  QString Szoveg;
  bool Hazipenztar = false;
  // An edited row as it was read.
  QDate RegiDatum;
  int RegiSorszam = 0;
  bool RegiHazipenztar = false;
  int Buildno = 0;
};

// The amount stored in BEVETEL or KIADAS: |amount|, cash-rounded for a forint
// petty-cash settlement.
double KiegyenlitesTaroltOsszeg(const TKiegyenlitesAdatok& a);
// The refusal of a date against the petty-cash closing date (inclusive; a
// null date when never closed); empty when allowed.
QString KiegyenlitesZarasHiba(const TKiegyenlitesAdatok& a, const QDate& zaras);

// Saves the settlement; the saved id, or 0 with the message to show (after
// everything was rolled back).
int KiegyenlitesMentes(const TKiegyenlitesAdatok& a, QString& hiba, const QString& kapcsolat = MainConnection);
// Deletes the settlement of the invoice kind ("K" or "B") while it still
// holds the listed BUILDNO; false with the message to show.
bool KiegyenlitesTorles(int id, int buildno, const QString& irany, QString& hiba,
                        const QString& kapcsolat = MainConnection);
