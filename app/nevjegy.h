#pragma once
#include <QDialog>
#include <QStringList>

class LinkCimke;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Névjegy": the program, this computer, the server it connects to and the
// maker. The administrator changes the server name of this workstation here.
class TNevjegyForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNevjegyForm(QWidget* parent = nullptr);

  // The program's command-line arguments (a "-S" switch fixes the server).
  QStringList Parancssor;

  QLabel* AblakFejFelirat;
  QLabel* LabelVerzio;
  QLabel* LabelComputerName;
  LinkCimke* fcLabelCsatlakozasInfo;
  QLineEdit* EditAdatforras;
  QToolButton* ButtonSave;
  QToolButton* ButtonCancel;
  QPushButton* KilepBtn;

  void fcLabelCsatlakozasInfoClick();
  void ButtonSaveClick();
  void ButtonCancelClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void szerkesztoMutatas(bool lathato);
};
