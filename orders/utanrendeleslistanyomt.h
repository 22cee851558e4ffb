#pragma once
// "Utánrendelendő termékek listája" printed: the open reorder list on A4
// portrait, a line per row with its quantities and unit, a second line with
// the product code, article number and warehouse when asked for (always
// when the list is per warehouse), the quantity totals when every row has
// the same unit. Prices, supplier and currency are not printed.
#include "common/listanyomtkeret.h"

class TUtanrendeleslistaForm;

class TUtanrendeleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TUtanrendeleslistanyomtForm(TUtanrendeleslistaForm* lista, QWidget* parent = nullptr);

  QCheckBox* CBTermekkodEsCikkszam;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  // The warehouse column of the list is shown.
  bool raktarOszlop() const;
  // The code, article number and warehouse under the product's name, with
  // their heads under the column heads; the rule under the second line.
  void masodikSor(Riport& riport, const QList<TListaOszlop>& oszlopok) const;
  TUtanrendeleslistaForm* m_lista;
};
