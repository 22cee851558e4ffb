/*
 * Keeps window geometry in two stores: sizes go to the registry, positions to the text list
 * AblakPoziciok of the main window's data. AblakMeretMentes writes both, AblakMeretBetoltes reads
 * the size and FormPozicioVisszaallitas the position. The other functions centre a window, set its
 * minimum size or grow it to fit its content. Both stores use the objectName as key, so it must be
 * set before these calls and stay the same.
 */
#include "common/ablakhelyzet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <cmath>

#include "platform/registry/registry.h"
#include "platform/ui/kepernyo.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakMeret = QStringLiteral("AblakMeret");
// Set on a window whose position was restored while it shows; cleared
// when it hides.
const char* const kVisszaallitva = "PozicioVisszaallitva";

// Clears the mark when a watched window hides, so that its next showing restores the position
// again. It only observes: false lets the event go on to the window.
class VisszaallitasVege final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide)
      o->setProperty(kVisszaallitva, false);
    return false;
  }
};

void visszaallitottkentJeloles(QWidget* ablak) {
  // One filter object serves all windows; it belongs to the application object.
  static auto* vege = new VisszaallitasVege(QCoreApplication::instance());
  ablak->removeEventFilter(vege);
  ablak->installEventFilter(vege);
  ablak->setProperty(kVisszaallitva, true);
}

// Entries are "name=Left,Top|"; an entry is found only at the start of the
// list or right after a "|", so one window's name ending another's cannot
// match the wrong entry.
qsizetype findEntry(const QString& lista, const QString& nev) {
  const QString key = nev + QLatin1Char('=');
  if (lista.startsWith(key))
    return 0;
  // The search hits the bar, so 1 is added to reach the name: in "A=1,2|B=3,4|" the entry B is
  // found at 5 and 6 is returned.
  const qsizetype at = lista.indexOf(QLatin1Char('|') + key);
  return at < 0 ? -1 : at + 1;
}

}  // namespace

void AblakMeretBetoltes(QWidget* ablak) {
  const QString nev = ablak->objectName();
  // Only the main form has a default size; another window with nothing stored keeps the size it
  // has.
  const QString alap = nev.toUpper() == QLatin1String("MAINFORM") ? QStringLiteral("915x720") : QString();
  const QString meret = RegistryOlvas(true, kAblakMeret, nev, alap);
  if (meret.isEmpty())
    return;
  if (meret == QLatin1String("MAX")) {
    ablak->setWindowState(ablak->windowState() | Qt::WindowMaximized);
    return;
  }
  ablak->setWindowState(ablak->windowState() & ~Qt::WindowMaximized);
  bool ok = false;
  const int w = meret.section(QLatin1Char('x'), 0, 0).toInt(&ok);
  if (!ok)
    return;
  // The width is applied before the height is parsed, so a stored "800" without a height still
  // sets the width.
  ablak->resize(w, ablak->height());
  const int h = meret.section(QLatin1Char('x'), 1).toInt(&ok);
  if (ok)
    ablak->resize(w, h);
  KepernyonTartas(ablak);
}

void MinimalisMeretBeallitas(QWidget* ablak, int szelesseg, int magassag) {
  // Only the width is scaled: 400 becomes 500 at 120 dots per inch, while the height is taken as
  // given.
  ablak->setMinimumSize(qRound(szelesseg * ablak->logicalDpiX() / 96.0), magassag > 0 ? magassag : ablak->minimumHeight());
  KepernyonTartas(ablak);
}

void AblakMeretMentes(QWidget* ablak) {
  const QString meret = ablak->isMaximized() ? QStringLiteral("MAX")
                                             : QString::number(ablak->width()) + QLatin1Char('x') + QString::number(ablak->height());
  RegistryIr(true, kAblakMeret, ablak->objectName(), meret);
  FormPozicioMegjegyzes(ablak);
}

