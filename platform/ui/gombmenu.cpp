#include "platform/ui/gombmenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QWidget>

void MenuGombnal(QMenu* menu, const QWidget* gomb) {
  if (!gomb || !gomb->isVisible()) {
    menu->popup(QCursor::pos());
    return;
  }
  QPoint hely = gomb->mapToGlobal(QPoint(0, gomb->height()));
  if (const QScreen* kepernyo = gomb->screen()) {
    const int magassag = menu->sizeHint().height();
    if (hely.y() + magassag > kepernyo->availableGeometry().bottom())
      hely.setY(gomb->mapToGlobal(QPoint(0, 0)).y() - magassag);
  }
  menu->popup(hely);
  // Enter runs the first command at once, as in a menu opened by its key.
  for (QAction* a : menu->actions())
    if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->menu()) {
      menu->setActiveAction(a);
      break;
    }
}
