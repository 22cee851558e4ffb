#pragma once
// "Vevői megrendelés-tételek lista nyomtatása": the customer-order item
// list, landscape, a line per order line with its order's filing number,
// its comment and its partner as chosen; the sums per currency ("Összesen
// (HUF):" with one) and the quantity of a list of one unit.
#include "common/teteleslistakeret.h"

class TMegrendelesteteleslistaForm;

class TMegrendelesteteleslistanyomtForm : public TTeteleslistanyomtKeret {
  Q_OBJECT
 public:
  explicit TMegrendelesteteleslistanyomtForm(TMegrendelesteteleslistaForm* lista, QWidget* parent = nullptr);

  QCheckBox* CBIktatoszam;

 protected:
  QList<TListaOszlop> Oszlopok() const override;
  QString EgyDevizasOsszesenCim(const QString& devizanem) const override;
};
