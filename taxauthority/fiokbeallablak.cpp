#include "taxauthority/fiokbeallablak.h"

#include <QCloseEvent>

#include "common/ablakhelyzet.h"

void TFiokBeallAblak::done(int r) {
  if (m_foglalt)
    return;
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

void TFiokBeallAblak::closeEvent(QCloseEvent* e) {
  if (m_foglalt)
    e->ignore();
  else
    QDialog::closeEvent(e);
}

void TFiokBeallAblak::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    FormPozicioVisszaallitas(this);
}
