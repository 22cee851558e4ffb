#pragma once
// The rules that decide whether an invoice may still be cancelled or
// corrected.
#include <QString>

#include "platform/db/adatbazis.h"

class Lekerdezes;

// True when the invoice of the number may be cancelled (action "S") or
// corrected ("H"). A cancelling invoice may be neither, a correcting one may
// not be corrected, a cancelled one may be neither again, an invoice
// with a correcting invoice that is not itself cancelled may be neither,
// nor one that another stored document offsets (asked under the invoice's
// lock for update, the answer holds until the commit).
// A refusal's warning goes into tiltas (empty for an unknown number, which
// is refused silently); nothing is shown, so a save may ask it under its
// locks.
bool SzamlaErvenytelenitheto(const QString& szamlaszam, const QString& muvelet, QString& tiltas,
                             const QString& kapcsolat = MainConnection);
// The same, showing the refusal's warning.
bool SzamlaErvenytelenithetoEllenorzes(const QString& szamlaszam, const QString& muvelet);

// Inside the attempt of a save that offsets the invoices ("|number|number|"),
// under their key-share lock as its sources (which the lock of a storno or
// correction of one of them waits for, and makes wait): one cancelled, or
// corrected by an invoice not itself cancelled, refuses the save
// (TMentesElutasitas).
void BeszamitottSzamlakErvenyessege(Lekerdezes& q, const QString& szamok);

// SQL: the invoice whose number the column holds has been cancelled (a
// storno invoice refers to it). A source's mark of such an invoice may be
// overwritten (TKiallitasForras::JelolesFeloldva).
QString SztornozottSzamlaFeltetel(const QString& oszlop);
