#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The companies the user may enter (no CEG_BELEPES deny row), by name.
QString BelephetoCegekSQL(int felhasznaloId);

// Logging in ("FELHASZNALOK") or choosing a company (any other mode).
class TBejelentkezesForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBejelentkezesForm(QWidget* parent = nullptr);

  QString Mod;

  QLabel* FejFelirat;
  // Shown when the database server's certificate is not checked.
  QFrame* TitkositasFigyelmeztetes;
  QWidget* JelszoPanel;
  QLineEdit* EditLogin;
  QLineEdit* EditPassword;
  QWidget* CegvalPanel;
  QListWidget* CegekLista;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  void cegValasztas();
  void bejelentkezes();
  void jelszoUjraHashelese(const QString& tarolt);
  int m_sikertelenProbak = 0;
};
