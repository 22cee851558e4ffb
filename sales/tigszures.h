#pragma once
// "Teljesítési igazolások szűrése": the filter of the completion-certificate
// register and of the certificate item list, with the choice whether an
// invoice was made from the certificate.
#include "sales/szolgszures.h"

class QComboBox;
class QLineEdit;

class TTigszuresForm : public TSzolgSzuresKeret {
  Q_OBJECT
 public:
  explicit TTigszuresForm(QWidget* parent = nullptr);

  void SzuresTorlese() override;
  // The header conditions on d (TELJIGAZOLAS, with u = UGYFEL), the invoice
  // choice last; true when any was added.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  // The line conditions directly on the line alias (with t = TERMEK).
  using TSzolgSzuresKeret::TetelFeltetelek;

  TSzovegMezo *felsomegjegyzes, *alsomegjegyzes;
  TDatumTartomany teljesites;
  // "Igen", "Nem", "Mindegy"; the invoice number only with "Igen".
  QComboBox* ComboSzamlaKeszult;
  QLineEdit* celszamlaszam;

 protected:
  QWidget* ElsoDatumMezo() const override;

 private:
  void szamlaSzamLathatosag();
};
