#include "platform/ui/enternavigacio.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/gepelesatvetel.h"

namespace {

bool enterBillentyu(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier);
}

// Grids and lists run their action on Enter, and the window's default
// button may follow (a picker picks).
bool nezetben(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(w))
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

// Sits on a choice list that takes no typing: while Tab or Enter has just
// brought the focus there, a character that starts none of its items is no
// choice but the start of the next field's text, so it moves on and goes
// there. Once the list took a character, the typing is its search.
class GepelesTovabbado final : public QObject {
 public:
  explicit GepelesTovabbado(QComboBox* lista) : QObject(lista), m_lista(lista) {
    setObjectName(QStringLiteral("GepelesTovabbado"));
    lista->installEventFilter(this);
  }
  void Elesites() { m_eles = true; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason)
      m_eles = true;
    if (event->type() == QEvent::FocusOut)
      m_eles = false;
    if (event->type() != QEvent::KeyPress || !m_eles || m_lista->isEditable())
      return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const QString szoveg = k->text();
    if (!GepeltKarakter(k))
      return false;
    if (m_lista->findText(szoveg, Qt::MatchStartsWith) >= 0) {
      m_eles = false;
      return false;
    }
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
  bool m_eles = false;
};

GepelesTovabbado* tovabbado(QComboBox* lista) {
  if (lista->isEditable())
    return nullptr;
  auto* t = lista->findChild<GepelesTovabbado*>(QStringLiteral("GepelesTovabbado"), Qt::FindDirectChildrenOnly);
  return t ? t : new GepelesTovabbado(lista);
}

// Enter brought the focus to the field (a list made after the window was
// set up gets its pass-on now).
void enterrelErkezett(QWidget* mezo) {
  if (auto* lista = qobject_cast<QComboBox*>(mezo))
    if (GepelesTovabbado* t = tovabbado(lista))
      t->Elesites();
}

// Sits on the window: a key press reaches it only when the focused field
// and the handlers on the way did not take it. A push button with the focus
// is pressed, whatever the window's default button is. With Enter
// navigation, no other Enter outside grids and lists reaches the default
// button either, so a button that Qt made the default on its own ("Mégse"
// beside the focused "Rendben") is never pressed by an Enter on a field or
// a tick.
class EnterFilter final : public QObject {
 public:
  using QObject::QObject;
  bool Navigacio = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !enterBillentyu(static_cast<QKeyEvent*>(event)))
      return false;
    QWidget* fokusz = QApplication::focusWidget();
    if (!fokusz || fokusz->window() != watched || nezetben(fokusz))
      return false;
    if (auto* gomb = qobject_cast<QPushButton*>(fokusz)) {
      if (gomb->isEnabled())
        gomb->click();
      return true;
    }
    if (!Navigacio)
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
  QWidget* w = ablak->window();
  for (QComboBox* lista : w->findChildren<QComboBox*>())
    tovabbado(lista);
  auto* filter = w->findChild<EnterFilter*>(QStringLiteral("EnterNavigacio"), Qt::FindDirectChildrenOnly);
  if (!filter) {
    filter = new EnterFilter(w);
    filter->setObjectName(QStringLiteral("EnterNavigacio"));
    w->installEventFilter(filter);
  }
  filter->Navigacio = bekapcsolva;
  // No button becomes the default by having the focus or by standing after
  // the focused one as the window shows ("Mégse" after "Rendben"): Enter
  // presses the focused button itself, and a default is only what the
  // window makes so.
  if (bekapcsolva)
    for (QPushButton* gomb : w->findChildren<QPushButton*>())
      gomb->setAutoDefault(false);
}
