/*
 * Shows one picture in a frameless modal window that fits itself to the picture. KepBeallitas has
 * to run before the window is shown, because showEvent takes the window size from the label's
 * pixmap.
 */
#include "app/kepgalleria.h"

#include <QLabel>
#include <QMouseEvent>

#include "common/ablakhelyzet.h"
#include "platform/ui/kepernyo.h"
#include "platform/ui/uzenetek.h"

TKepGalleriaForm::TKepGalleriaForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("KepGalleriaForm"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setStyleSheet(QStringLiteral("TKepGalleriaForm { border: 1px solid black; }"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(1, 1);
  Image1->installEventFilter(this);
}

// A picture larger than the screen is shown scaled down to it.
void TKepGalleriaForm::KepBeallitas(const QPixmap& kep) {
  // Two pixels are kept for the frame: a 1920x1080 area leaves 1918x1078, and a 4000x1000 picture
  // shrinks to about 1918x479.
  const QSize hely = KepernyoTerulet(this) - QSize(2, 2);
  const bool nagy = kep.width() > hely.width() || kep.height() > hely.height();
  Image1->setPixmap(nagy ? kep.scaled(hely, Qt::KeepAspectRatio, Qt::SmoothTransformation) : kep);
  Image1->resize(Image1->pixmap().size());
}

void TKepGalleriaForm::showEvent(QShowEvent* e) {
  setFixedSize(Image1->pixmap().width() + 2, Image1->pixmap().height() + 2);
  FormKozepre(this);
  QDialog::showEvent(e);
}

void TKepGalleriaForm::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Runs on gaining activation, not on losing it.
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    FormPozicioVisszaallitas(this);
}

bool TKepGalleriaForm::eventFilter(QObject* o, QEvent* e) {
  // The label fills the window inside the frame, so its mouse release closes the viewer; reject
  // leads to done, which stores the position.
  if (o == Image1 && e->type() == QEvent::MouseButtonRelease) {
    reject();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void TKepGalleriaForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

void KepMegtekintes(const QPixmap& kep) {
  TKepGalleriaForm ablak;
  ablak.KepBeallitas(kep);
  ModalMutat(&ablak);
}
