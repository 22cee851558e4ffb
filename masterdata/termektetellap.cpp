/*
 * Runs the list page of the product editor on a temporary table. TablaLetrehozasa copies the
 * stored rows into it; new, modify, delete and take-over then change that copy, and this code
 * never writes the stored table. Each change ends in Megnyitas, which rebuilds the model through
 * the derived page's listaToltes. The line id in the user role of a row's first cell ties the grid
 * to the table, and Modositas tells the editor that something changed.
 */
#include "masterdata/termektetellap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/szamok.h"
#include "masterdata/egyediarlista.h"
#include "masterdata/partneregyediarakszerk.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

void TMennyisegOsszeg::Hozzaad(const QString& mee, double mennyiseg) {
  // The first line sets the unit even when it is empty, which is why m_van is kept apart from
  // m_mee. Adding 2 "kg" and 3 "KG " gives 5 with "kg"; a later "db" line clears m_egyforma, and
  // nothing sets it again.
  if (!m_van)
    m_mee = mee.trimmed();
  m_van = true;
  m_egyforma = m_egyforma && mee.trimmed().toUpper() == m_mee.toUpper();
  m_osszeg += mennyiseg;
}

QString TMennyisegOsszeg::Szoveg(int tizedes) const {
  if (!m_van || !m_egyforma || m_mee.isEmpty())
    return QString();
  return SzamFormazas(m_osszeg, tizedes) + QLatin1Char(' ') + m_mee;
}

TTermekTetelLap::TTermekTetelLap(const Leiras& leiras, QWidget* parent)
    : QWidget(parent), m_modell(new QStandardItemModel(this)), m_leiras(leiras) {
  setObjectName(leiras.nev);
  // Builds the widgets only; the list is loaded later, since listaToltes belongs to the derived
  // class, not yet constructed here.
  felepites();
}

TTermekTetelLap::~TTermekTetelLap() = default;

void TTermekTetelLap::felepites() {
  auto* fo = new QVBoxLayout(this);
  Cimke = new QLabel(this);
  Cimke->setObjectName(QStringLiteral("Cimke"));
  fo->addWidget(Cimke);
  Grid = EgyediArRacs(this, QStringLiteral("Grid"), m_modell);
  fo->addWidget(Grid, 1);
  OsszesenLabel = new QLabel(this);
  OsszesenLabel->setObjectName(QStringLiteral("OsszesenLabel"));
  OsszesenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fo->addWidget(OsszesenLabel);
  m_gombok = new QHBoxLayout;
  QHBoxLayout* gombok = m_gombok;
  const auto gomb = [&](const char* nev, const QString& felirat, const char* kep, auto munka) {
    QPushButton* b = KepesGomb(this, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
    // In a dialog an auto-default button could be pressed by Enter typed in another field.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, munka);
    gombok->addWidget(b);
    return b;
  };
  UjBtn = gomb("UjBtn", m_leiras.ujFelirat, "Uj", [this] { UjExecute(); });
  ModositBtn = gomb("ModositBtn", QStringLiteral("Módosítás"), "Modosit", [this] { ModositExecute(); });
  TorlesBtn = gomb("TorlesBtn", QStringLiteral("Törlés"), "Torles", [this] { TorlesExecute(); });
  gombok->addStretch(1);
  // EgyebMenu is created further down; the lambda reads the member only at the click.
  EgyebBtn = gomb("EgyebBtn", QStringLiteral("Egyéb"), "MenuKep", [this] { MenuGombnal(EgyebMenu, EgyebBtn); });
  fo->addLayout(gombok);
  UjBtn->setToolTip(QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText));
  TorlesBtn->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText));
  // Ins and Ctrl+Del belong to the list while this page is shown.
  const auto billentyu = [](const QKeySequence& k, QWidget* hol, Qt::ShortcutContext kornyezet, auto munka) {
    auto* s = new QShortcut(k, hol, munka);
    s->setContext(kornyezet);
  };
  billentyu(QKeySequence(Qt::Key_Insert), this, Qt::WidgetWithChildrenShortcut, [this] { UjExecute(); });
  billentyu(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, Qt::WidgetWithChildrenShortcut, [this] { TorlesExecute(); });
  // Enter, Home and End work only while the grid itself has the focus, so other widgets of the
  // page keep these keys.
  billentyu(QKeySequence(Qt::Key_Return), Grid, Qt::WidgetShortcut, [this] { ModositExecute(); });
  billentyu(QKeySequence(Qt::Key_Home), Grid, Qt::WidgetShortcut, [this] { sorraAllas(0); });
  billentyu(QKeySequence(Qt::Key_End), Grid, Qt::WidgetShortcut, [this] { sorraAllas(-1); });
  connect(Grid, &QTableView::doubleClicked, this, [this] { ModositExecute(); });
  EgyebMenu = new QMenu(this);
  EgyebMenu->setToolTipsVisible(true);
  AtvetelAct = EgyebMenu->addAction(m_leiras.atvetelFelirat);
  connect(AtvetelAct, &QAction::triggered, this, &TTermekTetelLap::AtvetelPanel);
}

