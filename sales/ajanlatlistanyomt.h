#pragma once
// "Árajánlat lista nyomtatása": the quote register's list.
#include "sales/szolglistanyomt.h"

class TAjanlatnyilvForm;

class TAjanlatlistanyomtForm : public TSzolgListanyomtKeret {
  Q_OBJECT
 public:
  explicit TAjanlatlistanyomtForm(TAjanlatnyilvForm* nyilvantartas, QWidget* parent = nullptr);
};
