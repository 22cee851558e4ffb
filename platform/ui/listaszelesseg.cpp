/*
 * Widens combo boxes to fit their longest item. A filter on the application hangs one
 * TartalomSzerint on each list as it is polished; that object then sets the list's minimum width
 * again after model changes and on show, font and style events. Model changes are gathered through
 * a zero timer, while the events measure at once.
 */
#include "platform/ui/listaszelesseg.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>

namespace {

// The width that shows the longest item whole, with the list's frame and
// arrow.
int tartalomSzelesseg(const QComboBox* lista) {
  const QFontMetrics betu = lista->fontMetrics();
  int szoveg = 0;
  for (int i = 0; i < lista->count(); ++i) {
    const int ikon = lista->itemIcon(i).isNull() ? 0 : lista->iconSize().width() + 4;
    szoveg = std::max(szoveg, betu.horizontalAdvance(lista->itemText(i)) + ikon);
  }
  QStyleOptionComboBox opt;
  opt.initFrom(lista);
  opt.editable = false;
  const QSize tartalom(szoveg, std::max(betu.height(), lista->iconSize().height()));
  int szelesseg = lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, tartalom, lista).width();
  // On a screen 1920 pixels wide the result is at most 640, however long the items are.
  if (const QScreen* s = lista->screen())
    szelesseg = std::min(szelesseg, s->availableGeometry().width() / 3);
  return szelesseg;
}

// Sits on one list: its minimum width follows its items, measured once the
// changes of a turn of the event loop are in (a list filled item by item is
// measured once).
class TartalomSzerint final : public QObject {
 public:
  explicit TartalomSzerint(QComboBox* lista) : QObject(lista), m_lista(lista) {
    // The class has no Q_OBJECT, so findChild cannot tell it from another QObject by type;
    // ListaTartalomSzerint finds it by this name.
    setObjectName(QStringLiteral("TartalomSzerint"));
    lista->installEventFilter(this);
    modellFigyeles();
    igazitas();
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
      igazitas();
    return false;
  }

 private:
  void modellFigyeles() {
    QAbstractItemModel* m = m_lista->model();
    // The list may be given another model later, so igazitas calls this on each run; the
    // comparison keeps the same model from being connected twice.
    if (m == m_modell)
      return;
    m_modell = m;
    for (auto jel : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
      connect(m, jel, this, [this] { kesobb(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this] { kesobb(); });
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { kesobb(); });
  }
  void kesobb() {
    // Fifty items added one by one signal fifty times but start one timer; igazitas clears the
    // flag.
    if (m_varakozik)
      return;
    m_varakozik = true;
    QTimer::singleShot(0, this, [this] { igazitas(); });
  }
  void igazitas() {
    m_varakozik = false;
    modellFigyeles();
    if (m_lista->isEditable())
      return;
    // A minimum the window gave the list itself stays the least.
    const int most = m_lista->minimumWidth();
    // A width other than the last one set here came from outside and becomes the floor. With 80
    // from the window and content of 120, 120 is set; when the content shrinks to 60, 120 is known
    // as our own and the width returns to 80.
    if (most != m_beallitott)
      m_sajat = most;
    const int kell = std::min(std::max(m_sajat, tartalomSzelesseg(m_lista)), m_lista->maximumWidth());
    m_beallitott = kell;
    if (kell != most)
      m_lista->setMinimumWidth(kell);
  }

  QComboBox* m_lista;
  QAbstractItemModel* m_modell = nullptr;
  bool m_varakozik = false;
  int m_sajat = 0;
  int m_beallitott = -1;
};

class ListaFigyelo final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Polish arrives after construction and before the first showing, so the cast already sees the
    // finished combo box.
    if (e->type() == QEvent::Polish)
      if (auto* lista = qobject_cast<QComboBox*>(o))
        ListaTartalomSzerint(lista);
    return false;
  }
};

}  // namespace

void ListaTartalomSzerint(QComboBox* lista) {
  if (!lista->findChild<TartalomSzerint*>(QStringLiteral("TartalomSzerint"), Qt::FindDirectChildrenOnly))
    new TartalomSzerint(lista);
}

void ListakTartalomSzerint() {
  static ListaFigyelo* figyelo = nullptr;
  if (!figyelo && QCoreApplication::instance()) {
    figyelo = new ListaFigyelo(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(figyelo);
  }
}