void TTermekTetelLap::TablaLetrehozasa(int forrasTermekId) {
  TablaZarasa();
  // A table of this name may remain on the connection without m_nyitva being set, and would make
  // the create fail.
  TempTablaTorles(MainConnection, m_leiras.tabla);
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table ") + m_leiras.tabla + QStringLiteral(" (like ") + m_leiras.forrasTabla +
            QStringLiteral(" including defaults including identity)"));
  // Ids are not copied but given anew; the order by keeps the stored sequence in them.
  q.ExecSQL(QStringLiteral("insert into ") + m_leiras.tabla + QStringLiteral(" (") + m_leiras.kulcs +
                QLatin1Char(',') + m_leiras.oszlopok + QStringLiteral(") select ") + m_leiras.kulcs +
                QLatin1Char(',') + m_leiras.oszlopok + QStringLiteral(" from ") + m_leiras.forrasTabla +
                QStringLiteral(" where ") + m_leiras.kulcs + QStringLiteral("=? order by id"),
            {forrasTermekId});
  // Must be set before Megnyitas, which loads nothing while the page is closed.
  m_nyitva = true;
  Megnyitas(0);
}

void TTermekTetelLap::TablaZarasa() {
  m_modell->clear();
  m_osszesen.clear();
  OsszesenLabel->clear();
  if (m_nyitva)
    TempTablaTorles(MainConnection, m_leiras.tabla);
  m_nyitva = false;
}

int TTermekTetelLap::SorDarab() const { return m_modell->rowCount(); }

// With the fee page's caption, "kg" gives "1 kg mennyiségre jutó termékdíj tételek:".
void TTermekTetelLap::setMee(const QString& mee) { Cimke->setText(m_leiras.cimke.arg(mee.trimmed())); }

int TTermekTetelLap::aktualisTetel() const { return EgyediArAktualisID(Grid); }

void TTermekTetelLap::sorraAllas(int tetelId) {
  if (tetelId < 0 && m_modell->rowCount() > 0)
    Grid->setCurrentIndex(m_modell->index(m_modell->rowCount() - 1, 0));
  else
    EgyediArSorraAllas(Grid, tetelId);
}

void TTermekTetelLap::Megnyitas(int pozicio) {
  // Read before the model is cleared, because clearing loses the current row.
  const int aktualis = pozicio == 0 ? aktualisTetel() : pozicio;
  // This removes the headers too, so listaToltes has to set them on every load. The footer text is
  // emptied as well, since listaToltes may return without setting it.
  m_modell->clear();
  m_osszesen.clear();
  if (m_nyitva)
    listaToltes(m_modell);
  OsszesenLabel->setText(m_osszesen);
  Grid->resizeColumnsToContents();
  sorraAllas(aktualis);
}

QString TTermekTetelLap::cella(int tetelId, int oszlop) const {
  for (int sor = 0; sor < m_modell->rowCount(); ++sor)
    if (m_modell->index(sor, 0).data(Qt::UserRole).toInt() == tetelId)
      return m_modell->index(sor, oszlop).data().toString();
  return QString();
}

