#pragma once
// The frame of the account set-up windows that prove an account live before
// they store it: while the test or the save runs the window refuses to
// close; it keeps its position.
#include <QDialog>

class TFiokBeallAblak : public QDialog {
 public:
  using QDialog::QDialog;
  void done(int r) override;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // A connection test or the save is running.
  bool m_foglalt = false;
};
