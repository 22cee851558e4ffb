#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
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
  // Shows the button "Megszakítás" that runs the work's cancel while it is
  // set; an empty one hides the button.
  void MegszakitasBeallitas(std::function<void()> megszakitas);
  QPushButton* MegszakitasBtn;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QWidget* m_hivo = nullptr;
  std::function<void()> m_megszakitas;
};

extern TFolyamatbanForm* FolyamatbanForm;
