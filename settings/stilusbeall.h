#pragma once
// The company-wide style of printed documents: font, emphasis of item names
// and notes, row lines and numbers, quantity totals, framed header, header
// on every page and two print colours.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TBeallitasLap;
class TSzinMinta;

class TStilusBeallForm : public QDialog {
  Q_OBJECT
 public:
  explicit TStilusBeallForm(QWidget* szulo = nullptr);

  QComboBox* BetutipusBiz;
  QCheckBox *CBNevVastag, *CBMegjegyDolt, *CBRacsozas, *CBSorszamozas, *CBMennySum, *CBkeret,
      *CBFejlecMindenOldalon;
  TSzinMinta *CO_bizonylatsatir, *CO_fizetvepecset;
  QPushButton *OkBtn, *MegseBtn, *HelpBtn;

  void FormShow();
  // Checks and stores, then ends with OK; a refusal keeps the window open.
  void RendbenActExecute();
  void HelpBtnClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void done(int r) override;

 private:
  void kulcsokFelvetele();
  bool ellenorzes();

  TBeallitasLap* m_kulcsok;
};

// "&Számla stílus" of the invoicing page: the window, shown modally.
void StilusBeallitas(QWidget* szulo);
