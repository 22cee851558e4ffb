#pragma once
// "Nyugtás eladások listája": the receipt register's list, portrait, with
// the register's totals in the home currency on one line.
#include "common/listanyomtkeret.h"

class TNyugtanyilvForm;

class TNyugtalistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TNyugtalistanyomtForm(TNyugtanyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TNyugtanyilvForm* m_nyugtak;
};
