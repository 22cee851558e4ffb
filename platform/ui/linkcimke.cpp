/*
 * Gives a label link behaviour by switching its font's underline on enter and leave.
 */
#include "platform/ui/linkcimke.h"

#include <QMouseEvent>

LinkCimke::LinkCimke(const QString& szoveg, QWidget* parent) : QLabel(szoveg, parent) {
  setCursor(Qt::PointingHandCursor);
}

void LinkCimke::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // A button released after the pointer was dragged off the label does not count as a click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    Q_EMIT Click();
}

void LinkCimke::enterEvent(QEnterEvent* e) {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  QLabel::enterEvent(e);
}

void LinkCimke::leaveEvent(QEvent* e) {
  QFont f = font();
  f.setUnderline(false);
  setFont(f);
  QLabel::leaveEvent(e);
}
