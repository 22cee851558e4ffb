#pragma once
// "Árajánlat-tételek lista nyomtatása": the quote item list, landscape, a
// line per quote line with its comment, its home-currency line and its
// partner as chosen; the sums per currency, the home-currency totals and
// the quantity of a list of one unit.
#include "common/teteleslistakeret.h"

class TAjanlatteteleslistaForm;

class TAjanlatteteleslistanyomtForm : public TTeteleslistanyomtKeret {
  Q_OBJECT
 public:
  explicit TAjanlatteteleslistanyomtForm(TAjanlatteteleslistaForm* lista, QWidget* parent = nullptr);

 protected:
  QList<TListaOszlop> Oszlopok() const override;
};
