#pragma once
// The rules that decide whether an invoice may still be cancelled or
// corrected.
#include <QString>

// True when the invoice of the number may be cancelled (action "S") or
// corrected ("H"). A cancelling invoice may be neither, a correcting one may
// not be corrected, a cancelled one may be neither again, and an invoice
// with a correcting invoice that is not itself cancelled may be neither.
// Each refusal shows its warning; an unknown number gives false silently.
bool SzamlaErvenytelenithetoEllenorzes(const QString& szamlaszam, const QString& muvelet);
