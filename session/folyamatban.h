#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QWidget;

// The one progress window that long work shows modelessly.
class TFolyamatbanForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFolyamatbanForm(QWidget* parent = nullptr);
  ~TFolyamatbanForm() override;
  QLabel* UzenetLabel;
  QProgressBar* ProgressBar1;

  // Shows the window with the message, disables the caller while it is up.
  void Mutat(const QString& uzenet, QWidget* hivo = nullptr);
  void Bezar();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QWidget* m_hivo = nullptr;
};

extern TFolyamatbanForm* FolyamatbanForm;
