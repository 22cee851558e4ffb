#pragma once
#include <QDialog>
#include <QTextCharFormat>

class QAction;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

// "Megjegyzés szerkesztése": a larger editor of a rich-text comment. It
// edits the caller's document itself, so changes show there at once.
class TMemoSzerkesztForm : public QDialog {
  Q_OBJECT
 public:
  explicit TMemoSzerkesztForm(QWidget* parent = nullptr);

  // Opens the editor on the caller's comment; Cancel puts back the text and
  // formatting the comment had before. Returns the dialog's result.
  static int Szerkesztes(QTextEdit* hivo);

  QGroupBox* GroupBox1;
  QToolButton* BtnAlignLeft;
  QToolButton* BtnAlignCenter;
  QToolButton* BtnAlignRight;
  QToolButton* BtnBold;
  QToolButton* BtnItalic;
  QToolButton* BtnUnderline;
  QToolButton* BtnStrikeout;
  QToolButton* BtnFontColor;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QComboBox* BetumeretCombo;
  QFontComboBox* fcFontCombo1;
  QTextEdit* DBRichEdit1;
  QLabel* LabelSorokSzama;
  QPushButton* OkBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  QAction* ActBalraIgazit;
  QAction* ActKozepreIgazit;
  QAction* ActJobbraIgazit;
  QAction* ActBold;
  QAction* ActItalic;
  QAction* ActUnderline;
  QAction* ActStikeOut;
  QAction* ActCut;
  QAction* ActCopy;
  QAction* ActPaste;

  void ActBalraIgazitExecute();
  void ActKozepreIgazitExecute();
  void ActJobbraIgazitExecute();
  void ActBoldExecute();
  void ActItalicExecute();
  void ActUnderlineExecute();
  void ActStikeOutExecute();
  void BetumeretComboChange();
  void fcFontCombo1Change();
  void DBRichEdit1SelectionChange();
  void DBRichEdit1Change();
  void BtnFontColorClick();
  void RendbenAct();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  QAction* akcio(const char* nev, const QString& sugo, const QKeySequence& billentyu, QToolButton* gomb,
                 void (TMemoSzerkesztForm::*kezelo)());
  void igazitas(Qt::Alignment a);
  void formatumAlkalmazas(const QTextCharFormat& f);
  void FormShow();

  bool frissites_ = false;
};
