#pragma once
// "Tételforgalom kimutatás": products ranked by the quantity and value sold,
// ordered or bought, with the quantity total while every row has one unit.
#include "reports/toplista.h"

class TTermektoplistaForm : public TToplistaKeret {
  Q_OBJECT
 public:
  explicit TTermektoplistaForm(const QString& forras, QWidget* parent = nullptr);
};

void TermekTopListaMeghivasa(const QString& forras);
