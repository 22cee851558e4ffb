#pragma once
#include <QDate>
#include <QDialog>

#include "common/keszletbizonylattorles.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// One value asked for in one of four modes: an invoice's group (stored at
// once), the two dates of a counter-sale invoice, the issue date alone, or
// a quantity.
class TAdatmodForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAdatmodForm(QWidget* parent = nullptr);

  // "CSOPORT", "TELJESITES", "KELT" or "MENNYISEG".
  QString AdatmodMezo;
  int AdatmodID = 0;
  // The invoice as its register listed it: the group is written only over
  // that BUILDNO, else the register's warning is shown and the window closes.
  TListazottFej AdatmodListazott;
  QString AdatmodMertekegyseg;
  // The counter sale's header dates, given by the counter-sale window.
  QDate SzamlaKelte;
  QDate SzamlaTeljesites;

  QWidget* CsopPanel;
  QComboBox* DBCsoport1;
  QToolButton* Csoport1ClearBtn;
  QWidget* DatumPanel;
  QLabel* Label2;
  QDateEdit* Kelt;
  QLabel* Label3;
  QDateEdit* Teljesites;
  QWidget* MennyisegPanel;
  QDoubleSpinBox* EditMennyiseg;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  // An empty date picker (the value below the range).
  static bool DatumUres(const QDateEdit* datum);

  void KeltExit();
  void TeljesitesExit();
  void KeltClick();
  void RendbenAct();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  void csoportBetoltes();
  void keltCsakOlvashato(bool csakOlvashato);
  bool csoportMentes();
  bool datumokRendben();
  bool mennyisegRendben();
  bool keltCsakOlvashato_ = false;
};
