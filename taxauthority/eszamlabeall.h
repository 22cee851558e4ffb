#pragma once
// "E-számla beállítások": whether the company can issue tax-authority
// e-invoices (information only) and the EDI e-invoicing set-up: on or off,
// delivery mode, the service's sFTP account (proved by a live connection
// test before it is saved, stored encrypted) and the virtual printer.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TESzamlaBeallForm : public QDialog {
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
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  void ElemekLathatosaganakFrissitese();
  // Ctrl+Alt+H: the host and port fields, while EDI is ticked.
  void KiszolgaloMutatas();
  bool EllenorzesOK();
  void RendbenActExecute();
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormShow();
  void felsoResz();
  bool mentes();
  bool m_foglalt = false;
};

// The window when the user has the right BEALLIT_SZAMLAZAS; nullptr (after
// the rights message) otherwise.
std::unique_ptr<QDialog> ESzamlaBeallFormKeszites();
