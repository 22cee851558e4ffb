#pragma once
// The message boxes and the modal-window helper every window uses.
#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;

// Warning box; callers pass the caption "Figyelmeztetés".
void FigyelmeztetoUzenet(const QString& uzenet, const QString& cim = QStringLiteral("Figyelmeztetés"));
// Information box; callers pass the caption "Információ".
void TajekoztatoUzenet(const QString& uzenet, const QString& cim = QStringLiteral("Információ"));
// Errors that reach the application's handler.
void HibaUzenet(const QString& uzenet, const QString& cim = QStringLiteral("Hibaüzenet"));
// The messages above, shown on the GUI thread while an error is handled
// (in its catch), first go to the installed answer: when it takes the error
// as its own (true) it has told it in its words and the message is not
// shown. The program's answer to a lost connection is installed so, and a
// window's own message for a failed read or save never stands for it.
void HibaKozbeniUzenetValasz(std::function<bool()> valasz);

// A question; returns the button pressed.
QMessageBox::StandardButton Kerdes(const QString& uzenet, const QString& cim,
                                   QMessageBox::StandardButtons gombok = QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::StandardButton alapGomb = QMessageBox::No);
// Yes/No question answered Yes.
bool IgenNemKerdes(const QString& uzenet, const QString& cim,
                   QMessageBox::StandardButton alapGomb = QMessageBox::No);

// Shows a window modally through the interface; returns its result code.
int ModalMutat(QDialog* ablak);
// The windows ModalMutat is showing, the first shown first.
QList<QDialog*> ModalisAblakok();

// Hourglass cursor for the lifetime of the object; the cursor in force
// before it returns afterwards, whatever happens. Only on the GUI thread.
class HomokoraKurzor {
 public:
  HomokoraKurzor();
  ~HomokoraKurzor();
  HomokoraKurzor(const HomokoraKurzor&) = delete;
  HomokoraKurzor& operator=(const HomokoraKurzor&) = delete;

 private:
  bool m_guiSzal;  // off the GUI thread the cursor is left alone
};

class QLabel;
// Shows a progress text on the caller's status label (when given) and lets
// the window messages run.
void StatuszKiiras(QLabel* cimke, const QString& szoveg);
