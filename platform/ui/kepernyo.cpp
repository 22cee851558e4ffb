#include "platform/ui/kepernyo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// A title bar and borders before the window manager has framed the window.
constexpr QSize kKeretBecsles(8, 32);

const char* const kKeretIgazitva = "lomvaraKeretIgazitva";

QScreen* kepernyo(const QWidget* ablak) {
  QScreen* s = ablak->screen();
  return s ? s : QGuiApplication::primaryScreen();
}

// The window system has reported the window's frame (a frameless window has
// none to report).
bool keretIsmert(const QWidget* ablak) {
  return ablak->frameGeometry() != ablak->geometry() || ablak->windowFlags().testFlag(Qt::FramelessWindowHint);
}

class MegjelenesFigyelo final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if ((t != QEvent::Show && t != QEvent::Resize && t != QEvent::Move) || !o->isWidgetType())
      return false;
    auto* w = static_cast<QWidget*>(o);
    const Qt::WindowType tipus = w->windowType();
    if (!w->isWindow() || (tipus != Qt::Window && tipus != Qt::Dialog))
      return false;
    // A window that grows while shown (a larger page) may reach past the
    // screen as well as one placed off it. A window placed before the window
    // manager framed it is placed again once its frame is known.
    // While framing, the window system reports the window at the screen's
    // corner for a moment, its frame off the screen: that is no place to
    // correct.
    const bool keretezes = w->geometry().topLeft() == QPoint(0, 0);
    const bool kepernyore = e->type() == QEvent::Show || (e->type() == QEvent::Resize && w->isVisible()) ||
                            (e->type() == QEvent::Move && w->isVisible() && keretIsmert(w) && !keretezes &&
                             !w->property(kKeretIgazitva).toBool());
    if (!kepernyore)
      return false;
    if (e->type() == QEvent::Move)
      w->setProperty(kKeretIgazitva, true);
    QTimer::singleShot(0, w, [w] { KepernyonTartas(w); });
    return false;
  }
};

// The frame around the window: the known one, or an estimate before the
// window manager framed it.
QSize keret(const QWidget* ablak) {
  return ablak->isWindow() && ablak->isVisible() && keretIsmert(ablak)
             ? ablak->frameGeometry().size() - ablak->geometry().size()
             : kKeretBecsles;
}

// The window's place with its frame: the known one, or the estimated frame
// around the window (the title bar above it).
QRect keretHelye(const QWidget* ablak) {
  if (keretIsmert(ablak))
    return ablak->frameGeometry();
  const int szel = kKeretBecsles.width() / 2;
  return ablak->geometry().adjusted(-szel, szel - kKeretBecsles.height(), szel, szel);
}

// Moves the window so that its frame's top left corner is at the point. A
// window not framed yet is moved by its inside: its frame is estimated.
void keretMozgatas(QWidget* ablak, const QPoint& hova) {
  ablak->move(hova + ablak->pos() - keretHelye(ablak).topLeft());
}

const QWidget* felettesAblak(const QWidget* ablak) {
  const QWidget* felett = ablak->parentWidget() ? ablak->parentWidget()->window() : AktivAblak();
  return felett && felett != ablak && felett->isVisible() ? felett : nullptr;
}

// Centres the window over felett (or the screen), frame included, kept
// wholly inside the screen's free area.
void kozepre(QWidget* ablak, const QWidget* felett) {
  const QScreen* s = kepernyo(ablak);
  if (!s || ablak->isMaximized() || ablak->isFullScreen())
    return;
  const QRect terulet = s->availableGeometry();
  const QPoint kozep = felett ? felett->frameGeometry().center() : terulet.center();
  const QSize kulso = ablak->size() + keret(ablak);
  const QPoint bal = kozep - QPoint(kulso.width() / 2, kulso.height() / 2);
  keretMozgatas(ablak,
                QPoint(std::clamp(bal.x(), terulet.left(), std::max(terulet.left(), terulet.right() + 1 - kulso.width())),
                       std::clamp(bal.y(), terulet.top(), std::max(terulet.top(), terulet.bottom() + 1 - kulso.height()))));
}

// Places a window once it has shown, after its own sizing and placing, over
// the window it belonged to before it showed: once shown, a modal window
// is the topmost modal window itself.
class MegjelenteKozepre final : public QObject {
 public:
  MegjelenteKozepre(QWidget* ablak, const QWidget* felett) : QObject(ablak), m_felett(felett) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent) {
      auto* ablak = static_cast<QWidget*>(o);
      ablak->removeEventFilter(this);
      deleteLater();
      KepernyonTartas(ablak);
      kozepre(ablak, m_felett && m_felett->isVisible() ? m_felett.data() : felettesAblak(ablak));
    }
    return false;
  }

 private:
  QPointer<const QWidget> m_felett;
};

}  // namespace

QWidget* AktivAblak() {
  QWidget* aktiv = QApplication::activeWindow();
  if (aktiv && aktiv->isVisible())
    return aktiv;
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible() ? modal : nullptr;
}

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

void FelettesFeleKozepre(QWidget* ablak) { kozepre(ablak, felettesAblak(ablak)); }

void MegjelenesutanKozepre(QWidget* ablak) {
  ablak->installEventFilter(new MegjelenteKozepre(ablak, felettesAblak(ablak)));
}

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
  const QRect keret = keretHelye(ablak);
  const QPoint hova(std::clamp(keret.x(), terulet.left(), std::max(terulet.left(), terulet.right() + 1 - keret.width())),
                    std::clamp(keret.y(), terulet.top(), std::max(terulet.top(), terulet.bottom() + 1 - keret.height())));
  if (hova != keret.topLeft())
    keretMozgatas(ablak, hova);
}
