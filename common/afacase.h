#pragma once
// The tax authority's VAT case ids of the exemption codes.
#include <QString>

// The VAT case id of a code ("AAM", "TAM", "EUA", "ATK", ...), trimmed and
// compared in upper case; 0 for an empty or unknown code.
int AfaCaseReasonIDKodbol(const QString& kod);
