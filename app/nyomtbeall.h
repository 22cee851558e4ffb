#pragma once
#include <QDialog>

#include "platform/report/riport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// Printer, tray, copies, duplex, pages and margins for the report of the
// print preview. It stores nothing: the preview reads the fields after OK.
class TNyomtBeallForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNyomtBeallForm(QWidget* parent = nullptr);

  // Starting values, set by the preview before showing.
  NyomtatoBeallitas Beallitas;
  int FelsoMargoErtek = 8;
  int AlsoMargoErtek = 8;
  QString OldalTartomany;

  QLabel* FejKep;
  QComboBox* NyomtatoCombo;
  QComboBox* TalcaCombo;
  QLineEdit* EditPeldanyszam;
  QComboBox* ComboDuplex;
  QRadioButton* RBOsszes;
  QRadioButton* RBAktualis;
  QRadioButton* RBResz;
  QLineEdit* EditOldaltol;
  QLineEdit* EditOldalig;
  QLineEdit* FelsoMargo;
  QLineEdit* Alsomargo;
  QWidget* FelsoMargoNyilak;
  QWidget* AlsoMargoNyilak;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* SugoBtn;

  void RendbenActExecute();
  // The margin fields and their arrows; the preview locks them in mode 3.
  void MargokTiltasa();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  void margoValtozas();
  void oldalValasztas();
  bool m_betoltes = false;
};
