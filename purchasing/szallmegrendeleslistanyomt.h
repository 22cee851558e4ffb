#pragma once
// "Megrendelés lista nyomtatása": the supplier-order register's list,
// landscape, with two date columns of the user's choice and the totals in
// the list's one currency, or one line per currency.
#include "common/listanyomtkeret.h"

class QComboBox;
class TSzallMegrendelesnyilvForm;

class TSzallMegrendeleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TSzallMegrendeleslistanyomtForm(TSzallMegrendelesnyilvForm* nyilvantartas, QWidget* parent = nullptr);

  // "Másodlagos ..." and "Harmadlagos dátum mező a listán:": items
  // "Beérkezés dátuma", "Feladás dátuma", "Vállalási határidő".
  QComboBox* MasodikDatum;
  QComboBox* HarmadikDatum;

 protected:
  void BeallitasokBetoltese() override;
  void BeallitasokMentese() override;
  bool EllenorzesOk() override;
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TSzallMegrendelesnyilvForm* m_nyilvantartas;
};
