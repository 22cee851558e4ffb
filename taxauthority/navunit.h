#pragma once
#include <QWidget>

class QTimer;

// The hidden window of the online invoice reporting, created after the main
// window. Its status timer's tag marks that a status poll is due.
class TNavUnit : public QWidget {
  Q_OBJECT
 public:
  explicit TNavUnit(QWidget* parent = nullptr);
  ~TNavUnit() override;

  QTimer* NavStatusTimer;
  int NavStatusTimerTag = 0;

  // Stops the status timer and marks a poll due when the company reports
  // online and this is neither a helpdesk machine nor a training company.
  void StatuszTimerBeallitas();
};

extern TNavUnit* NavUnit;