void FormPozicioMegjegyzes(QWidget* ablak) {
  QString& lista = Foablak().AblakPoziciok;
  const QString nev = ablak->objectName();
  const QString entry = nev + QLatin1Char('=') + QString::number(ablak->x()) + QLatin1Char(',') +
                        QString::number(ablak->y()) + QLatin1Char('|');
  const qsizetype at = findEntry(lista, nev);
  if (at < 0) {
    lista = entry + lista;
    return;
  }
  const qsizetype end = lista.indexOf(QLatin1Char('|'), at);
  // The old entry is cut out and the new one put in front, so a window has one entry: moving B to
  // 5,6 turns "A=1,2|B=3,4|" into "B=5,6|A=1,2|".
  const QString before = lista.left(at);
  const QString after = end < 0 ? QString() : lista.mid(end + 1);
  lista = entry + before + after;
}

void FormPozicioVisszaallitas(QWidget* ablak) {
  if (ablak->property(kVisszaallitva).toBool())
    return;
  // Marked before the lookup, so a window without an entry also counts as restored until it hides.
  visszaallitottkentJeloles(ablak);
  const QString& lista = Foablak().AblakPoziciok;
  const qsizetype at = findEntry(lista, ablak->objectName());
  if (at < 0)
    return;
  const qsizetype end = lista.indexOf(QLatin1Char('|'), at);
  // For "B=3,4" this leaves "3,4"; an entry with no closing bar is read to the end of the list.
  const QString pos = lista.mid(at, end < 0 ? -1 : end - at).section(QLatin1Char('='), 1);
  bool okX = false, okY = false;
  const int x = pos.section(QLatin1Char(','), 0, 0).toInt(&okX);
  const int y = pos.section(QLatin1Char(','), 1).toInt(&okY);
  if (!okX || !okY)
    return;
  ablak->setWindowState(ablak->windowState() & ~Qt::WindowMaximized);
  ablak->move(x, y);
}

namespace {
// Halves round to even.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void MaximalizaltAblakIgazitas(QWidget* ablak) {
  if (!ablak->isMaximized())
    FormPozicioVisszaallitas(ablak);
}

void FormKozepre(QWidget* ablak, const QWidget* felett) {
  if (!felett)
    felett = ablak->parentWidget() ? ablak->parentWidget()->window() : AktivAblak();
  QRect area;
  // A hidden window, or the window itself, is no reference to centre on; the primary screen is
  // used then.
  if (felett && felett != ablak && felett->isVisible()) {
    area = felett->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->geometry();
  }
  // For a 301 wide window over an area 800 wide starting at 100, 349.5 is rounded to 350.
  ablak->move(roundEven(area.x() + area.width() / 2.0 - ablak->width() / 2.0),
              roundEven(area.y() + area.height() / 2.0 - ablak->height() / 2.0));
}

void GorgetesNelkuliMeret(QWidget* ablak, const QScrollArea* gorgeto) {
  const QWidget* tartalom = gorgeto->widget();
  if (!tartalom || !RegistryOlvas(true, kAblakMeret, ablak->objectName(), QString()).isEmpty())
    return;
  // The layout has to be applied first, otherwise the viewport size read below could be out of
  // date.
  if (ablak->layout())
    ablak->layout()->activate();
  const QSize kell = tartalom->sizeHint().expandedTo(tartalom->minimumSizeHint()).expandedTo(tartalom->minimumSize());
  // Negative differences become 0, so the window never shrinks here: content of 600x500 in a
  // viewport of 580x520 adds 20 to the width and nothing to the height.
  const QSize hiany = (kell - gorgeto->viewport()->size()).expandedTo(QSize(0, 0));
  if (hiany.isNull())
    return;
  // Taken before the resize, which keeps the top left corner and so shifts the centre.
  const QPoint kozep = FormKozeppontja(ablak);
  ablak->resize((ablak->size() + hiany).boundedTo(KepernyoTerulet(ablak)));
  FormKozepreHelyezes(ablak, kozep);
  KepernyonTartas(ablak);
}

QPoint FormKozeppontja(const QWidget* ablak) {
  // Half the size is rounded as in FormKozepreHelyezes, so with an unchanged size the pair gives
  // back exactly the same position.
  return {roundEven(ablak->width() / 2.0) + ablak->x(), roundEven(ablak->height() / 2.0) + ablak->y()};
}

void FormKozepreHelyezes(QWidget* ablak, QPoint kozep) {
  ablak->move(kozep.x() - roundEven(ablak->width() / 2.0), kozep.y() - roundEven(ablak->height() / 2.0));
}
