#pragma once
// "Számlák lista nyomtatása": the invoice register's list as a landscape
// list with the home-currency line and the state remark of each row, the
// per-currency subtotals and the grand total in the home currency.
#include "common/listanyomtkeret.h"

class TSzamlanyilvForm;

class TSzamlalistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TSzamlalistanyomtForm(TSzamlanyilvForm* nyilvantartas, QWidget* parent = nullptr);

  QCheckBox* CBSzamlaallapot;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TSzamlanyilvForm* m_szamlak;
};

// The register's "Lista nyomt." (F9).
void SzamlaListaNyomtatasBekotes(TSzamlanyilvForm* nyilvantartas);
