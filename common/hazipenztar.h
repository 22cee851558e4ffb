#pragma once
// The petty-cash book's rules that every writer of petty-cash rows keeps:
// the closing date, the daily maximum, the balance, and voucher numbers that
// run 1, 2, 3, ... without gaps per currency and calendar year, in date
// order (PENZMOZGASOK rows with PVAGYB 'P').
//
// The numbering procedures lock the currency's year until the caller's
// transaction ends: take the number, write the row and shift the others in
// one transaction, so two workstations never hand out the same voucher.
// Every year lock takes the whole book's lock shared first; the closing
// takes it alone (HazipenztarKonyvZarolasa), so every writer waits for a
// closing in progress, whichever year it writes into.
#include <QDate>
#include <QString>

#include "platform/db/adatbazis.h"

// The date up to which the currency's book is closed (that day included);
// a null date when it was never closed or the currency is unknown.
QDate HazipenztarZarasDatum(const QString& devizanem, const QString& kapcsolat = MainConnection);
// The largest allowed daily closing balance; 0 when none.
double HazipenztarMaxNapiZaro(const QString& devizanem);
// The opening balance plus the movements dated up to the end of the day; a
// null date counts every movement, a date before 30 December 1899 none.
double HazipenztarEgyenleg(const QString& devizanem, const QDate& datum);

// The voucher number of a new row of the date: one above the last row dated
// on or before it (latest date, then highest number), 1 when that row lies
// in an earlier year or there is none. Shifts nothing.
int HazipenztarKovetkezoSorszam(const QString& devizanem, const QDate& datum,
                                const QString& kapcsolat = MainConnection);
// The number a row gets when it is saved on the date: an edited row whose
// date did not change keeps its number; one moved to a later date of the same
// year gets one less than the next number (it still holds a number before
// it); any other row gets the next number.
int HazipenztarMentendoSorszam(const QString& devizanem, const QDate& datum, bool modositas, const QDate& regiDatum,
                               int regiSorszam, const QString& kapcsolat = MainConnection);
// Makes room for a saved row so that the numbers stay gapless; the row
// (id) already holds the new number. A new row (modositas false) pushes the
// rows of its year from its number up by one; an edited row moved to
// another year closes its gap in the old year and opens its place in the
// new one; one moved within the year shifts the rows between its old and new
// number. Every shifted row's BUILDNO is raised. False when a statement
// failed (the ones already run stay, inside the caller's transaction).
bool HazipenztarSorszamokAtrendezese(bool modositas, const QString& devizanem, int sorId, const QDate& regiDatum,
                                     const QDate& ujDatum, int regiSorszam, int ujSorszam,
                                     const QString& kapcsolat = MainConnection);
// Locks the currency's whole book alone until the caller's transaction
// ends: taken first by the closing, before any year.
void HazipenztarKonyvZarolasa(const QString& devizanem, const QString& kapcsolat = MainConnection);
// Locks the voucher numbers of the currency's years from the first to the
// last (ascending, as every writer takes them) until the caller's
// transaction ends; the closing date read afterwards is final for them.
void HazipenztarEvekZarolasa(const QString& devizanem, int elsoEv, int utolsoEv,
                             const QString& kapcsolat = MainConnection);
// Closes the gap a deleted row left in its year; false on failure.
bool HazipenztarSorszamokTorlesUtan(const QString& devizanem, int toroltSorszam, const QDate& datum,
                                    const QString& kapcsolat = MainConnection);
