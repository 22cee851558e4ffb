#pragma once
#include <QApplication>

class AdatbazisHiba;

// The application object: errors that escape a window's handler end here
// and reach the user in the error box.
class TAlkalmazas : public QApplication {
  Q_OBJECT
 public:
  TAlkalmazas(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The handler of every database error no window caught: a lost connection
// goes to the installed answer (a loss it answered already is not told
// again), any other error shows the error box.
void ApplicationEvents1Exception(const AdatbazisHiba& hiba);
// Installs the answer to a lost connection (TAlkalmazas does): the
// reconnection of both connections (or the program's end), the work-table
// windows closed, the registers built again. The windows that catch a loss
// themselves take it too (the registers, and every message shown in the
// handler of a lost connection).
void KapcsolatVesztesKezeloTelepitese();

