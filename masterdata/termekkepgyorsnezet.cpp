/*
 * Shows the current product's photo in a panel floating over the register's grid. A timer drives
 * it: each tick compares the current product with the last one loaded, queries the photo only when
 * they differ, and then places the panel again. The full-size picture is kept beside the scaled
 * one for opening in the viewer. Switching the view off stops the timer and stores the choice for
 * later openings.
 */
#include "masterdata/termekkepgyorsnezet.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include "common/adatlekerdezesek.h"
#include "common/helyimappak.h"
#include "masterdata/termekfoto.h"
#include "masterdata/termeknyilv.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kGyorsnezet = QStringLiteral("Kép gyorsnézet terméktörzs");
constexpr int kPanelMeret = 220;
constexpr int kMargo = 10;
// Four times the coloured strip under the window's header.
constexpr int kTavolsag = 4 * 7;

}  // namespace

TTermekKepGyorsnezet::TTermekKepGyorsnezet(TTermeknyilvForm* nyilv) : QObject(nyilv), m_nyilv(nyilv) {
  KepTimer = new QTimer(this);
  KepTimer->setObjectName(QStringLiteral("KepTimer"));
  KepTimer->setInterval(500);
  // The panel is a child of the form, not of the grid, so its position is given in the form's
  // coordinates.
  KepPanel = new QLabel(nyilv);
  KepPanel->setObjectName(QStringLiteral("KepPanel"));
  KepPanel->setAlignment(Qt::AlignCenter);
  KepPanel->setFixedSize(kPanelMeret, kPanelMeret);
  KepPanel->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid gray; }"));
  KepPanel->setContextMenuPolicy(Qt::CustomContextMenu);
  KepPanel->hide();
  auto* menu = new QMenu(KepPanel);
  menu->setObjectName(QStringLiteral("KepPopup"));
  QAction* ki = menu->addAction(QStringLiteral("Kép gyorsnézet kikapcsolása"));
  connect(ki, &QAction::triggered, this, &TTermekKepGyorsnezet::Kikapcsolas);
  KepMegnyitAct = new QAction(QStringLiteral("Kép megnyitása"), nyilv);
  KepMegnyitAct->setObjectName(QStringLiteral("KepMegnyitAct"));
  KepMegnyitAct->setShortcut(Qt::Key_F6);
  nyilv->addAction(KepMegnyitAct);
  connect(KepMegnyitAct, &QAction::triggered, this, &TTermekKepGyorsnezet::KepMegnyitas);
  // QLabel has no click signal, so left clicks are caught in eventFilter.
  KepPanel->installEventFilter(this);
  connect(KepPanel, &QWidget::customContextMenuRequested, menu, [menu] { menu->popup(QCursor::pos()); });
  connect(KepTimer, &QTimer::timeout, this, &TTermekKepGyorsnezet::Frissites);
  // A rebuilt list loads the photo again.
  connect(nyilv->wwDBGrid1->model(), &QAbstractItemModel::modelReset, this, [this] { m_utolsoTermek = -1; });
  // The default applies only while the user has no stored value.
  if (RegistryOlvas(true, kBeallitasok, kGyorsnezet, KiszolgaloGepE() ? QStringLiteral("1") : QStringLiteral("0")) ==
      QLatin1String("1"))
    KepTimer->start();
}

void TTermekKepGyorsnezet::Frissites() {
  if (!m_nyilv->isVisible() || m_nyilv->SorDarab() == 0) {
    KepPanel->hide();
    return;
  }
  const int termek = m_nyilv->AktualisID();
  if (termek != m_utolsoTermek) {
    // The id is stored before the query and whatever its result, so a product without a photo
    // costs one query and not one in every tick.
    m_utolsoTermek = termek;
    QLabel betoltott;
    Lekerdezes q(MainConnection);
    if (TermekKepBetoltes(betoltott, termek, q)) {
      m_kep = betoltott.pixmap();
      // With the margins taken off, the picture fits into 220 - 2 * 10 = 200 pixels each way,
      // keeping its proportions.
      KepPanel->setPixmap(m_kep.scaled(kPanelMeret - 2 * kMargo, kPanelMeret - 2 * kMargo,
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation));
      KepPanel->show();
      KepPanel->raise();
    } else {
      KepPanel->hide();
    }
  }
  // Done in every tick, since scrolling or resizing can move the current row while the product
  // stays the same.
  if (KepPanel->isVisible())
    elhelyezes();
}

// Under the current row when it is in the upper part of a long list, above
// it otherwise.
void TTermekKepGyorsnezet::elhelyezes() {
  const QTableView* grid = m_nyilv->wwDBGrid1;
  // At least 1, as the next line divides by it.
  const int sorMagassag = std::max(1, grid->verticalHeader()->defaultSectionSize());
  const int lathatoSorok = grid->viewport()->height() / sorMagassag;
  const int elso = grid->rowAt(0);
  const int aktualis = grid->currentIndex().row();
  // With 25 visible rows from row 100, current row 116 gives 16 / 25 = 0.64 and the panel goes to
  // the top; row 114 gives 0.56 and it stays at the bottom. Grids showing 20 rows or fewer use the
  // bottom, and that test also keeps a zero row count out of the division. rowAt gives -1 when no
  // row is at the top.
  const bool felul = lathatoSorok > 20 && elso >= 0 && aktualis >= elso &&
                     double(aktualis - elso) / lathatoSorok > 0.6;
  // The grid's rectangle is translated into the form's coordinates, the ones move() expects here.
  const QRect terulet(grid->mapTo(m_nyilv, QPoint(0, 0)), grid->size());
  const int x = terulet.right() - KepPanel->width() - kTavolsag;
  const int y = felul ? terulet.top() + kTavolsag : terulet.bottom() - KepPanel->height() - kTavolsag;
  KepPanel->move(x, y);
}

// F6 or a click on the panel: the shown photo in the picture viewer.
void TTermekKepGyorsnezet::KepMegnyitas() {
  if (KepPanel->isVisible() && !m_kep.isNull() && TermekKepMegtekintes())
    TermekKepMegtekintes()(m_kep);
}

bool TTermekKepGyorsnezet::eventFilter(QObject* objektum, QEvent* esemeny) {
  if (objektum == KepPanel && esemeny->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(esemeny)->button() == Qt::LeftButton)
    KepMegnyitas();
  return QObject::eventFilter(objektum, esemeny);
}

void TTermekKepGyorsnezet::Kikapcsolas() {
  // Without the right neither the stored value nor the running timer changes.
  if (!JogosultsagEllenorzes(QStringLiteral("BEALLIT_KEZELES")))
    return;
  RegistryIr(true, kBeallitasok, kGyorsnezet, QStringLiteral("0"));
  KepTimer->stop();
  KepPanel->hide();
  TajekoztatoUzenet(
      QStringLiteral("A gyorsnézet funkciót a Kezelési beállításoknál bármikor visszakapcsolhatja!"),
      QStringLiteral("Információ"));
}

void TermekKepGyorsnezetBekotes(TTermeknyilvForm* nyilv) {
  // The form becomes the parent and deletes the object with itself.
  auto* gyorsnezet = new TTermekKepGyorsnezet(nyilv);
  gyorsnezet->setObjectName(QStringLiteral("KepGyorsnezet"));
}
