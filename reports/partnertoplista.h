#pragma once
// "Partnerforgalom kimutatás": partners ranked by the turnover of one
// source, with their open balance while the sums come from the headers.
#include "reports/toplista.h"

class TPartnertoplistaForm : public TToplistaKeret {
  Q_OBJECT
 public:
  explicit TPartnertoplistaForm(const QString& forras, QWidget* parent = nullptr);
};

void PartnerTopListaMeghivasa(const QString& forras);
