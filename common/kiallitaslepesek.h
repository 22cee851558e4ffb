#pragma once
// Steps of the issuing windows' saves that several document kinds share.
#include <functional>

class Lekerdezes;
class QString;

// The preparation of the working copy as one unit on the company
// connection; a failure is rolled back and shown.
bool KiallitasMentesElokeszites(const std::function<void(Lekerdezes&)>& elokeszites);

// Inside an attempt: the working header's partner, when it has one, still
// there and locked for key share; else the save is refused (TMentesElutasitas)
// naming the control mezo.
void KiallitasPartnerMegvan(Lekerdezes& q, const QString& fejTabla, int mezo);

// Inside an attempt on an edited document: its stored header row (tabla,
// id) locked and unchanged since the working header fejTabla was loaded;
// the working header then takes the id and the stored BUILDNO + 1. A row
// that a concurrent save wrote anew is found by a second look. Gone or
// changed, the save is refused (TMentesElutasitas): ezt ("Ezt a
// munkalapot") + " egy másik felhasználó kitörölte" / "módosította" +
// ", így a mentés nem lehetséges!".
void KiallitasModositasZarolas(Lekerdezes& q, const QString& tabla, int id, const QString& fejTabla,
                               const QString& ezt);
