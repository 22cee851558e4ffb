#pragma once
#include <QDialog>
#include <QPixmap>

class QLabel;

// One picture at its natural size in a borderless window with a one-pixel
// frame; a click or Esc closes it.
class TKepGalleriaForm : public QDialog {
  Q_OBJECT
 public:
  explicit TKepGalleriaForm(QWidget* parent = nullptr);

  QLabel* Image1;

  void KepBeallitas(const QPixmap& kep);

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;
};

// Shows the picture and waits until the viewer is closed.
void KepMegtekintes(const QPixmap& kep);
