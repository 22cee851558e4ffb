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
