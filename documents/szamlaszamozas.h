#pragma once
// Invoice numbers: the pad in use, the number an invoice gets from it, the
// pad's date rule, the automatic pad offer, and parking an unfinished
// invoice under a placeholder number.
#include <QString>

#include "documents/szamlakiallitallapot.h"
#include "platform/db/adatbazis.h"

struct TSzamlaFokusz;

// The pad in use: with a fixed pad the one of the loaded prefix (opening
// serial 1 when no pad has it any more), else the window's current pad, or
// the default (then the first) invoice pad.
struct TSzamlaTomb {
  QString Elotag;
  int NyitoSorszam = 1;
};
TSzamlaTomb HasznaltSzamlaTomb(const TSzamlaKiallitAllapot& allapot, const QString& kapcsolat = MainConnection);

// Numbers the working header: SZAMLAEV from the issue date; parking gives
// "FELRE-" and 7 random characters, serial 0, and the pad's prefix and year
// with "/" as HIVATKOZASISZAM; otherwise the pad's next serial. Inside the
// saving transaction the serial stays locked until it ends; outside one the
// number is only shown (another workstation may take it first).
void SzamlaszamBeallitas(const TSzamlaKiallitAllapot& allapot, bool felretesz,
                         const QString& kapcsolat = MainConnection);

// The pad's date rule without a message: empty when it holds, else the
// warning's text. The number and date of the working header (the
// invoice's unless named); a receipt sale's series holds receipt sales.
QString SzamlaElotagKeltHiba(const QString& kapcsolat = MainConnection, const QString& fejTabla = SzamlaFejMunkaTabla,
                             bool nyugta = false);
// The issue date is not earlier than the latest issued invoice of the
// number's series (the number up to its first "/"); otherwise the warning,
// false.
bool SzamlaElotagKeltVizsgalat(const QString& kapcsolat = MainConnection);

// Offers the pad bound to the supplier profile, the currency or the payment
// method of the working header (unless the pad is fixed while loading), then
// numbers.
void BizonylatTombFelajanlasMeghivasa(TSzamlaKiallitAllapot& allapot);

// "Félretesz": checks, prepares and stores the invoice as a parked one; a
// loaded parked invoice is replaced. True when parked (the window closes
// with OK; allapot.MentettID is the parked invoice); false keeps the window
// open with the field to focus in fokusz.
bool SzamlaFelretesz(TSzamlaKiallitAllapot& allapot, TSzamlaFokusz& fokusz);
