#pragma once
// "E-számla beállítások": whether the company can issue tax-authority
// e-invoices (information only) and the EDI e-invoicing set-up: on or off,
// delivery mode, the service's sFTP account (proved by a live connection
// test before it is saved, stored encrypted) and the virtual printer.
#include "taxauthority/fiokbeallablak.h"
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TESzamlaBeallForm : public TFiokBeallAblak {
  Q_OBJECT
 public:
  explicit TESzamlaBeallForm(QWidget* parent = nullptr);

  QLabel* StatuszLabel;
  QLabel* FelsoSzoveg;
  QLabel* AlsoSzoveg;
  QCheckBox* CBEdi;
  QComboBox* KuldesiModCombo;
  QLineEdit* EDIUser;
  QLineEdit* EDIPassword;
  QLabel* EdiHostLabel;
  QLineEdit* EdiHost;
  QLabel* EdiPortLabel;
  QLineEdit* EdiPort;
  QComboBox* NyomtatoCombo;

  void ElemekLathatosaganakFrissitese();
  // Ctrl+Alt+H: the host and port fields, while EDI is ticked.
  void KiszolgaloMutatas();
  bool EllenorzesOK() override;

 protected:
  void showEvent(QShowEvent* e) override;
  TIrasJog MentesJog() const override { return {{QStringLiteral("BEALLIT_SZAMLAZAS")}}; }
  bool mentes() override;

 private:
  void FormShow();
  void felsoResz();
};

// The window when the user has the right BEALLIT_SZAMLAZAS; nullptr (after
// the rights message) otherwise.
std::unique_ptr<QDialog> ESzamlaBeallFormKeszites();
