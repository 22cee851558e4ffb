#pragma once
// The account set-up of the online invoice service: the technical user's
// credentials, proved by a live token exchange before they are stored
// (encrypted) among the company settings.
#include "taxauthority/fiokbeallablak.h"

class QCheckBox;
class QLineEdit;

class TNAVOnlineszamlaBeallForm : public TFiokBeallAblak {
  Q_OBJECT
 public:
  explicit TNAVOnlineszamlaBeallForm(QWidget* parent = nullptr);

  QLineEdit* EditTechUser;
  QLineEdit* EditTechPass;
  QLineEdit* EditXMLAlairokulcs;
  QLineEdit* EditXMLCserekulcs;
  QCheckBox* CBVevoTaxOnline;
  QCheckBox* CBVevoCimOnline;
  // The company's tax number from the opener's field (the dynamic property
  // "CegAdoszam" when the opener sets it; the stored one otherwise).
  QString CegAdoszam;

 protected:
  void showEvent(QShowEvent* e) override;
  TIrasJog MentesJog() const override { return {{QStringLiteral("NAVBEKOTES")}}; }
  bool EllenorzesOK() override;
  bool mentes() override;
  void Mentve() override;

 private:
  void FormShow();
  bool mezoEllenorzes(QLineEdit* mezo, const QString& felirat);
};
