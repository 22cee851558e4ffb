#pragma once
// "Bejövő számlatételek lista nyomtatása": the incoming-invoice item list,
// landscape; under a line, when asked, its invoice number and partner, its
// comment and its amounts in the home currency; the totals per currency
// and in the home currency.
#include "common/listanyomtkeret.h"

class TBejovoSzamlateteleslistaForm;

class TBejovoSzamlateteleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TBejovoSzamlateteleslistanyomtForm(TBejovoSzamlateteleslistaForm* lista, QWidget* parent = nullptr);

  QCheckBox *CBPartner, *CBMegjegyzes;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TListaOszlop nevOszlop() const;
  TBejovoSzamlateteleslistaForm* m_lista;
};
