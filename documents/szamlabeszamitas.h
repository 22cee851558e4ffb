#pragma once
// Offsetting earlier invoices (advance invoices) on the invoice being issued:
// their lines appended negated to the working tables and their numbers named
// in the upper comment.
#include <QString>

#include "documents/szamlakiallitallapot.h"

class TSzamlaKiallitForm;
struct TSzamlaTallozasKeres;

// The offset note from BeszamitottSzamlak ("|A1|A2|") in the invoice's
// languages: "Előzmény számla: A1, A2"; empty without offset invoices.
QString GenerateElolegszamlaMegjegyzes(const TSzamlaKiallitAllapot& allapot);
// The same note of any document from its offset numbers and languages.
QString ElolegszamlaMegjegyzes(const QString& beszamitottSzamlak, int elsoNyelv, int masodikNyelv);

// Offsets the stored invoice into the working tables: its number joins
// BeszamitottSzamlak, the upper comment becomes the offset note unless the
// user wrote an own one, and its lines (with their product-fee rows) are
// appended negated. False when the invoice is not there, or is already
// offset on this invoice (refused with a warning); nothing changes then.
bool SzamlaBeszamitasa(TSzamlaKiallitAllapot& allapot, int szamlaId);

// Mode 1: the loaded advance invoice names itself in the offset note, which
// becomes the upper comment.
void BeszamitasBetoltese(TSzamlaKiallitAllapot& allapot, const QString& szamlaszam);

// What the picker is told: the customer, the currency, the issue date, the
// kind "G" and the decimals of the working header.
TSzamlaTallozasKeres BeszamitasKeres();

// Connects the window's offset action: disabled ("Hamarosan") while no
// invoice picker is installed.
void BeszamitasBekotes(TSzamlaKiallitForm& ablak);