bool TTermekTetelLap::sorJog(int) const { return true; }

void TTermekTetelLap::UjExecute() { szerkesztes(0); }

void TTermekTetelLap::ModositExecute() {
  const QModelIndex i = Grid->currentIndex();
  // Enter or a double click with no current row starts a new line.
  if (!i.isValid())
    szerkesztes(0);
  else if (sorJog(i.row()))
    szerkesztes(aktualisTetel());
}

void TTermekTetelLap::szerkesztes(int tetelId) {
  // Shortcuts and outside callers arrive here without passing a button, so visibility and the open
  // table are checked first. A cancelled dialog leaves the list and the modified flag alone.
  if (!isVisible() || !m_nyitva || !sorSzerkesztes(tetelId))
    return;
  if (Modositas)
    Modositas();
  // After a new line the last row becomes current, which is where a list ordered by id shows it.
  Megnyitas(tetelId == 0 ? -1 : tetelId);
}

void TTermekTetelLap::TorlesExecute() {
  const QModelIndex i = Grid->currentIndex();
  if (!isVisible() || !i.isValid() || !sorJog(i.row()))
    return;
  if (!IgenNemKerdes(m_leiras.torlesKerdes,
                     QStringLiteral("Törlés (") + m_modell->index(i.row(), m_leiras.nevOszlop).data().toString() + QLatin1Char(')')))
    return;
  if (Modositas)
    Modositas();
  // Only the working row goes; the stored one stays until the page is saved.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("delete from ") + m_leiras.tabla + QStringLiteral(" where id=?"), {aktualisTetel()});
  Megnyitas(0);
}

void TTermekTetelLap::AtvetelPanel() {
  if (AblakHatterbenNyitva({QStringLiteral("PartneregyediarakSzerkForm")}))
    return;
  TPartneregyediarakSzerkForm szerk(this);
  szerk.TermekID = TermekID;
  szerk.Funkcio = m_leiras.atvetelFunkcio;
  // The chooser calls back with the source product's id, so the take-over runs while the dialog is
  // still open and the dialog gets its result. The editor is marked modified only if the dialog is
  // accepted.
  szerk.TermekAtvetel = [this](int forras) { return Atvetele(forras); };
  if (ModalMutat(&szerk) == QDialog::Accepted && Modositas)
    Modositas();
}

bool TTermekTetelLap::Atvetele(int forrasTermekId) {
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from ") + m_leiras.tabla);
    // The edited product's id replaces the source's: with TermekID 7 and source 12, the stored
    // rows of 12 arrive with key 7. The source is read from the stored table, so its unsaved edits
    // are not seen.
    q.ExecSQL(QStringLiteral("insert into ") + m_leiras.tabla + QStringLiteral(" (") + m_leiras.kulcs +
                  QLatin1Char(',') + m_leiras.oszlopok + QStringLiteral(") select ?,") + m_leiras.oszlopok +
                  QStringLiteral(" from ") + m_leiras.forrasTabla + QStringLiteral(" where ") + m_leiras.kulcs +
                  QStringLiteral("=? order by id"),
              {TermekID, forrasTermekId});
  });
  Megnyitas(-1);
  return sikerult;
}

bool TTermekTetelLap::hiba(int tetelId, const QString& uzenet) {
  // The page must be in front before the row can take the focus and the message appears.
  if (Megmutatas)
    Megmutatas();
  for (int sor = 0; sor < m_modell->rowCount(); ++sor)
    if (m_modell->index(sor, 0).data(Qt::UserRole).toInt() == tetelId) {
      Grid->setCurrentIndex(m_modell->index(sor, 0));
      Grid->setFocus();
      FigyelmeztetoUzenet(uzenet);
      return false;
    }
  FigyelmeztetoUzenet(QStringLiteral("Egy másik felhasználó egy olyan tételt törölt a rendszerből, ami a táblázatban "
                                     "szerepelt!"));
  // Left in the table, the line would stop the same check again at the next save.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("delete from ") + m_leiras.tabla + QStringLiteral(" where id=?"), {tetelId});
  Megnyitas(0);
  return false;
}
