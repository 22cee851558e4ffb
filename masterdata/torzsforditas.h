#pragma once
// The translations of a code-list item's name (payment methods "F",
// shipping methods "Z"): loaded with the item, edited in the dictionary
// dialog, stored after the save only when they changed.
#include <QString>

#include "common/forditas.h"

class Lekerdezes;
class QLineEdit;
class QPushButton;
class QWidget;

// The translations of a deleted item, in its delete transaction.
void TorzsForditasokTorlese(Lekerdezes& q, const QString& tipus, int torzsId);

class TTorzsForditasok {
 public:
  // Type letter, and the message when the name is empty.
  TTorzsForditasok(QString tipus, QString uresNevUzenet);

  // The button "&Idegen nyelven" of the panel; disabled with a hint while
  // the dictionary dialog is not available.
  QPushButton* Gomb(QWidget* szulo, QLineEdit* nev);
  void Betoltes(int torzsId);
  // Opens the dictionary for the name.
  void Szerkesztes();
  // After the save: stores the slots when they changed.
  void Mentes(int mentettId);

  TForditasTomb Forditasok;  // index = language id - 1
  bool Valtozott = false;

 private:
  QString m_tipus;
  QString m_uresNevUzenet;
  QLineEdit* m_nev = nullptr;
};
