#pragma once
// "Lejáró szavatosságú termékek": the open expiry list on A4 portrait,
// product, expiry date, quantity, unit and (with several warehouses) the
// warehouse, the quantity totalled when every row has one unit; optionally
// the codes, LOT id and shelf on a second line.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TSzavatossaglistaForm;

class TSzavatossaglistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TSzavatossaglistanyomtForm(TSzavatossaglistaForm* lista, QWidget* parent = nullptr);

  QCheckBox* CBKodCikkszam;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TSzavatossaglistaForm* m_lista;
  bool m_polchely = false;
};
