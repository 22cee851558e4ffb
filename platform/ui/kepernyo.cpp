#include "platform/ui/kepernyo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// A title bar and borders before the window manager has framed the window.
constexpr QSize kKeretBecsles(8, 32);

QScreen* kepernyo(const QWidget* ablak) {
  QScreen* s = ablak->screen();
  return s ? s : QGuiApplication::primaryScreen();
}

class MegjelenesFigyelo final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A window that grows while shown (a larger page) may reach past the
    // screen as well as one placed off it.
    if ((e->type() != QEvent::Show && e->type() != QEvent::Resize) || !o->isWidgetType())
      return false;
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::Resize && !w->isVisible())
      return false;
    const Qt::WindowType tipus = w->windowType();
    if (w->isWindow() && (tipus == Qt::Window || tipus == Qt::Dialog))
      QTimer::singleShot(0, w, [w] { KepernyonTartas(w); });
    return false;
  }
};

// The frame around the window: the known one, or an estimate before the
// window manager framed it.
QSize keret(const QWidget* ablak) {
  return ablak->isWindow() && ablak->isVisible() && ablak->frameGeometry() != ablak->geometry()
             ? ablak->frameGeometry().size() - ablak->geometry().size()
             : kKeretBecsles;
}

const QWidget* felettesAblak(const QWidget* ablak) {
  const QWidget* felett = ablak->parentWidget() ? ablak->parentWidget()->window() : QApplication::activeWindow();
  return felett && felett != ablak && felett->isVisible() ? felett : nullptr;
}

// Places a window once it has shown, after its own sizing and placing.
class MegjelenteKozepre final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent) {
      auto* ablak = static_cast<QWidget*>(o);
      ablak->removeEventFilter(this);
      deleteLater();
      KepernyonTartas(ablak);
      FelettesFeleKozepre(ablak);
    }
    return false;
  }
};

}  // namespace

void AblakokKepernyonTartasa() {
  static MegjelenesFigyelo* figyelo = nullptr;
  if (!figyelo && QCoreApplication::instance()) {
    figyelo = new MegjelenesFigyelo(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(figyelo);
  }
}

void FelettesFeleHelyezes(QWidget* ablak) {
  if (ablak->isVisible() || ablak->testAttribute(Qt::WA_Moved))
    return;
  const QWidget* felett = felettesAblak(ablak);
  if (!felett)
    return;
  if (!ablak->testAttribute(Qt::WA_Resized))
    ablak->adjustSize();
  ablak->move(felett->frameGeometry().center() - QPoint(ablak->width() / 2, ablak->height() / 2));
}

void FelettesFeleKozepre(QWidget* ablak) {
  const QScreen* s = kepernyo(ablak);
  if (!s || ablak->isMaximized() || ablak->isFullScreen())
    return;
  const QRect terulet = s->availableGeometry();
  const QWidget* felett = felettesAblak(ablak);
  const QPoint kozep = felett ? felett->frameGeometry().center() : terulet.center();
  const QSize kulso = ablak->size() + keret(ablak);
  const QPoint bal = kozep - QPoint(kulso.width() / 2, kulso.height() / 2);
  ablak->move(std::clamp(bal.x(), terulet.left(), std::max(terulet.left(), terulet.right() + 1 - kulso.width())),
              std::clamp(bal.y(), terulet.top(), std::max(terulet.top(), terulet.bottom() + 1 - kulso.height())));
}

void MegjelenesutanKozepre(QWidget* ablak) { ablak->installEventFilter(new MegjelenteKozepre(ablak)); }

QSize KepernyoTerulet(const QWidget* ablak) {
  const QScreen* s = kepernyo(ablak);
  if (!s)
    return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return (s->availableGeometry().size() - keret(ablak)).expandedTo(QSize(1, 1));
}

void KepernyonTartas(QWidget* ablak) {
  const QScreen* s = kepernyo(ablak);
  if (!s)
    return;
  const QSize hely = KepernyoTerulet(ablak);
  ablak->setMinimumSize(ablak->minimumSize().boundedTo(hely));
  if (ablak->isMaximized() || ablak->isFullScreen())
    return;
  if (ablak->width() > hely.width() || ablak->height() > hely.height())
    ablak->resize(ablak->size().boundedTo(hely));
  // A window not yet placed is centred by Qt when it shows.
  if (!ablak->isVisible() && !ablak->testAttribute(Qt::WA_Moved))
    return;
  const QRect terulet = s->availableGeometry();
  const QRect keret = ablak->frameGeometry();
  QPoint hova = ablak->pos();
  hova.setX(std::clamp(keret.x(), terulet.left(), std::max(terulet.left(), terulet.right() + 1 - keret.width())));
  hova.setY(std::clamp(keret.y(), terulet.top(), std::max(terulet.top(), terulet.bottom() + 1 - keret.height())));
  if (hova != ablak->pos())
    ablak->move(hova);
}
