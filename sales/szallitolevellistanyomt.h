#pragma once
// "Szállítólevél lista nyomtatása": the delivery-note register's list,
// landscape, with its totals: one line in the list's one currency, or one
// line per currency.
#include "common/listanyomtkeret.h"

class TSzallitolevelnyilvForm;

class TSzallitolevellistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TSzallitolevellistanyomtForm(TSzallitolevelnyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TSzallitolevelnyilvForm* m_szallitolevelek;
};
