#pragma once
// The frame of the issuing windows' small dialogs: the main window's
// colours and Enter navigation, the remembered position, "&Rendben" (F10)
// and "Mégse" (Esc), and the help page on F1 or the help button.
#include <QDialog>
#include <QString>

class QBoxLayout;
class QDoubleSpinBox;
class QHBoxLayout;
class QPushButton;

class TKisAblak : public QDialog {
 public:
  // A blank help page leaves out the help button.
  TKisAblak(const QString& nev, const QString& cim, const QString& sugoOldal, QWidget* parent);

  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn = nullptr;

  // OK (F10): the dialog's checks; closes with OK when they pass.
  virtual void RendbenActExecute() = 0;

 protected:
  // The button row at the bottom of the layout; the dialog's content goes
  // above it.
  QHBoxLayout* GombSor(QBoxLayout* elrendezes);
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void done(int r) override;
  // Runs once, when the dialog is first shown.
  virtual void FormShow() {}

 private:
  QString m_sugoOldal;
  bool m_megnyitva = false;
};

// An exchange-rate field: 0 to 999 999 with four decimals, in thousands.
QDoubleSpinBox* ArfolyamMezo(QWidget* szulo, const QString& nev);
// An amount field of the decimals, in thousands, followed by the currency.
QDoubleSpinBox* OsszegMezo(QWidget* szulo, const QString& nev, int tizedes, const QString& devizanem);
