#pragma once
// "Bejövő számlák lista nyomtatása": the incoming-invoice register's list,
// landscape, with the partner's bank account when asked, the home-currency
// line of foreign-currency rows, the per-currency totals and the grand
// total in the home currency.
#include "common/listanyomtkeret.h"

class TBejovoSzamlanyilvForm;

class TBejovoSzamlalistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TBejovoSzamlalistanyomtForm(TBejovoSzamlanyilvForm* nyilvantartas, QWidget* parent = nullptr);

  QCheckBox* CBBankszamlaszam;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;
};
