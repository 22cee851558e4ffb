#pragma once
// "Gyári számok megadása": the list editor of values kept one per line: the
// serial numbers of a document line (mode "G"), the alternative product
// codes ("T") or alternative article numbers ("C") of a product. It trims,
// cleans and checks the list, and for serial numbers compares the count
// with the quantity.
#include <QDialog>

class QLabel;
class QListWidget;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TGyariszammegadasForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGyariszammegadasForm(QWidget* parent = nullptr);

  QString ListaTipus = QStringLiteral("G");
  int TermekID = 0;
  int RaktarID = 0;
  // Mode "G": the line's quantity rounded up, negative for an outgoing line.
  int Mennyiseg = 0;
  // Mode "G": the document kind letter; "T", "C": the primary identifier.
  QString KiegeszitoAdat;

  QLabel* FejFelirat;
  QLabel* Label2;
  QLabel* InfoLabel;
  QPlainTextEdit* Memo1;
  QGroupBox* GBGyariszam;
  QListWidget* ListBox1;
  QPushButton* KivalasztBtn;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  // The lines of the list.
  QStringList Lista() const;
  void RendbenActExecute();
  void KivalasztBtnClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormShow();
  void InfoFrissites();
  bool MemoEllenor();
  bool sorokEllenorzese(QStringList& sorok);
  void sorHozzaadas(const QString& ertek);
  bool m_megnyitva = false;
  int m_szukseges = 0;
};

// The name of another product than the one given whose product code (kind
// "T") or article number ("C") is the value, or that has the value, when
// longer than 4 characters, as an alternative of that kind; hidden products
// count. Empty when there is none.
QString TermekAzonositoMasikTermeke(const QString& ertek, const QString& tipus, int termekId);
