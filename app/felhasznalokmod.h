#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The account editor: a new account, an account of the users window, or the
// logged-in user's own account (password only). A stored password is never
// shown: typing a new one with its repetition replaces it, leaving both
// fields empty keeps it.
class TFelhasznalokModForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFelhasznalokModForm(QWidget* parent = nullptr);

  int FelhasznaloID = 0;  // 0 = new account
  int MentettID = 0;      // the saved account's id

  QLabel* FejFelirat;
  QLineEdit* EditLoginName;
  QLineEdit* EditFullName;
  QLineEdit* EditPassword;
  QLineEdit* IsmetPassword;
  QCheckBox* CBJelszoMod;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  bool EllenorzesOK();
  bool Adatmentes();
  void MentesActExecute();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormShow();
  bool mentesJogosult() const;
  bool fiokMentes();
  void jelszoJogMentes();
  bool nevekSzerkeszthetok() const;

  int m_buildno = 0;
  QString m_loginName;
};

// "Jelszó megváltoztatása": the logged-in user's own account, unless his
// JELSZO_MODOSITAS right (company 0) is denied.
void JelszoModositas();
