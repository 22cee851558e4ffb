#pragma once
// "Teljesítési igazolások lista nyomtatása": the completion-certificate
// register's list.
#include "sales/szolglistanyomt.h"

class TTignyilvForm;

class TTiglistanyomtForm : public TSzolgListanyomtKeret {
  Q_OBJECT
 public:
  explicit TTiglistanyomtForm(TTignyilvForm* nyilvantartas, QWidget* parent = nullptr);
};
