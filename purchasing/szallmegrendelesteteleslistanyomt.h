#pragma once
// "Szállítói megrendelés-tételek lista nyomtatása": the supplier-order item
// list, landscape, with the partner, comment and filing number by option,
// and the totals of its one currency or one line per currency.
#include "common/listanyomtkeret.h"

class TSzallMegrendelesteteleslistaForm;

class TSzallMegrendelesteteleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TSzallMegrendelesteteleslistanyomtForm(TSzallMegrendelesteteleslistaForm* lista, QWidget* parent = nullptr);

  QCheckBox *CBPartner, *CBMegjegyzes, *CBIktatoszam;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TSzallMegrendelesteteleslistaForm* m_lista;
};
