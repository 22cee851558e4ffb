#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A long message that does not fit a message box, in a read-only memo
// under a title.
class TScrollMessageForm : public QDialog {
  Q_OBJECT
 public:
  explicit TScrollMessageForm(QWidget* parent = nullptr);

  QString Cim = QStringLiteral("Figyelem");
  QString Uzenet;

  QLabel* AblakFejFelirat;
  QPlainTextEdit* Memo1;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void RendbenAct();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;
};

// Shows the message with its title and waits until it is closed.
void GorgetettUzenet(const QString& cim, const QString& uzenet);
