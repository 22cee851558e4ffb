#pragma once
#include <QApplication>

// The application object: errors that escape a window's handler end here
// and reach the user in the error box.
class TAlkalmazas : public QApplication {
  Q_OBJECT
 public:
  TAlkalmazas(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
