#pragma once
// Document numbers and the next serials and ids of documents.
//
// KovetkezoSorszam and KovetkezoBizonylatAzonosito lock their series until
// the caller's transaction ends: call them inside the transaction that saves
// the document, so two workstations never get the same number. Outside a
// transaction they refuse. A new row's id comes from INSERT ... RETURNING.
#include <QString>

#include "platform/db/adatbazis.h"

class Lekerdezes;

// Locks the named series (letter case ignored) on the query's connection
// until its transaction ends, shared with other shared holders when asked;
// std::logic_error when no transaction is open.
void SorozatZarolas(Lekerdezes& q, const QString& sorozat, bool megosztott = false);

// The next serial of the series of the prefix and year: kind "SZALLITOLEVEL"
// counts delivery notes, "SZAMLA" invoices (kinds G and E), "NYUGTA"
// receipts (kind N); the start value when the series is empty.
int KovetkezoSorszam(const QString& fajta, int ev, const QString& elotag, int kezdoErtek,
                     const QString& kapcsolat = MainConnection);
// The serial to show: inside a transaction KovetkezoSorszam; outside one it
// is read in a unit of its own, waiting for the series no longer than a
// save would (a busy series offers the start value).
int KovetkezoSorszamFelajanlas(const QString& fajta, int ev, const QString& elotag, int kezdoErtek,
                               const QString& kapcsolat = MainConnection);
// Prefix + year + "/" + serial padded to five digits (SZ2024/00042).
QString BizonylatszamKepzes(int ev, int sorszam, const QString& elotag);
QString SorszamOtJegyre(int szam);
// The number pad's prefix of a document number: the part before the first
// "/" without its last four characters (the year).
QString BizonylatszamElotag(const QString& bizonylatszam);
// Highest id of the table plus one; for an empty table the setting
// "Kezdő sorszám (" + table + ")", 1 without it.
int KovetkezoBizonylatAzonosito(const QString& tabla, const QString& oszlop,
                                const QString& kapcsolat = MainConnection);
