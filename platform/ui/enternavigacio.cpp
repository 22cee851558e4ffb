#include "platform/ui/enternavigacio.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool enterBillentyu(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier);
}

// The fields whose Enter is their own: buttons press, grids and lists run
// their action.
bool sajatEnter(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w))
      return true;
    if (w->isWindow())
      break;
  }
  return false;
}

// A choice list that takes no typing: digits typed on it after an Enter
// would be dropped, so Enter passes it by (Tab and the mouse still reach it).
bool gepelestNemVesziAt(const QWidget* w) {
  const auto* combo = qobject_cast<const QComboBox*>(w);
  return combo && !combo->isEditable();
}

bool enterrelElerheto(const QWidget* w, const QWidget* ablak) {
  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == ablak &&
         !gepelestNemVesziAt(w);
}

QWidget* kovetkezoMezo(QWidget* w) {
  QWidget* ablak = w->window();
  QWidget* next = w->nextInFocusChain();
  while (next && next != w && !enterrelElerheto(next, ablak))
    next = next->nextInFocusChain();
  return next;
}

// Sits on the window: a key press reaches it only when the focused field
// and the handlers on the way did not take it.
class EnterFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !enterBillentyu(static_cast<QKeyEvent*>(event)))
      return false;
    QWidget* fokusz = QApplication::focusWidget();
    if (!fokusz || fokusz->window() != watched || sajatEnter(fokusz))
      return false;
    if (QWidget* next = kovetkezoMezo(fokusz))
      next->setFocus(Qt::TabFocusReason);
    return true;
  }
};

}  // namespace

void EnterNavigacioBeallitas(QWidget* ablak, bool bekapcsolva) {
  auto* existing = ablak->findChild<EnterFilter*>(QStringLiteral("EnterNavigacio"), Qt::FindDirectChildrenOnly);
  if (!bekapcsolva) {
    delete existing;
    return;
  }
  if (existing)
    return;
  auto* filter = new EnterFilter(ablak);
  filter->setObjectName(QStringLiteral("EnterNavigacio"));
  ablak->window()->installEventFilter(filter);
}
