#pragma once
// "Díjbekérő lista nyomtatása": the payment-request register's list,
// landscape, with its totals: one line in the list's one currency, or one
// line per currency.
#include "common/listanyomtkeret.h"

class TDijbekeronyilvForm;

class TDijbekerolistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TDijbekerolistanyomtForm(TDijbekeronyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TDijbekeronyilvForm* m_dijbekerok;
};
