#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The company editor: records a new company.
class TCegekModForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCegekModForm(QWidget* parent = nullptr);

  int ModositandoCegID = 0;  // 0 = new company
  int MentettCegID = 0;      // the saved company's id

  QLabel* FejFelirat;
  QLineEdit* DBCegekCegnev;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  bool EllenorzesOK();
  bool Adatmentes();
  void MentesActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
};
