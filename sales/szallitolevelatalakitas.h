#pragma once
// Documents made from delivery notes in their register: an invoice from the
// note under the cursor or from several notes, and a completion certificate
// from the note under the cursor.
#include <QList>

class TSzallitolevelnyilvForm;

// The invoice window on the note under the cursor; on OK the list is
// rebuilt on the same note.
void SzallitobolSzamla(TSzallitolevelnyilvForm& nyilv);
// One invoice from the notes (ids in list order): the picked ones
// (kijeloles) or the whole list. Refused when their stock handling or
// currency differs; asked when their partners differ or some were invoiced.
// A one-row list acts as the single note. True when the invoice was saved.
bool TobbSzallitobolSzamla(TSzallitolevelnyilvForm& nyilv, const QList<int>& azonositok, bool kijeloles);
// The completion-certificate window on the note under the cursor.
void SzallitobolTeljIgazolas(TSzallitolevelnyilvForm& nyilv);
