#pragma once
// "Árajánlat-tételek lista nyomtatása": the quote item list, landscape, a
// line per quote line with its comment, its home-currency line and its
// partner as chosen; the sums per currency, the home-currency totals and
// the quantity of a list of one unit.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TAjanlatteteleslistaForm;

class TAjanlatteteleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TAjanlatteteleslistanyomtForm(TAjanlatteteleslistaForm* lista, QWidget* parent = nullptr);

  QCheckBox* CBPartner;
  QCheckBox* CBMegjegyzes;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  QList<TListaOszlop> oszlopok() const;
  TAjanlatteteleslistaForm* m_lista;
};
