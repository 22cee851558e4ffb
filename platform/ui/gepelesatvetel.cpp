#include "platform/ui/gepelesatvetel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

// Keeps the key presses meant for other windows, in their order.
class GepelesGyujto final : public QObject {
 public:
  explicit GepelesGyujto(QWidget* ablak) : m_ablak(ablak) {}
  std::vector<std::unique_ptr<QKeyEvent>> Billentyuk;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
      return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() == m_ablak)
      return false;
    if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      Billentyuk.push_back(
          std::make_unique<QKeyEvent>(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count()));
    }
    return true;
  }

 private:
  QWidget* m_ablak;
};

bool nyomtathato(const QKeyEvent* k) { return !k->text().isEmpty() && k->text().at(0).isPrint(); }

}  // namespace

bool GepeltKarakter(const QKeyEvent* k) {
  return nyomtathato(k) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool AltKarakter(const QKeyEvent* k) { return nyomtathato(k) && (k->modifiers() & Qt::AltModifier); }

void VarakozoGepelesAtvetele(QWidget* ablak, QLineEdit* mezo) {
  GepelesGyujto gyujto(ablak);
  QCoreApplication::instance()->installEventFilter(&gyujto);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(&gyujto);
  // Posted: the field gets them once the window runs, after the caret went
  // to the end of its text.
  QMetaObject::invokeMethod(mezo, [mezo] { mezo->setCursorPosition(mezo->text().size()); }, Qt::QueuedConnection);
  for (std::unique_ptr<QKeyEvent>& k : gyujto.Billentyuk)
    QCoreApplication::postEvent(mezo, k.release());
}
