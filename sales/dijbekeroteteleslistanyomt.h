#pragma once
// "Díjbekérő-tételek lista nyomtatása" and its twin of the completion
// certificates: the kind's item list, landscape, a line per document line
// with its comment, its home-currency line and its partner as chosen; the
// sums per currency, the home-currency grand total and the quantity of a
// list of one unit.
#include "common/teteleslistakeret.h"

class TSzolgTeteleslistaForm;

class TSzolgTeteleslistanyomtForm : public TTeteleslistanyomtKeret {
  Q_OBJECT
 public:
  TSzolgTeteleslistanyomtForm(const TTeteleslistanyomtBeallitas& beallitas, TSzolgTeteleslistaForm* lista,
                              QWidget* parent = nullptr);

 protected:
  QList<TListaOszlop> Oszlopok() const override;

 private:
  QString m_keltFelirat;
};
