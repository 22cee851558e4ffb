/*
 * Holds one product's photo as JPEG bytes together with a state that says what the save has to do.
 * Loading, choosing a file and deleting each set bytes and state as a pair and then redraw the
 * frame, while the database stays untouched until Mentes. The viewer for enlarged pictures is
 * plugged in from outside through a shared function object.
 */
#include "masterdata/termekfoto.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/keptar.h"

namespace {

constexpr int kMaxSzelesseg = 1024;
constexpr int kMaxMagassag = 768;
constexpr qint64 kMaxBajt = 204800;
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kKepPath = QStringLiteral("Kép path");
const QString kMasikKep = QStringLiteral("Kérem, adjon meg egy másik képet!");

}  // namespace

// Returned by reference so that the viewer can be assigned through it; the static inside is built
// at the first call, whichever source file makes it.
std::function<void(const QPixmap&)>& TermekKepMegtekintes() {
  static std::function<void(const QPixmap&)> f;
  return f;
}

TTermekFotoKeret::TTermekFotoKeret(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("KepDoboz"));
  setFrameShape(QFrame::StyledPanel);
  setFixedSize(180, 140);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Termék fénykép"));
  Termekkep = new QLabel(this);
  Termekkep->setObjectName(QStringLiteral("Termekkep"));
  // Without this the label would take the clicks and mousePressEvent of the frame would miss them.
  Termekkep->setAttribute(Qt::WA_TransparentForMouseEvents);
  KepMenu = new QMenu(this);
  KepMegadasaAct = KepMenu->addAction(QStringLiteral("Kép megadása"));
  KepMegadasaAct->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
  KepTorleseAct = KepMenu->addAction(QStringLiteral("Kép törlése"));
  KepMenu->addSeparator();
  KepMegnyitAct = KepMenu->addAction(QStringLiteral("Kép nagyítása"));
  KepMegnyitAct->setShortcut(QKeySequence(Qt::Key_F6));
  connect(KepMegadasaAct, &QAction::triggered, this, &TTermekFotoKeret::KepMegadasaActExecute);
  connect(KepTorleseAct, &QAction::triggered, this, &TTermekFotoKeret::KepTorleseMenuClick);
  connect(KepMegnyitAct, &QAction::triggered, this, &TTermekFotoKeret::KepMegnyitActExecute);
  connect(KepMenu, &QMenu::aboutToShow, this, [this] { KepMegnyitAct->setVisible(VanKep()); });
  kepMutatas();
}

// The placeholder icon stands in both for an empty photo and for bytes that do not decode.
void TTermekFotoKeret::kepMutatas() {
  QPixmap kep;
  if (!m_jpeg.isEmpty())
    kep.loadFromData(m_jpeg);
  if (kep.isNull())
    kep = TKepTarForm::Ikon(QStringLiteral("NincsKep")).pixmap(64);
  Termekkep->setPixmap(kep);
  KepIgazitasKeretbe(Termekkep, rect());
}

void TTermekFotoKeret::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  KepIgazitasKeretbe(Termekkep, rect());
}

void TTermekFotoKeret::mousePressEvent(QMouseEvent* e) {
  // A left click on a picture enlarges it; otherwise the menu opens.
  if (e->button() == Qt::LeftButton && VanKep())
    KepMegnyitActExecute();
  else
    KepMenuPopup();
}

void TTermekFotoKeret::KepMenuPopup() { KepMenu->popup(QCursor::pos()); }

void TTermekFotoKeret::Betoltes(int termekId, bool masolat) {
  m_jpeg.clear();
  m_allapot = Valtozatlan;
  if (termekId > 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select kep1 from fenykepek where termekid=?"), {termekId});
    if (!q.Eof())
      m_jpeg = q.Ertek(QStringLiteral("kep1")).toByteArray();
  }
  // A copied photo counts as new, so Mentes inserts it under the new product's id; a copy without
  // a photo stays Valtozatlan.
  if (masolat && VanKep())
    m_allapot = Uj;
  kepMutatas();
}

