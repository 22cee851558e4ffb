#pragma once
// "Leltárkorrekciók lista nyomtatása": the stock correction register's
// list, portrait, with the register's total of corrected lines.
#include "common/listanyomtkeret.h"

class TLeltarnyilvForm;

class TLeltarlistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TLeltarlistanyomtForm(TLeltarnyilvForm* nyilvantartas, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TLeltarnyilvForm* m_nyilvantartas;
};
