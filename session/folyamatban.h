#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// The one progress window that long work shows modelessly: a titled window
// centred over its parent (the main window) when that shows, else over the
// screen, with the time the work has taken so far.
class TFolyamatbanForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFolyamatbanForm(QWidget* parent = nullptr);
  ~TFolyamatbanForm() override;
  QLabel* UzenetLabel;
  // "Eltelt idő: 0:12", counted from the showing.
  QLabel* IdoLabel;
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
  void idoKiiras();
  void meretBeallitas();

  QWidget* m_hivo = nullptr;
  std::function<void()> m_megszakitas;
  QElapsedTimer m_ora;
  QTimer* m_idozito;
};

extern TFolyamatbanForm* FolyamatbanForm;
