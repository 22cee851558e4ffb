#include "platform/ui/gepelesatvetel.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>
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

// Under X the keys typed while a window opens go to the window below until
// the window manager gives the new one the focus; the new window blocks the
// one below, so they would be lost. They are held until the window has the
// focus, then sent to it again in their order, and so is every key that
// arrives before those came back. Hiding the window ends the holding.
class XGepelesTarto final : public QObject, public QAbstractNativeEventFilter {
 public:
  XGepelesTarto(QWidget* ablak, xcb_connection_t* kapcsolat) : QObject(ablak), m_ablak(ablak), m_kapcsolat(kapcsolat) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    ablak->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &XGepelesTarto::fokuszValtozott);
  }
  ~XGepelesTarto() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& tipus, void* uzenet, qintptr*) override {
    if (m_vege || tipus != "xcb_generic_event_t")
      return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(uzenet);
    const uint8_t fajta = e->response_type & 0x7f;
    if (fajta != XCB_KEY_PRESS && fajta != XCB_KEY_RELEASE)
      return false;
    if (e->response_type & 0x80) {
      // One of ours, back.
      if (m_uton > 0 && --m_uton == 0)
        befejezesHaKesz();
      return false;
    }
    if (fokuszban() && m_uton == 0)
      return false;
    const auto& k = *static_cast<const xcb_key_press_event_t*>(uzenet);
    if (fokuszban())
      kuldes(k);
    else
      m_tartott.push_back(k);
    return true;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide)
      vege();
    return false;
  }

 private:
  bool fokuszban() const {
    const QWindow* w = m_ablak->windowHandle();
    return w && QGuiApplication::focusWindow() == w;
  }
  void fokuszValtozott() {
    if (m_vege || !fokuszban())
      return;
    for (const xcb_key_press_event_t& k : std::exchange(m_tartott, {}))
      kuldes(k);
    befejezesHaKesz();
  }
  void kuldes(xcb_key_press_event_t k) {
    k.event = static_cast<xcb_window_t>(m_ablak->winId());
    k.child = XCB_NONE;
    const uint32_t maszk =
        (k.response_type & 0x7f) == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
    xcb_send_event(m_kapcsolat, 0, k.event, maszk, reinterpret_cast<const char*>(&k));
    xcb_flush(m_kapcsolat);
    ++m_uton;
  }
  void befejezesHaKesz() {
    if (m_uton == 0 && fokuszban())
      vege();
  }
  void vege() {
    m_vege = true;
    deleteLater();
  }

  QWidget* m_ablak;
  xcb_connection_t* m_kapcsolat;
  std::vector<xcb_key_press_event_t> m_tartott;
  int m_uton = 0;  // sent again, not back yet
  bool m_vege = false;
};

// Holds the window's keys under X until it has the focus.
void xGepelesTartasa(QWidget* ablak) {
  const auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x && x->connection())
    new XGepelesTarto(ablak, x->connection());
}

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
  xGepelesTartasa(ablak);
}
