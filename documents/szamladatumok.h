#pragma once
// The invoice header's row access, dates, payment method and rate offer.
#include <QDate>
#include <QVariant>

#include "documents/szamlakiallitallapot.h"

// A column of the header row; null without a row.
QVariant SzamlaFejErtek(const QString& oszlop);
// Writes a column of the header row; the name must be a column of SZAMLA.
// False (nothing written) otherwise.
bool SzamlaFejIras(const QString& oszlop, const QVariant& ertek);

// Payment term in days of the payment method; 0 when unknown.
int FizmodEsedekessegNapok(int fizmodId);

// Due date (and fulfilment date) from the payment method's term, by
// TeljesitesDatumMod; nothing in storno and correction mode or without an
// issue date.
void SzamlaEsedekessegBeallitas(TSzamlaKiallitAllapot& allapot);

// The date fields left with a new value (a null date means the field was
// emptied). The value is written and the rules run. A date outside what the
// field accepts is refused with a message and changes nothing (false).
bool KeltValtozas(TSzamlaKiallitAllapot& allapot, const QDate& kelt);
bool TeljesitesValtozas(TSzamlaKiallitAllapot& allapot, const QDate& teljesites);
bool EsedekessegValtozas(TSzamlaKiallitAllapot& allapot, const QDate& esedekesseg);

// Payment method chosen: FIZMODKOD, the due date and the pad offer. An id
// found nowhere is refused with a message (false).
bool FizmodValtozas(TSzamlaKiallitAllapot& allapot, int fizmodId);

// The base currency: DEVIZANEM id 1, "HUF" when it cannot be read.
QString AlapDevizanem();
// The date the rate is offered for: TELJESITES when ArfolyamDatumMod
// contains "TELJESITES", else KELT.
QDate ArfolyamDatum(const TSzamlaKiallitAllapot& allapot);
// Offers the rate into Arfolyam by ArfolyamDatumMod, while the currency
// group is enabled: 1 for the base currency, else the stored rate (0 when
// none).
void ArfolyamErtekadasa(TSzamlaKiallitAllapot& allapot);
// Sets ArfolyamDatumMod ("KELT", "TELJESITES", "KELT-ELOTTI",
// "TELJESITES-ELOTTI") and offers the rate; another word is refused.
bool ArfolyamDatumModBeallitas(TSzamlaKiallitAllapot& allapot, const QString& mod);
// The rate field is usable: a foreign currency while the currency group is
// enabled.
bool ArfolyamMezoEngedelyezett(const TSzamlaKiallitAllapot& allapot);
// A typed rate: negative or above 999999 is refused with a message; else
// Arfolyam takes it. True when the rate-recording step should follow
// (the user may record rates, the field was 0 on entering, the value
// changed and the rule's date is not after today).
bool ArfolyamBeiras(TSzamlaKiallitAllapot& allapot, double arfolyam, bool* rogzitesKell = nullptr);
// Before recording a rate: the rule's date, or false with "Az árfolyamtörzsben
// jővőbeli dátumra nem rögzíthető árfolyam!" when it is after today.
bool ArfolyamRogzitesDatum(const TSzamlaKiallitAllapot& allapot, QDate& datum);

// The issue-date field may be edited: no tax-authority user is set up
// ("NAVONLINE-USER") and "Számla kelte állítható" is "1".
bool SzamlaKeltSzerkesztheto();
