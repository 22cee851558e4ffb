#pragma once
// "Környezetvédelmi termékdíj": the product-fee rows of one document line
// (the working rows of the fee table), with "Termékdíj megadása", the editor
// of one row.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TSzamMezo;

class TTermekdijbizszerkForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTermekdijbizszerkForm(QWidget* parent = nullptr);

  QString TermekdijTablaNev;
  QString TablaTipus = QStringLiteral("K");
  int UgyfelID = 0;
  QString TermekNev;
  QString Mee;
  double Mennyiseg = 0;
  int MennyisegTizedes = 2;

  QLabel* FejLabel;
  QTableWidget* GridTermekdij;
  QLabel* OsszesitoLabel;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorlesBtn;
  QPushButton* BezarBtn;

  void Betoltes();
  // Opens the row editor for the row (0 = new).
  void Szerkesztes(int sorId);
  void Torles();
  int AktualisID() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  bool nyomtatasOszlop() const;
  // The user's column layout, kept apart with and without the print column.
  QString oszlopKulcs() const;
  bool partnerTiltasKerdes();
  int m_nyitoSorok = 0;
};

class TTermekdijbizTetelszerkForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTermekdijbizTetelszerkForm(QWidget* parent = nullptr);

  int TermekdijSorID = 0;
  QString TermekdijTablaNev;
  double Mennyiseg = 0;  // the item line's quantity
  bool NyomtatasRejtheto = true;

  QLabel* FejLabel;
  QComboBox* DBTermekdij;
  TSzamMezo* EditMennyiseg;
  QLabel* DijtetelLabel;
  QLabel* OsszegLabel;
  QLabel* MemoLabel;
  QPlainTextEdit* Memo;
  QCheckBox* CBNyomtrejt;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void dijValtas();
  void osszegFrissites();
  double dijtetel() const;
};
