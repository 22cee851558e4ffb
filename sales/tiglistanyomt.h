#pragma once
// "Teljesítési igazolások lista nyomtatása": the completion-certificate
// register's list, landscape, with its totals: one line in the list's one
// currency, or one line per currency.
#include "common/listanyomtkeret.h"

class TTignyilvForm;

class TTiglistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TTiglistanyomtForm(TTignyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TTignyilvForm* m_tigek;
};
