#pragma once
// "Megjegyzés szerkesztése": a large plain-text editor of a comment printed
// on the narrow receipt printer, with the count of its lines. It writes the
// caller's field at every change; Cancel (or Esc) puts the text back.
#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TBlokkMemoSzerkesztForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBlokkMemoSzerkesztForm(QWidget* parent = nullptr);

  // Edits the text, writing each change through `iras`; on Cancel writes
  // the text back. The dialog's result.
  static int Szerkesztes(const QString& szoveg, const std::function<void(const QString&)>& iras,
                         QWidget* szulo = nullptr);

  QPlainTextEdit* DBMemo1;
  QLabel* LabelSorokSzama;
  QPushButton* OkBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;
  QAction* RendbenAct;

  void DBMemo1Change();
  void RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;
};
