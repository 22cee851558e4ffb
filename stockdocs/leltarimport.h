#pragma once
// "Leltározás Excel fájl alapján": a count sheet (.xls or .xlsx, the first
// sheet, one counted product per row) turned into lines of the open stock
// correction. Every row is matched to a product by its id, name, product
// code or article number (alternative codes too), in one query per sheet;
// each stock-managed product whose counted quantity differs from its book
// stock (the line window's: the correction's own saved rows left out, its
// lines of the product added) gets a line of the difference. Bad cells are
// logged row by row and skipped; the user decides whether to go on.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class TLeltarImportForm : public QDialog {
  Q_OBJECT
 public:
  explicit TLeltarImportForm(QWidget* parent = nullptr);
  ~TLeltarImportForm() override;

  // Set by the entry window: the warehouse's name shown, the correction
  // modified (0 = new). The warehouse and date are the working header's.
  QString RaktarNev;
  int BizonylatID = 0;
  // Lines appended by the last write.
  int Hozzaadott = 0;

  QStackedWidget* Lepesek;
  QLabel* LepesFelirat;
  QLineEdit* FajlNev;
  QPushButton* TallozBtn;
  QLineEdit* EditIndulosor;
  QLineEdit* EditZarosor;
  QLabel* RaktarFelirat;
  QComboBox* OszlopTermekAzon;
  QComboBox* TermekAzonCombo;
  QComboBox* OszlopValoskeszlet;
  QComboBox* OszlopMegjegyzes;
  QLabel* FolyamatFelirat;
  QPlainTextEdit* HibaLista;
  QPushButton* TovabbBtn;
  QPushButton* VisszaBtn;
  QPushButton* MegseBtn;

  void TallozBtnClick();
  void TovabbBtnClick();
  void VisszaBtnClick();
  // Reads and checks the sheet into the check table, logging bad rows.
  void TablazatBeolvasasa();
  // Writes the lines; false when nothing was written or it failed.
  bool ImportalasVeglegesitese();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void elrendezes();
  void lepes(int index);
  bool elsoLepesRendben();
  bool masodikLepesRendben();
  void naplo(const QString& sor);
  bool m_megnyitva = false;
};
