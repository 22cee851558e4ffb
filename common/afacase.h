#pragma once
// The tax authority's VAT case ids of the exemption codes.
#include <QString>
#include <vector>

// The VAT case id of a code ("AAM", "TAM", "EUA", "ATK", ...), trimmed and
// compared in upper case; 0 for an empty or unknown code.
int AfaCaseReasonIDKodbol(const QString& kod);

struct TAfaCaseValasztas {
  int ID;
  QString Felirat;
};

// The choices of an exemption-reason box in offered order: "<Nincs megadva>"
// (id 0), then the captions without their code, except the domestic reverse
// charge (13) and the 3/B annex case (19), which keep their full caption.
const std::vector<TAfaCaseValasztas>& AfaCaseValasztek();
