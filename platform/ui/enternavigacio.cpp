#include "platform/ui/enternavigacio.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/gepelesatvetel.h"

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

// The field Tab would stop on: a part that hands its focus to another (the
// editor inside a date field) is passed over.
bool tabbalElerheto(const QWidget* w, const QWidget* ablak) {
  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
         w->window() == ablak;
}

QWidget* kovetkezoMezo(QWidget* w) {
  QWidget* ablak = w->window();
  QWidget* next = w->nextInFocusChain();
  while (next && next != w && !tabbalElerheto(next, ablak))
    next = next->nextInFocusChain();
  return next;
}

// Sits on a choice list that takes no typing: while Enter has brought the
// focus there, a character that starts none of its items is no choice but
// the start of the next field's text, so it moves on and goes there.
class GepelesTovabbado final : public QObject {
 public:
  explicit GepelesTovabbado(QComboBox* lista) : QObject(lista), m_lista(lista) {
    setObjectName(QStringLiteral("GepelesTovabbado"));
    lista->installEventFilter(this);
  }
  void EnterrelErkezett() { m_enterrel = true; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut)
      m_enterrel = false;
    if (event->type() != QEvent::KeyPress || !m_enterrel)
      return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const QString szoveg = k->text();
    if (!GepeltKarakter(k) || m_lista->findText(szoveg, Qt::MatchStartsWith) >= 0)
      return false;
    QWidget* next = kovetkezoMezo(m_lista);
    if (!next || next == m_lista)
      return false;
    next->setFocus(Qt::TabFocusReason);
    QKeyEvent masolat(QEvent::KeyPress, k->key(), k->modifiers(), szoveg, k->isAutoRepeat(), k->count());
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : next, &masolat);
    return true;
  }

 private:
  QComboBox* m_lista;
  bool m_enterrel = false;
};

// Enter brought the focus to the field.
void enterrelErkezett(QWidget* mezo) {
  auto* lista = qobject_cast<QComboBox*>(mezo);
  if (!lista || lista->isEditable())
    return;
  auto* tovabbado = lista->findChild<GepelesTovabbado*>(QStringLiteral("GepelesTovabbado"), Qt::FindDirectChildrenOnly);
  if (!tovabbado)
    tovabbado = new GepelesTovabbado(lista);
  tovabbado->EnterrelErkezett();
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
    if (QWidget* next = kovetkezoMezo(fokusz)) {
      next->setFocus(Qt::TabFocusReason);
      enterrelErkezett(next);
    }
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
