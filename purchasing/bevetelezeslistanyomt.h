#pragma once
// "Bevételezések lista nyomtatása": the goods-receipt register's list,
// landscape, with its totals in the home currency.
#include "common/listanyomtkeret.h"

class TBevetelezesnyilvForm;

class TBevetelezeslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TBevetelezeslistanyomtForm(TBevetelezesnyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TBevetelezesnyilvForm* m_nyilvantartas;
};
