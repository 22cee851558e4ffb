#pragma once
// "Átadások lista nyomtatása": the transfer register's list, landscape,
// with the register's home totals under the amounts.
#include "common/listanyomtkeret.h"

class TAtadasnyilvForm;

class TAtadaslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TAtadaslistanyomtForm(TAtadasnyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TAtadasnyilvForm* m_nyilvantartas;
};
