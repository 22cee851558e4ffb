#pragma once
// The system's own text file for accountants: for every invoice of the
// period a FEJ line, a PARTNER line when its partner record exists and a
// TÉTEL line per item; fields after "|", in code page 1250 with CR LF.
#include <QString>

#include "finance/feladasidoszak.h"

// False after the message of the failure; a period without invoices writes
// no file.
bool FeladasCSV(const TFeladasIdoszak& idoszak, const QString& fajl);
