#pragma once
// "Díjbekérő lista nyomtatása": the payment-request register's list.
#include "sales/szolglistanyomt.h"

class TDijbekeronyilvForm;

class TDijbekerolistanyomtForm : public TSzolgListanyomtKeret {
  Q_OBJECT
 public:
  explicit TDijbekerolistanyomtForm(TDijbekeronyilvForm* nyilvantartas, QWidget* parent = nullptr);
};