bool TTermekFotoKeret::KepFajlBetoltes(const QString& fajl) {
  const auto elutasitas = [](const QString& hiba) {
    FigyelmeztetoUzenet(hiba + QLatin1Char('\n') + kMasikKep);
    return false;
  };
  // The size is known before the file is read whole; a refused picture
  // leaves the current one in place.
  QFile f(fajl);
  // The limit itself is allowed: 204800 bytes pass, 204801 are refused.
  if (f.open(QIODevice::ReadOnly) && f.size() > kMaxBajt)
    return elutasitas(QStringLiteral("A kép mérete nem haladhatja meg a 200 kByte-ot!"));
  QByteArray adat;
  // One byte more than the limit is read, so that the later check on adat.size() still notices a
  // file that turned out longer than its reported size.
  if (f.isOpen())
    adat = f.read(kMaxBajt + 1);
  QBuffer puffer(&adat);
  puffer.open(QIODevice::ReadOnly);
  QImageReader olvaso(&puffer, "jpeg");
  // The dimensions are asked from the reader before any decoding into a pixmap, so an oversized
  // picture is refused first.
  const QSize meret = olvaso.size();
  if (adat.isEmpty() || !olvaso.canRead() || !meret.isValid()) {
    FigyelmeztetoUzenet(QStringLiteral("A kép betöltése nem sikerült!"));
    return false;
  }
  if (meret.width() > kMaxSzelesseg || meret.height() > kMaxMagassag)
    return elutasitas(QStringLiteral("A kép mérete nem haladhatja meg a 1024x768 pixel méretet!"));
  if (adat.size() > kMaxBajt)
    return elutasitas(QStringLiteral("A kép mérete nem haladhatja meg a 200 kByte-ot!"));
  m_jpeg = adat;
  m_allapot = Uj;
  kepMutatas();
  // The callback may be unset, and calling an empty std::function throws.
  if (Modositas)
    Modositas();
  return true;
}

void TTermekFotoKeret::KepMegadasaActExecute() {
  const QString fajl = Felulet().fajlMegnyitas(window(), QStringLiteral("Termék fénykép megadása"),
                                               RegistryOlvas(true, kBeallitasok, kKepPath, QDir::homePath()),
                                               QStringLiteral("JPEG Image File (*.jpg *.jpeg)"));
  if (fajl.isEmpty())
    return;
  // The folder is remembered before the file is checked, so the next dialog opens there even after
  // a refused picture.
  RegistryIr(true, kBeallitasok, kKepPath, QFileInfo(fajl).absolutePath() + QLatin1Char('/'));
  KepFajlBetoltes(fajl);
}

void TTermekFotoKeret::KepTorleseMenuClick() {
  m_jpeg.clear();
  m_allapot = Torolt;
  kepMutatas();
  if (Modositas)
    Modositas();
}

void TTermekFotoKeret::KepMegnyitActExecute() {
  QPixmap kep;
  // Decodes the stored bytes instead of reusing the label's pixmap, which may be the placeholder.
  // The shortcut can also arrive when there is no photo.
  if (!VanKep() || !kep.loadFromData(m_jpeg) || !TermekKepMegtekintes())
    return;
  TermekKepMegtekintes()(kep);
}

void TTermekFotoKeret::Mentes(Lekerdezes& q, int termekId) {
  if (m_allapot == Valtozatlan)
    return;
  // Deleting first serves both states: Torolt ends here, and Uj inserts its row without leaving
  // the old one beside it.
  q.ExecSQL(QStringLiteral("delete from fenykepek where termekid=?"), {termekId});
  if (m_allapot == Uj && VanKep())
    q.ExecSQL(QStringLiteral("insert into fenykepek (termekid,kep1) values (?,?)"), {termekId, m_jpeg});
}
