#pragma once
// "Gyártási bizonylatok listája": the production register's list,
// landscape, each document on two lines: the product with its quantity,
// then its kind, warehouse, unit price and amounts by the options; the
// register's totals, the quantity only when every document shares a unit.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TGyartasnyilvForm;

class TGyartaslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TGyartaslistanyomtForm(TGyartasnyilvForm* nyilvantartas, QWidget* parent = nullptr);

  QCheckBox* CBTipus;
  QCheckBox* CBArak;
  // Hidden, neither read nor written, while the register hides its
  // warehouse column.
  QCheckBox* CBRaktar;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TGyartasnyilvForm* m_nyilvantartas;
};
