#include "platform/ui/enternavigacio.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

class EnterFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
      return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || qobject_cast<QAbstractButton*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
      return false;
    if (w->parentWidget() && (qobject_cast<QTextEdit*>(w->parentWidget()) ||
                              qobject_cast<QPlainTextEdit*>(w->parentWidget())))
      return false;
    if (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget()))
      return false;  // an editor open inside a grid cell
    auto* window = w->window();
    QWidget* next = w->nextInFocusChain();
    while (next && next != w && (!next->isVisible() || !next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus) ||
                                 next->window() != window))
      next = next->nextInFocusChain();
    if (next)
      next->setFocus(Qt::TabFocusReason);
    return true;
  }
};

void installOnChildren(QWidget* ablak, QObject* filter) {
  for (QWidget* child : ablak->findChildren<QWidget*>())
    child->installEventFilter(filter);
}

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
  installOnChildren(ablak, filter);
}
