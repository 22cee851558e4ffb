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
// reconnects both connections (or ends the program), any other error shows
// the error box.
void ApplicationEvents1Exception(const AdatbazisHiba& hiba);
// The same answer to a lost connection for the windows that catch it
// themselves (the registers, which then build their list again).
void KapcsolatVesztesKezeloTelepitese();

