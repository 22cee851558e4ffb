#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the account editor's save writes of an account.
struct TFelhasznaloFiok {
  int FelhasznaloID = 0;  // 0: a new account
  int Buildno = 0;        // as the editor read it
  QString LoginNev;
  QString TeljesNev;
  QString Jelszo;         // as typed; empty: kept (a new account gets none)
  bool Nevek = true;      // the names are written
};

// The save's write on the connection, as one unit: under the login names'
// lock a name that another account has (equal trimmed, in any letter case)
// is refused; then the account is inserted, or updated only while its
// BUILDNO is the one read (raising it by one), its name stored trimmed and
// a typed password as its hash. The saved id; 0 with the refusal's message
// in elutasitas (empty when the unit failed).
int FelhasznaloFiokIras(const QString& kapcsolat, const TFelhasznaloFiok& fiok, QString& elutasitas);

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
