#pragma once
// The petty-cash book's writers and checks: one entry saved, deleted or
// moved within its day, the numbering repaired, the listed rows' balances
// and daily marks, and the closing. Each writer is one unit of work under
// the locks of the book's years, reads the closing date under them and
// leaves the message to show (after everything was rolled back) in hiba.
#include <QDate>
#include <QString>

#include "platform/db/adatbazis.h"

class Lekerdezes;

// The company setting "Házipénztár elotag".
QString HazipenztarElotag();
// The shown voucher number of a row of the alias ("hp." or empty): the
// prefix (one bound placeholder), the year, "-" and six digits.
QString CalcSorszamSQL(const QString& alias = QString());
QString CalcSorszamSzoveg(const QString& elotag, const QDate& datum, int sorszam);

// One cash entry as the entry window saves it.
struct THazipenztarTetel {
  int ID = 0;  // 0: new entry
  QString Devizanem;
  QDate Datum;
  bool Bevetel = true;
  double Osszeg = 0;  // as typed; cash-rounded into BEVETEL/KIADAS for forint
  QString UgyfelNev;
  int UgyfelID = 0;
  QString Bizonylatszam, Jogcim, Szoveg;
  int Melleklet = 0;
  // A modified row as it was read.
  QDate RegiDatum;
  int RegiSorszam = 0;
  int Buildno = 0;
};

// Why a settlement row (SZAMLAID above 0) is not changed or deleted here:
// a receipt sale's settlement, or any other invoice's.
QString HazipenztarKiegyenlitesHiba(const QString& szamlaTipus, int szamlaId, bool torles,
                                    const QString& kapcsolat = MainConnection);

// The stored amount: cash-rounded in a forint book.
double HazipenztarTaroltOsszeg(const QString& devizanem, double osszeg);
// Saves the entry with its number and the shift of the book; the saved id,
// or 0 with the message.
int HazipenztarTetelMentes(const THazipenztarTetel& t, QString& hiba, const QString& kapcsolat = MainConnection);
// Deletes an ordinary entry still holding the listed BUILDNO and closes its
// gap; false with the message. zarvaVolt tells that the refusal came from
// the closing date.
bool HazipenztarTetelTorles(int id, int buildno, QString& hiba, bool& zarvaVolt,
                            const QString& kapcsolat = MainConnection);
// Swaps the row's number with its neighbour's of the same day (one earlier
// or later), both rows unchanged since they were listed (buildno); false
// with the message.
bool HazipenztarNaponBeluliAtrendezes(int id, int buildno, bool korabbra, QString& hiba,
                                      const QString& kapcsolat = MainConnection);

// Renumbers the open part of the currency's book 1..n per year in date
// order, rows after the closing date only, under the locks of their years;
// false when it failed (nothing changed).
bool PenztarUjrasorszamozas(const QString& devizanem, const QString& kapcsolat = MainConnection);

// Closes the book up to the date (a null date reopens it); false with the
// message. Refused when the balance turned negative (to hundredths) or a
// day closed above the daily limit in the period after the old closing.
bool HazipenztarZaras(const QString& devizanem, const QDate& datum, QString& hiba,
                      const QString& kapcsolat = MainConnection);
