#pragma once
#include <QDialog>

class QLabel;

// The start-up window; its message label carries the progress of start-up.
class TSplashForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSplashForm(QWidget* parent = nullptr);
  ~TSplashForm() override;
  QLabel* UzenetLabel;
  void Uzenet(const QString& szoveg);
};

extern TSplashForm* SplashForm;
