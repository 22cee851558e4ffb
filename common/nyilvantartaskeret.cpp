/*
 * Runs the register windows: it builds a list into a temporary table from the statements of the
 * concrete register, shows it in a grid, and handles sorting, search, filtering, row picking and
 * the command buttons. The first show leads through indulas to GenerateQuery, which builds the
 * table, and on to megnyitas, which opens it in the sort order and sets up columns, footer and
 * captions. Refreshing, filtering and saving build again; sorting only opens again. RendezoMezo
 * and RendezesIrany hold the order, PozicioID the row to stand on after the next build. A lost
 * connection travels as an exception up to epitesHiba, which rebuilds the list.
 */
#include "common/nyilvantartaskeret.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QScrollBar>
#include <QScreen>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>
#include <QtMath>
#include <list>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/gridbeallitas.h"
#include "common/gridkereses.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret_p.h"
#include "common/postazasicim.h"
#include "common/szamok.h"
#include "common/szurtlistajelzok.h"
#include "common/szurtnyilvantartasok.h"
#include "common/szuresablakkeret.h"
#include "platform/db/lapozottlekerdezes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/db/tervezobeallitas.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/linkcimke.h"
#include "common/foablakhivasok.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakfrissitok.h"
#include "session/kapcsolatvesztes.h"
#include "session/keptar.h"

namespace {

const QString kHamarosan = QStringLiteral("Hamarosan");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSzamitottElotag = QStringLiteral("CALC");

// The name alone decides, in any case of letters. Such a field has no column in the table unless
// the register's statement makes one.
bool szamitottMezo(const QString& mezo) { return mezo.startsWith(kSzamitottElotag, Qt::CaseInsensitive); }

}  // namespace

// ---- the list model ----

void TNyilvantartasModell::Oszlopok(const QList<TNyilvOszlop>& oszlopok) {
  // A calculated field that the list's statement fills is read as it is.
  QStringList szamitottak;
  for (const TNyilvOszlop& o : oszlopok)
    if (szamitottMezo(o.Mezo) && record().indexOf(o.Mezo) < 0)
      szamitottak << o.Mezo.toUpper();
  // The views learn of calculated columns that came or went.
  const bool ujOszlopok = szamitottak != m_szamitottak;
  // A reset makes the views drop their current cell and column layout, so it is done only when the
  // set of calculated columns really changed.
  if (ujOszlopok)
    beginResetModel();
  m_oszlopok = oszlopok;
  m_szamitottak = szamitottak;
  m_definiciok.clear();
  // Keyed in capitals because MezoNev returns capitals. The value is a place in m_oszlopok, which
  // is not the column's number in the grid.
  for (qsizetype i = 0; i < m_oszlopok.size(); ++i)
    m_definiciok.insert(m_oszlopok[i].Mezo.toUpper(), int(i));
  m_idOszlop = record().indexOf(QStringLiteral("id"));
  if (ujOszlopok)
    endResetModel();
}

QString TNyilvantartasModell::MezoNev(int oszlop) const {
  // The query's own fields come first and the calculated ones follow. With 10 fields, column 10 is
  // the first calculated one, m_szamitottak[0]; a number past the last gives an empty name.
  const int mezok = QSqlQueryModel::columnCount();
  if (oszlop >= mezok)
    return m_szamitottak.value(oszlop - mezok);
  return record().fieldName(oszlop).toUpper();
}

int TNyilvantartasModell::OszlopIndex(const QString& mezo) const {
  for (int i = 0; i < columnCount(); ++i)
    if (MezoNev(i).compare(mezo, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

const TNyilvOszlop* TNyilvantartasModell::Oszlop(int oszlop) const {
  const auto it = m_definiciok.constFind(MezoNev(oszlop));
  // Null for a field the register did not define, such as a helper column of the table. The
  // pointer is into m_oszlopok, so it must not be kept past the next call of Oszlopok.
  return it == m_definiciok.cend() ? nullptr : &m_oszlopok[*it];
}

int TNyilvantartasModell::SorID(int sor) const {
  // Reads through the base class, since this class's data() would format the value for display. 0
  // stands for no id; the list's condition id>0 keeps real rows apart from it.
  return m_idOszlop < 0 ? 0 : QSqlQueryModel::data(index(sor, m_idOszlop)).toInt();
}

int TNyilvantartasModell::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : QSqlQueryModel::columnCount() + int(m_szamitottak.size());
}

QColor TNyilvantartasModell::cellaSzin(const QModelIndex& index) const {
  return CellaSzin ? CellaSzin(MezoNev(index.column()), record(index.row())) : QColor();
}

QVariant TNyilvantartasModell::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const int mezok = QSqlQueryModel::columnCount();
  const TNyilvOszlop* def = Oszlop(index.column());
  switch (role) {
    case Qt::DisplayRole: {
      // Calculated columns have no value in the query, so they are asked from the register by name
      // with the whole row. This must come before the base class is asked for the cell.
      if (index.column() >= mezok)
        return Szamitas ? Szamitas(MezoNev(index.column()), record(index.row())) : QVariant();
      const QVariant ertek = QSqlQueryModel::data(index, role);
      if (ertek.typeId() == QMetaType::QDateTime || ertek.typeId() == QMetaType::QDate)
        return DatumIdoSzoveg(ertek.toDateTime());
      if (!def || def->Tizedes < 0)
        return ertek;
      if (record(index.row()).isNull(index.column()))
        return QString();
      return SzamFormazas(ertek.toDouble(), quint8(def->Tizedes)) + def->Utotag;
    }
    case Qt::TextAlignmentRole:
      if (def && def->Igazitas)
        return QVariant::fromValue(def->Igazitas | Qt::AlignVCenter);
      if (def && def->Tizedes >= 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::BackgroundRole: {
      // The order is the precedence: a picked row covers all else, then the cell's own colour,
      // then the current row, then the row's colour. The current row is matched by ID, so the mark
      // follows it when the order changes.
      if (Kijeloltek.contains(SorID(index.row())))
        return QApplication::palette().highlight().color();
      if (const QColor cella = cellaSzin(index); cella.isValid())
        return cella;
      if (AktualisSorSzin.isValid() && SorID(index.row()) == AktualisSorID)
        return AktualisSorSzin;
      const QColor szin = SorSzin ? SorSzin(record(index.row())) : QColor();
      return szin.isValid() ? QVariant(szin) : QVariant();
    }
    case Qt::ForegroundRole:
      if (Kijeloltek.contains(SorID(index.row())))
        return QApplication::palette().highlightedText().color();
      // Must test the same cases as the background above: wherever a colour of the register or of
      // the current row lies under the text, the text is black, and elsewhere the palette decides.
      // A new background case needs its pair here.
      return (AktualisSorSzin.isValid() && SorID(index.row()) == AktualisSorID) || cellaSzin(index).isValid() ||
                     (SorSzin && SorSzin(record(index.row())).isValid())
                 ? QVariant(QColor(Qt::black))
                 : QVariant();
    default:
      // The base class knows nothing of the columns past its own, so they get an empty answer for
      // every other role.
      return index.column() >= mezok ? QVariant() : QSqlQueryModel::data(index, role);
  }
}

QVariant TNyilvantartasModell::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal)
    return QSqlQueryModel::headerData(section, orientation, role);
  // The field's name is given under its own role, so that code holding only the header can find
  // the field behind a caption.
  if (role == Qt::UserRole)
    return MezoNev(section);
  if (role == Qt::DisplayRole) {
    const TNyilvOszlop* def = Oszlop(section);
    return def ? def->Felirat : MezoNev(section);
  }
  return QSqlQueryModel::headerData(section, orientation, role);
}

// ---- the footer row ----

TOszlopLablec::TOszlopLablec(QTableView* grid, TNyilvantartasModell* modell, QWidget* parent)
    : QWidget(parent), m_grid(grid), m_modell(modell) {
  setObjectName(QStringLiteral("OszlopLablec"));
  setFixedHeight(fontMetrics().height() + 8);
  QHeaderView* fejlec = grid->horizontalHeader();
  // The footer keeps no positions of its own; it reads them from the header while painting. Each
  // signal that moves or resizes a column or scrolls the grid must therefore repaint it, or the
  // totals would stand under the wrong columns.
  const auto frissit = [this] { update(); };
  connect(fejlec, &QHeaderView::sectionResized, this, frissit);
  connect(fejlec, &QHeaderView::sectionMoved, this, frissit);
  connect(fejlec, &QHeaderView::geometriesChanged, this, frissit);
  connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, frissit);
}

QFont TOszlopLablec::betu() const {
  QFont felkover = font();
  felkover.setBold(true);
  return felkover;
}

int TOszlopLablec::Szelesseg(int oszlop) const {
  // The two margins added here are taken off again in paintEvent. A text 40.2 wide asks for 41
  // plus margins, which leaves 41 to draw in, so it is not elided; 0 means that the column has no
  // footer text.
  const QString szoveg = Szovegek.value(m_modell->MezoNev(oszlop));
  // Rounded up: eliding compares the exact width.
  return szoveg.isEmpty() ? 0 : qCeil(QFontMetricsF(betu()).horizontalAdvance(szoveg)) + 2 * kMargo;
}

void TOszlopLablec::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().button());
  p.setPen(palette().color(QPalette::Mid));
  p.drawLine(0, 0, width(), 0);
  const QHeaderView* fejlec = m_grid->horizontalHeader();
  // Section positions count from the grid's viewport, while painting counts from this widget. The
  // difference of the two left edges within the window joins them: a viewport at 12 and a footer
  // at 11 shift the texts by 1. Scrolling is already in the section's position.
  const int eltolas = m_grid->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
  p.setFont(betu());
  p.setPen(palette().color(QPalette::ButtonText));
  for (int i = 0; i < m_modell->columnCount(); ++i) {
    if (fejlec->isSectionHidden(i))
      continue;
    const QString szoveg = Szovegek.value(m_modell->MezoNev(i));
    if (szoveg.isEmpty())
      continue;
    const QRect hely(eltolas + fejlec->sectionViewportPosition(i) + kMargo, 0, fejlec->sectionSize(i) - 2 * kMargo,
                     height());
    // The cut is made at the left, so that in a narrow column the last digits stay under the
    // column's right edge.
    p.drawText(hely, Qt::AlignRight | Qt::AlignVCenter, p.fontMetrics().elidedText(szoveg, Qt::ElideLeft, hely.width()));
  }
}

// ---- the frame ----

TNyilvantartasKeret::TNyilvantartasKeret(const TNyilvantartasBeallitas& beallitas, TSzuresAblakKeret* szuro,
                                         QWidget* parent)
    : QDialog(parent), Szuro(szuro), d(std::make_unique<TNyilvantartasKeretPrivat>()) {
  // The settings must be stored before felepites, which reads the caption, selection mode and grid
  // key from them. gombPanel comes last because it fills the button row and uses the help button
  // that felepites makes. The list itself is built at the first show.
  d->beallitas = beallitas;
  setObjectName(beallitas.AblakNev);
  setWindowTitle(beallitas.Cim);
  RendezoMezo = beallitas.KezdoRendezoMezo;
  felepites();
  gombPanel();
}

TNyilvantartasKeret::~TNyilvantartasKeret() {
  // The model is emptied first, so that no open query still reads the table when it is dropped.
  d->modell->clear();
  try {
    // The exception is caught because leaving a destructor with one would end the program.
    TempTablaTorles(MainConnection, d->beallitas.TempTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TNyilvantartasKeret::felepites() {
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  AblakFejFelirat = FejFeliratKeszites(this, fej, d->beallitas.Cim);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  // A long caption wraps beside the filter and order labels instead of being cut.
  AblakFejFelirat->setWordWrap(true);
  AblakFejFelirat->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  fej->setStretchFactor(AblakFejFelirat, 1);
  SzurtListaJelzok(this, szurtlistajelzo, labelszureskikapcs);
  LabelSorrendelotag = new QLabel(QStringLiteral("Sorrend:"), this);
  LabelSorrendelotag->setToolTip(QStringLiteral("Kattintson a táblázat fejlécére!"));
  SorrendFelirat = new LinkCimke(QString(), this);
  SorrendFelirat->setObjectName(QStringLiteral("SorrendFelirat"));
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  HelpBtn->setToolTip(QStringLiteral("Segítség az ablak használatához"));
  HelpBtn->setAutoDefault(false);
  fej->addWidget(szurtlistajelzo);
  fej->addWidget(labelszureskikapcs);
  fej->addStretch();
  fej->addWidget(LabelSorrendelotag);
  fej->addWidget(SorrendFelirat);
  fej->addWidget(HelpBtn);
  fo->addLayout(fej);

  auto* keresoSor = new QHBoxLayout;
  keresoSor->addWidget(new QLabel(QStringLiteral("Keresés:"), this));
  KeresoMezo = new QLineEdit(this);
  KeresoMezo->setObjectName(QStringLiteral("KeresoMezo"));
  KeresoMezo->setMaxLength(50);
  KeresoMezo->setFocusPolicy(Qt::ClickFocus);
  KeresesInfoLabel = new QLabel(this);
  KeresesInfoLabel->setObjectName(QStringLiteral("KeresesInfoLabel"));
  keresoSor->addWidget(KeresoMezo);
  keresoSor->addWidget(KeresesInfoLabel, 1);
  fo->addLayout(keresoSor);
  KeresoPanel = keresoSor;

  d->modell = new TNyilvantartasModell(this);
  // The model asks the window for calculated values and colours through these three functions.
  // They capture this, which holds as long as the window does, and the model is its child.
  d->modell->Szamitas = [this](const QString& mezo, const QSqlRecord& sor) { return SzamitottErtek(mezo, sor); };
  d->modell->SorSzin = [this](const QSqlRecord& sor) { return SorSzin(sor); };
  d->modell->CellaSzin = [this](const QString& mezo, const QSqlRecord& sor) { return CellaSzin(mezo, sor); };
  wwDBGrid1 = new QTableView(this);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setModel(d->modell);
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  wwDBGrid1->setSelectionMode(d->beallitas.TobbKijeloles ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
  wwDBGrid1->horizontalHeader()->setSectionsMovable(true);
  wwDBGrid1->horizontalHeader()->setSectionsClickable(true);
  wwDBGrid1->setWordWrap(true);
  wwDBGrid1->verticalHeader()->setDefaultSectionSize(wwDBGrid1->fontMetrics().height() + 6);
  wwDBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  wwDBGrid1->verticalHeader()->hide();
  wwDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  fo->addWidget(wwDBGrid1, 1);
  if (d->beallitas.OszlopLablec) {
    d->lablec = new TOszlopLablec(wwDBGrid1, d->modell, this);
    fo->addWidget(d->lablec);
  }
  OsszesitoSor = new QLabel(this);
  OsszesitoSor->setObjectName(QStringLiteral("OsszesitoSor"));
  // Totals too long for the window's width wrap instead of being cut.
  OsszesitoSor->setWordWrap(true);
  OsszesitoSor->setVisible(d->beallitas.Osszesito);
  fo->addWidget(OsszesitoSor);
  auto* gombPanel = new QWidget(this);
  gombPanel->setObjectName(QStringLiteral("GombPanel"));
  // Eleven commands side by side on a screen 1024 pixels wide.
  gombPanel->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 4px; }"));
  d->gombok = new QHBoxLayout(gombPanel);
  d->gombok->setContentsMargins(0, 0, 0, 0);
  d->gombok->setSpacing(4);
  fo->addWidget(gombPanel);

  EgyebMenu = new QMenu(this);
  EgyebMenu->setObjectName(QStringLiteral("EgyebMenu"));
  EgyebMenu->setToolTipsVisible(true);
  MenuCim(EgyebMenu, QStringLiteral("Egyéb funkciók:"));
  Jobbgombosmenu = new QMenu(this);
  Jobbgombosmenu->setObjectName(QStringLiteral("Jobbgombosmenu"));
  Jobbgombosmenu->setToolTipsVisible(true);
  d->rendezesMenu = new QMenu(this);
  d->rendezesMenu->setObjectName(QStringLiteral("RendezPopup"));

  // The search works on the grid through hooks only: it learns the sort field, asks for another
  // sort, hands Enter back to enter(), and turns a typed text into a filter when the quick filter
  // is on and the column is NevMezo.
  d->kereses = new TGridKereses(wwDBGrid1, KeresoMezo, KeresesInfoLabel, d->beallitas.GridKulcs);
  d->kereses->RendezoMezo = [this] { return RendezoMezo; };
  d->kereses->RendezesMezore = [this](const QString& mezo) { Rendezes(mezo, QStringLiteral("ASC")); };
  d->kereses->EnterMuvelet = [this] { enter(); };
  d->kereses->LegkisebbSzelesseg = [this](int oszlop) {
    // The lower limit of a column's width: the larger of its footer text and its contents. Either
    // may be 0, which sets no limit.
    return std::max(d->lablec ? d->lablec->Szelesseg(oszlop) : 0, tartalomSzelesseg(oszlop));
  };
  d->kereses->SzamitottMezo = [](const QString& mezo) { return szamitottMezo(mezo); };
  d->kereses->VillamMezo = [this](const QString& mezo) {
    return d->villamszures && VillamSzuresMezo() && mezo.compare(d->beallitas.NevMezo, Qt::CaseInsensitive) == 0;
  };
  d->kereses->VillamSzures = [this](const QString& szoveg) { villamSzures(szoveg); };
  d->kereses->NincsTalalat = [this](const QString& mezo, const QString& szoveg) { NincsTalalat(mezo, szoveg); };
  // Set only for a list read in blocks, where walking the grid's rows would fetch them all.
  // Otherwise the hook stays empty.
  if (d->beallitas.Lapozott)
    d->kereses->ElsoKezdodoSor = [this](int oszlop, const QString& szoveg) {
      return lapozottKezdodoSor(oszlop, szoveg);
    };

  connect(wwDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TNyilvantartasKeret::fejlecKattintas);
  // Connected after setModel, because setModel gives the grid a new selection model and signals of
  // the earlier one would be lost. The whole viewport is repainted, since both the row left and
  // the row entered change colour.
  connect(wwDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& most) {
    d->modell->AktualisSorID = d->modell->SorID(most.row());
    wwDBGrid1->viewport()->update();
  });
  connect(wwDBGrid1, &QWidget::customContextMenuRequested, this, [this] {
    // The row menu needs a row, and while rows are being picked its commands must not run.
    if (SorDarab() > 0 && !KijeloloMod())
      Jobbgombosmenu->popup(QCursor::pos());
  });
  connect(SorrendFelirat, &LinkCimke::Click, this, [this] { d->rendezesMenu->popup(QCursor::pos()); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] {
    // The help call is a hook of the main window and may be unset, in which case the button does
    // nothing.
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(d->beallitas.SugoLap);
  });
}

QAction* TNyilvantartasKeret::Parancs(const QString& nev, const QString& felirat, const QKeySequence& billentyu) {
  auto* a = new QAction(felirat, this);
  // The name matters beyond lookup: ParancsGomb makes the button's name from it. Adding the action
  // to the window is what keeps its shortcut working without a button or menu.
  a->setObjectName(nev);
  a->setShortcut(billentyu);
  a->setShortcutContext(Qt::WindowShortcut);
  addAction(a);
  return a;
}

void TNyilvantartasKeret::GridKulcsValtas(const QString& gridKulcs) {
  // Both copies of the key must change together, the one in the settings and the one the search
  // object uses for the grid.
  d->beallitas.GridKulcs = gridKulcs;
  d->kereses->GridKulcsBeallitas(gridKulcs);
}

QList<std::pair<QString, QString>> TNyilvantartasKeret::ListaEpitesBeallitasok() const {
  return d->beallitas.EpitesBeallitasok;
}

void TNyilvantartasKeret::KezdoRendezoMezoValtas(const QString& mezo) { d->beallitas.KezdoRendezoMezo = mezo; }

void TNyilvantartasKeret::DuplaKattintasParancs(QAction* parancs) {
  d->kereses->DuplaKattintas = [this, parancs] {
    // In a picker or in picking mode a double click belongs to the selection, so false leaves it
    // unhandled here. The test runs at each click, as the mode can change after the command was
    // bound.
    if (KivalasztasID >= 0 || KijeloloMod())
      return false;
    parancs->trigger();
    return true;
  };
}

void TNyilvantartasKeret::SorosParancs(QAction* parancs, std::function<void()> munka) {
  ParancsBekotes(parancs, [this, munka = std::move(munka)] {
    // Tested when the command runs and not when it is bound, because the number of rows changes
    // with every build and filter.
    if (SorDarab() > 0)
      munka();
  });
}

void TNyilvantartasKeret::BoritekParancs(QAction* parancs) {
  // The envelope window is reached through a hook. If it is unset when this runs, the command is
  // disabled for good, so the hook has to be registered before the register is made.
  if (!SzurtNyilvantartasok().Boritek)
    return KesobbiParancs(parancs);
  ParancsBekotes(parancs, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("BORITEK_CIMZESE")))
      return;
    // On an empty list the window still opens, with an empty address.
    SzurtNyilvantartasok().Boritek(SorDarab() > 0 ? UgyfelPostazasiCim(AktualisErtek(QStringLiteral("ugyfelid")).toInt())
                                                  : QString());
  });
}

void TNyilvantartasKeret::SzerkesztoGombokElrejtese() {
  // Hides the widgets only, found by the names ParancsGomb gave them; a name not found is passed
  // over. The actions behind them keep their state and shortcuts.
  for (const char* nev : {"UjBtn", "MasolasBtn", "ToroltBtn", "UjBtnBillentyu", "MasolasBtnBillentyu",
                          "ToroltBtnBillentyu"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nev)))
      w->hide();
}

void TNyilvantartasKeret::SorAdatlap(const QString& jog, const QString& mezo, const QString& hiany,
                                     int (*meghivas)(const QString&, int, int)) {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(jog))
    return;
  // A null or missing field reads as 0 and means that the row has no data sheet, which gives the
  // message hiany. An empty list or a missing right ends the call before this.
  const int id = AktualisErtek(mezo).toInt();
  if (id == 0)
    FigyelmeztetoUzenet(hiany);
  else
    meghivas(objectName(), id, 0);
}

TNyilvantartasKeret::TTetelListaParancsok TNyilvantartasKeret::TetelListaParancsok(
    const QString& bizonylatFelirat, const std::function<void()>& bizonylat,
    const std::function<void()>& partnerAdatlap, const std::function<void()>& termekAdatlap) {
  SzerkesztoGombokElrejtese();
  ModositAct->setText(bizonylatFelirat);
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("ModositBtn")))
    gomb->setText(QStringLiteral("Bizonylat"));
  // Puts the document's opening in place of editing, so Enter and the button open the document the
  // line belongs to.
  ParancsBekotes(ModositAct, bizonylat);
  const TTetelListaParancsok p{
      ModositAct,
      Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"), Qt::CTRL | Qt::Key_P),
      Parancs(QStringLiteral("TermekAdatlapAct"), QStringLiteral("Termék adatlapjának megtekintése"),
              Qt::CTRL | Qt::Key_A)};
  // A register may bring its own function when its rows name the partner in another way; an empty
  // one falls back to the row's ugyfelid. The product command below does the same with termekid.
  ParancsBekotes(p.PartnerAdatlap, partnerAdatlap ? partnerAdatlap : std::function<void()>([this] {
    SorAdatlap(QStringLiteral("PARTNER_MEGTEKINT"), QStringLiteral("ugyfelid"),
               QStringLiteral("Ennek a partnernek nincs adatlapja!"), PartnerAdatlapMeghivas);
  }));
  ParancsBekotes(p.TermekAdatlap, termekAdatlap ? termekAdatlap : std::function<void()>([this] {
    SorAdatlap(QStringLiteral("TERMEK_MEGTEKINT"), QStringLiteral("termekid"),
               QStringLiteral("Ennek a tételnek nincs adatlapja!"), TermekAdatlapMeghivas);
  }));
  EgyebMenu->addAction(p.PartnerAdatlap);
  EgyebMenu->addAction(p.TermekAdatlap);
  MenuCim(Jobbgombosmenu, QStringLiteral("Tételhez kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(QStringLiteral("Bizonylat további adatai"), this, bizonylat);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addAction(p.PartnerAdatlap);
  Jobbgombosmenu->addAction(p.TermekAdatlap);
  return p;
}

QPushButton* TNyilvantartasKeret::ParancsGomb(QAction* parancs, const QString& kep, const QString& billentyu,
                                              int hely) {
  auto* oszlop = new QVBoxLayout;
  oszlop->setSpacing(0);
  QString nev = parancs->objectName();
  // "UjAction" becomes "UjBtn" and "ModositAct" becomes "ModositBtn". The longer word must be
  // replaced first: "Act" replaced first would turn "UjAction" into "UjBtnion". Lookups by button
  // name elsewhere in the window depend on this.
  nev.replace(QStringLiteral("Action"), QStringLiteral("Btn")).replace(QStringLiteral("Act"), QStringLiteral("Btn"));
  QWidget* panel = d->gombok->parentWidget();
  QPushButton* gomb = KepesGomb(panel, nev, parancs->text(), kep);
  gomb->setAutoDefault(false);
  auto* cimke = new QLabel(billentyu, panel);
  cimke->setObjectName(nev + QStringLiteral("Billentyu"));
  cimke->setAlignment(Qt::AlignCenter);
  oszlop->addWidget(gomb);
  oszlop->addWidget(cimke);
  // A negative place appends the button at the end; otherwise it is put before the item standing
  // there.
  d->gombok->insertLayout(hely, oszlop);
  connect(gomb, &QPushButton::clicked, parancs, &QAction::trigger);
  // The button follows its action, so commands need enabling only there. An action without a tip
  // of its own returns its text as the tip, which would only repeat the caption, so that case is
  // cleared. The direct call below sets the first state, as no change has been signalled yet.
  const auto igazitas = [gomb, parancs] {
    gomb->setEnabled(parancs->isEnabled());
    gomb->setToolTip(parancs->toolTip() == parancs->text() ? QString() : parancs->toolTip());
  };
  connect(parancs, &QAction::changed, gomb, igazitas);
  igazitas();
  return gomb;
}

void TNyilvantartasKeret::gombPanel() {
  UjAction = Parancs(QStringLiteral("UjAction"), QStringLiteral("Új tétel"), Qt::Key_Insert);
  ModositAct = Parancs(QStringLiteral("ModositAct"), QStringLiteral("Módosítás"));
  MasolasAct = Parancs(QStringLiteral("MasolasAct"), QStringLiteral("Másolás"), Qt::CTRL | Qt::Key_Insert);
  ToroltAct = Parancs(QStringLiteral("ToroltAct"), QStringLiteral("Törlés"), Qt::CTRL | Qt::Key_Delete);
  SzuresAct = Parancs(QStringLiteral("SzuresAct"), QStringLiteral("Szűrés"), Qt::Key_F4);
  SzuresKiAct = Parancs(QStringLiteral("SzuresKiAct"), QStringLiteral("Szűrés kikapcsolása"), Qt::SHIFT | Qt::Key_F4);
  FrissitAct = Parancs(QStringLiteral("FrissitAct"), QStringLiteral("Frissítés"), Qt::Key_F5);
  NyomtatasAct = Parancs(QStringLiteral("NyomtatasAct"), QStringLiteral("Nyomtatás"), Qt::Key_F9);
  ExcelAct = Parancs(QStringLiteral("ExcelAct"), QStringLiteral("Excelbe ment"), Qt::ALT | Qt::Key_X);
  EgyebAct = Parancs(QStringLiteral("EgyebAct"), QStringLiteral("Egyéb"), Qt::Key_F12);
  // These have no common behaviour, so they start disabled; a register turns one on by binding it
  // with ParancsBekotes. The filter, refresh and menu commands are bound here for every register.
  for (QAction* a : {UjAction, ModositAct, MasolasAct, ToroltAct, NyomtatasAct, ExcelAct})
    KesobbiParancs(a);
  ParancsBekotes(SzuresAct, [this] { szures(); });
  ParancsBekotes(SzuresKiAct, [this] { szuresKi(); });
  ParancsBekotes(FrissitAct, [this] { frissitVagyKivalaszt(); });
  ParancsBekotes(EgyebAct, [this] { MenuGombnal(EgyebMenu, findChild<QWidget*>(QStringLiteral("EgyebBtn"))); });
  connect(labelszureskikapcs, &LinkCimke::Click, SzuresKiAct, &QAction::trigger);

  ParancsGomb(UjAction, QStringLiteral("Uj"), QStringLiteral("[ Ins ]"));
  ParancsGomb(ModositAct, QStringLiteral("Modosit"), QStringLiteral("[ Enter ]"));
  ParancsGomb(MasolasAct, QStringLiteral("Masolas"), QStringLiteral("[ Ctrl+Ins ]"));
  ParancsGomb(ToroltAct, QStringLiteral("Torles"), QStringLiteral("[ Ctrl+Del ]"));
  ParancsGomb(SzuresAct, QStringLiteral("Szures"), QStringLiteral("[ F4 ]"));
  ParancsGomb(NyomtatasAct, QStringLiteral("Nyomtatas"), QStringLiteral("[ F9 ]"));
  ParancsGomb(ExcelAct, QStringLiteral("Xlskep"), QStringLiteral("[ Alt+X ]"));
  ParancsGomb(EgyebAct, QStringLiteral("MenuKep"), QStringLiteral("[ F12 ]"));
  d->gombok->addStretch();
  ParancsGomb(FrissitAct, QStringLiteral("Frissit"), QStringLiteral("[ F5 ]"));
  auto* kivalasztOszlop = new QVBoxLayout;
  kivalasztOszlop->setSpacing(0);
  QWidget* panel = d->gombok->parentWidget();
  KivalasztBtn = KepesGomb(panel, QStringLiteral("KivalasztBtn"), QStringLiteral("Kiválasztás"), QStringLiteral("Rendben"));
  auto* kivalasztCimke = new QLabel(QStringLiteral("[ Enter ]"), panel);
  kivalasztCimke->setObjectName(QStringLiteral("KivalasztBtnBillentyu"));
  kivalasztCimke->setAlignment(Qt::AlignCenter);
  kivalasztOszlop->addWidget(KivalasztBtn);
  kivalasztOszlop->addWidget(kivalasztCimke);
  d->gombok->addLayout(kivalasztOszlop);
  // QDialog::accept is virtual, so the click runs this class's accept, which refuses to close
  // without a current row. The close button reaches this class's reject in the same way.
  connect(KivalasztBtn, &QPushButton::clicked, this, &QDialog::accept);
  auto* megseOszlop = new QVBoxLayout;
  megseOszlop->setSpacing(0);
  MegseBtn = KepesGomb(panel, QStringLiteral("MegseBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  MegseBtn->setAutoDefault(false);
  auto* megseCimke = new QLabel(QStringLiteral("[ Esc ]"), panel);
  megseCimke->setAlignment(Qt::AlignCenter);
  megseOszlop->addWidget(MegseBtn);
  megseOszlop->addWidget(megseCimke);
  d->gombok->addLayout(megseOszlop);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  auto* sugo = new QAction(this);
  sugo->setShortcut(Qt::Key_F1);
  addAction(sugo);
  connect(sugo, &QAction::triggered, HelpBtn, &QPushButton::click);
}

void TNyilvantartasKeret::ParancsBekotes(QAction* parancs, std::function<void()> munka) {
  // Cuts every receiver of the action's signal, so a command does one job and binding it again
  // replaces the last one. The buttons are not affected: they are connected from their own click
  // to the action's trigger.
  QObject::disconnect(parancs, &QAction::triggered, nullptr, nullptr);
  QObject::connect(parancs, &QAction::triggered, parancs, std::move(munka));
  parancs->setEnabled(true);
  parancs->setToolTip(QString());
}

void TNyilvantartasKeret::KesobbiParancs(QAction* parancs) {
  // The earlier job stays connected and is only out of reach; ParancsBekotes brings the command
  // back and clears the tip.
  parancs->setEnabled(false);
  parancs->setToolTip(kHamarosan);
}

QAction* TNyilvantartasKeret::MenuCim(QMenu* menu, const QString& felirat) {
  QAction* cim = menu->addAction(felirat);
  QFont felkover = cim->font();
  felkover.setBold(true);
  cim->setFont(felkover);
  // Disabled, so the caption cannot be chosen and triggers nothing.
  cim->setEnabled(false);
  return cim;
}

QAction* TNyilvantartasKeret::KesobbiMenupont(QMenu* menu, const QString& felirat) {
  QAction* a = menu->addAction(felirat);
  KesobbiParancs(a);
  return a;
}

void TNyilvantartasKeret::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can be shown again after being hidden; only the first show builds the list and
  // registers the rebuild.
  if (d->elsoMegnyitas) {
    d->elsoMegnyitas = false;
    // The list lies in a temporary table of the connection: a reconnection
    // met anywhere builds it again, on the row it stood on.
    UjraepuloAblak(this, [this] {
      // While epitesHiba is mending the connection it builds the list itself right afterwards, so
      // this call would build it twice.
      if (d->ujraepites)
        return;
      // Read before the refresh, which empties the model and with it the current row.
      PozicioID = AktualisID();
      Frissites();
    });
    indulas();
  }
}

void TNyilvantartasKeret::indulas() {
  // Until the user's own size is stored: wide enough for the default
  // columns of the first screen, within the screen.
  if (const QScreen* kepernyo = screen()) {
    const QRect terulet = kepernyo->availableGeometry();
    // 1200 by 720 is meant at 96 dots per inch: at 144 it becomes 1800 by 1080, cut to the
    // screen's free area. AblakMeretBetoltes must come after this, so that a stored size wins over
    // the default.
    resize(std::min(terulet.width(), 1200 * logicalDpiX() / 96), std::min(terulet.height(), 720 * logicalDpiY() / 96));
  }
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 1024);
  AblakSzinezes(this);
  TablazatBetuBeallitas(wwDBGrid1);
  // A KivalasztasID of 0 or more makes the window a picker: above 0 it is the row to stand on, 0
  // means no row given. A negative one is an ordinary register.
  const bool valaszto = KivalasztasID >= 0;
  KivalasztBtn->setVisible(valaszto);
  findChild<QLabel*>(QStringLiteral("KivalasztBtnBillentyu"))->setVisible(valaszto);
  KivalasztBtn->setDefault(valaszto);
  // In a picker Enter chooses the row, so editing needs a key of its own. In a register the action
  // has no shortcut, because Enter reaches it through enter().
  ModositAct->setShortcut(valaszto ? QKeySequence(Qt::ALT | Qt::Key_D) : QKeySequence());
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("ModositBtnBillentyu")))
    cimke->setText(valaszto ? QStringLiteral("[ Alt+D ]") : QStringLiteral("[ Enter ]"));
  KeresesInfoLabel->setText(TGridKereses::AltalanosSugo);
  SzuroFeltetelek.clear();
  d->villamszures = RegistryOlvas(true, kBeallitasok, QStringLiteral("Villámszűrés"), QStringLiteral("0")) ==
                    QLatin1String("1");
  if (RendezoMezo.isEmpty())
    RendezoMezo = d->beallitas.KezdoRendezoMezo;
  // A register opened from another window cannot be filtered. Where HivoAblakFigyelmeztetes is set
  // the commands stay enabled, so that hivoAblakTiltja can tell the user why.
  const bool szurheto = HivoAblakNev.isEmpty() || d->beallitas.HivoAblakFigyelmeztetes;
  SzuresAct->setEnabled(szurheto);
  SzuresKiAct->setEnabled(szurheto);
  GenerateQuery();
  // Follows the build, as it needs the rows. A known id wins; with 0 the first name beginning with
  // KeresettNev is looked up, and if there is none the row chosen by GenerateQuery stays.
  if (KivalasztasID > 0)
    SorraAllas(KivalasztasID);
  else if (KivalasztasID == 0 && !KeresettNev.trimmed().isEmpty()) {
    const int o = d->modell->OszlopIndex(d->beallitas.NevMezo);
    if (const int sor = o < 0 ? -1 : d->kereses->ElsoKezdodo(o, KeresettNev.trimmed()); sor >= 0)
      wwDBGrid1->setCurrentIndex(d->modell->index(sor, o));
  }
  wwDBGrid1->setFocus();
  const QString oszlop = !KeresoOszlop.isEmpty()
                             ? KeresoOszlop
                             : RegistryOlvas(true, kBeallitasok, d->beallitas.FelajanlasKulcs, d->beallitas.FelajanlasAlap);
  const int o = d->modell->OszlopIndex(oszlop);
  // Only the column is changed here, to the one the search should start in; the row found above is
  // kept, or the first is taken when none is current.
  const int sor = std::max(0, wwDBGrid1->currentIndex().row());
  if (o >= 0 && d->modell->rowCount() > 0)
    wwDBGrid1->setCurrentIndex(d->modell->index(sor, o));
  if (valaszto && !KeresoSzoveg.trimmed().isEmpty()) {
    d->kereses->KeresesSzoveggel(KeresoSzoveg);
    // The letters typed on while the picker opened belong to the search.
    VarakozoGepelesAtvetele(this, KeresoMezo);
  }
}

bool TNyilvantartasKeret::GenerateQuery() {
  HomokoraKurzor homokora;
  ListaEpitesElott();
  szurtlistajelzo->hide();
  labelszureskikapcs->hide();
  szurtlistajelzo->setToolTip(QString());
  SzuroFeltetelek.clear();
  // Closes the query on the temporary table before it is dropped, and clears the current row.
  // megnyitas therefore finds no row to keep after a build, and the place comes from PozicioID
  // instead.
  d->modell->clear();
  try {
    // ListaSQL also fills SzuroFeltetelek with the descriptions of the filters it applied, which
    // is why the list is cleared first and read again below.
    const QStringList utasitasok = ListaSQL(SzuroFeltetelek);
    Lekerdezes q(MainConnection);
    q.ExecSQL(TempTablaTorlesSQL(d->beallitas.TempTabla));
    // The settings live until the end of the try block, so they cover both the building statements
    // and the opening of the list. A std::list leaves its elements where they are while it grows.
    std::list<TervezoBeallitas> beallitasok;
    beallitasok.emplace_back(MainConnection, QStringLiteral("jit"), QStringLiteral("off"));
    for (const auto& [nev, ertek] : ListaEpitesBeallitasok())
      beallitasok.emplace_back(MainConnection, nev, ertek);
    for (const QString& sql : utasitasok)
      q.ExecSQL(sql);
    // Set only after the statements have run: from here until megnyitas opens the table, its rows
    // lie as they were inserted.
    EpitesiSorrendben = d->beallitas.EpitesSorrendben;
    ListaEpitesUtan();
    d->ujLista = true;
    megnyitas();
  } catch (const AdatbazisHiba& e) {
    // Cleared because megnyitas may not have got as far as using it up. The half-built list is
    // dropped from the grid before the error is dealt with.
    EpitesiSorrendben = false;
    d->modell->clear();
    return epitesHiba(e);
  }
  // An empty list of descriptions means that nothing was filtered, and then the indicator and the
  // link that turns the filter off stay hidden.
  const bool szurt = !SzuroFeltetelek.isEmpty();
  SzuresLeirasLezaras(SzuroFeltetelek);
  szurtlistajelzo->setVisible(szurt);
  labelszureskikapcs->setVisible(szurt);
  szurtlistajelzo->setToolTip(QStringLiteral("Szűrőfeltételek:\n") + SzuroFeltetelek.join(QLatin1Char('\n')));
  // Used for one build only: it is zeroed here, so a later build does not jump back to an old row.
  // If the id is not in the list, the first or last row is taken, by ElsoSorra.
  const int id = PozicioID;
  PozicioID = 0;
  if (!(id > 0 && SorraAllas(id)) && d->modell->rowCount() > 0)
    wwDBGrid1->setCurrentIndex(
        d->modell->index(d->beallitas.ElsoSorra ? 0 : d->modell->rowCount() - 1, std::max(0, wwDBGrid1->currentIndex().column())));
  return true;
}

// A lost connection is told and mended as everywhere in the program, then
// the list is built again on the new connection (the answer builds the
// other registers shown); another error is shown.
bool TNyilvantartasKeret::epitesHiba(const AdatbazisHiba& e) {
  if (!e.kapcsolatMegszakadt()) {
    HibaUzenet(e.uzenet());
    return false;
  }
  // A second loss during the rebuild ends here with false; without this GenerateQuery and
  // epitesHiba would go on calling each other.
  if (d->ujraepites)
    return false;
  d->ujraepites = true;
  // The list is built only if the connection was restored, and GenerateQuery's result is then the
  // answer.
  const bool epult = MegszakadtKapcsolatHelyreallitasa(e) && GenerateQuery();
  d->ujraepites = false;
  return epult;
}

// Opens the built list in the sort order, keeping the current row; a lost
// connection goes on to the caller.
void TNyilvantartasKeret::megnyitas() {
  // When only the order changes the model still holds the old list, so the row and column can be
  // noted here and restored at the end. After a build the model was emptied and this is 0.
  const int id = AktualisID();
  QString rendezes = rendezoKifejezes(RendezoMezo);
  // The field may be missing from this list, for instance when it was chosen in a list with other
  // columns; the register's first order then takes its place.
  if (rendezes.isEmpty()) {
    RendezoMezo = d->beallitas.KezdoRendezoMezo;
    rendezes = rendezoKifejezes(RendezoMezo);
  }
  const int oszlop = wwDBGrid1->currentIndex().column();
  // Empty values stand at the top when ascending and at the bottom when descending, so the two
  // directions mirror each other. PostgreSQL's own default is the opposite.
  d->rendezes = rendezes + QLatin1Char(' ') + RendezesIrany +
                (RendezesIrany == QLatin1String("ASC") ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"));
  if (d->beallitas.RendezesDontetlen) {
    // The register's function supplies all that follows the first field, so its text must bring
    // its own leading comma and whatever decides between equal rows.
    d->rendezes += d->beallitas.RendezesDontetlen(RendezoMezo, RendezesIrany);
  } else {
    // With RendezoMezo KELT, "KELT,SZAM" and DESC, KELT is skipped as already used and the order
    // becomes kelt DESC NULLS LAST, szam::text DESC, id. Fields missing from the list are left
    // out. The names are not trimmed, so the setting must have no spaces.
    for (const QString& masodik : d->beallitas.MasodikRendezoMezo.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      if (masodik.compare(RendezoMezo, Qt::CaseInsensitive) == 0)
        continue;
      const QString masodikKifejezes = rendezoKifejezes(masodik);
      if (!masodikKifejezes.isEmpty())
        d->rendezes += QStringLiteral(", ") + masodikKifejezes + QLatin1Char(' ') + RendezesIrany;
    }
    // The id decides between equal rows, so that separate queries over the list give the same
    // order; lapozottSorszam and the block search count on that.
    d->rendezes += QStringLiteral(", id");
  }
  // The table as built lies in the first order: read so, it needs no sort.
  const bool ahogyFekszik = EpitesiSorrendben && RendezesIrany == QLatin1String("ASC") &&
                            RendezoMezo.compare(d->beallitas.KezdoRendezoMezo, Qt::CaseInsensitive) == 0;
  // Holds for the first opening after a build only. Any later opening sorts explicitly, even when
  // the user returns to the first order.
  EpitesiSorrendben = false;
  d->ahogyFekszik = ahogyFekszik;
  // The values kept for the block search belong to the previous order, and their places would
  // point to wrong rows.
  d->keresettMezo.clear();
  d->keresettErtekek.clear();
  // listaFeltetel reads d->rendezes and d->ahogyFekszik, so both must be set by now.
  const QString feltetel = listaFeltetel();
  const QString sql = QStringLiteral("select * from ") + ListaForras();
  if (d->beallitas.Lapozott) {
    try {
      d->modell->setQuery(d->beallitas.LapozottHelyekkel
                              ? LapozottTablaLekerdezes(MainConnection, d->beallitas.TempTabla, feltetel)
                              : LapozottLekerdezes(MainConnection, sql));
    } catch (const AdatbazisHiba& e) {
      d->modell->clear();
      // Only a lost connection leaves the function, to be mended by the caller. Any other error is
      // shown and the window goes on with an empty list.
      if (e.kapcsolatMegszakadt())
        throw;
      HibaUzenet(e.uzenet());
    }
  } else {
    d->modell->setQuery(sql, Kapcsolat(MainConnection));
  }
  if (d->modell->lastError().isValid()) {
    // The error is copied before clear(), which would wipe it from the model.
    const AdatbazisHiba hiba = AdatbazisHibaKeszites(d->modell->lastError(), MainConnection);
    d->modell->clear();
    if (hiba.kapcsolatMegszakadt())
      throw hiba;
    HibaUzenet(hiba.uzenet());
  }
  // Qt's SQL model reads a long result in portions. It is read to the end so that rowCount gives
  // the whole list's length, which the title shows and which searches by row rely on.
  while (d->modell->canFetchMore())
    d->modell->fetchMore();
  // Measured once after each build: a new order leaves the values as they were, so sorting skips
  // these queries.
  if (std::exchange(d->ujLista, false))
    leghosszabbErtekekOlvasasa();
  // Has to follow setQuery, as the model compares the definitions with the fields of the opened
  // record to find the calculated ones and the id.
  d->modell->Oszlopok(Oszlopok());
  // The footer first: its texts widen their columns.
  if (d->lablec)
    d->lablec->Szovegek = OszlopLablecek();
  oszlopokBeallitasa();
  rendezesFeliratFrissites();
  setWindowTitle(d->beallitas.Cim + QStringLiteral(" (") + QString::number(SorDarab()) + QLatin1Char(' ') +
                 d->beallitas.DarabSzo + QLatin1Char(')'));
  AblakFejFelirat->setText(windowTitle());
  if (d->beallitas.Osszesito)
    OsszesitoSor->setText(Osszesites());
  if (d->lablec)
    d->lablec->update();
  const QColor aktualis = WinSzin(Szinek().SzinAktualisSor);
  // A current row colour of white counts as none, and the model then leaves the row its ordinary
  // colours.
  d->modell->AktualisSorSzin = aktualis == QColor(Qt::white) ? QColor() : aktualis;
  // Restores the row first and the column after it, since SorraAllas keeps whatever column is
  // current and that may have been lost when the query was set.
  if (id > 0)
    SorraAllas(id);
  if (oszlop >= 0 && wwDBGrid1->currentIndex().isValid())
    wwDBGrid1->setCurrentIndex(d->modell->index(wwDBGrid1->currentIndex().row(), oszlop));
}

void TNyilvantartasKeret::oszlopokBeallitasa() {
  QHeaderView* fejlec = wwDBGrid1->horizontalHeader();
  const QFontMetrics cimBetu(fejlec->font());
  // A title is never cut: at least its width.
  const auto cimSzelesseg = [&cimBetu](const QString& cim) { return cimBetu.horizontalAdvance(cim) + 16; };
  const int betu = std::max(1, wwDBGrid1->fontMetrics().averageCharWidth());
  // The default layout is handed over as a function and not applied directly, so that the search
  // object, which has the grid key, controls the loading.
  d->kereses->OszlopokBetoltese([&] {
    for (int i = 0; i < d->modell->columnCount(); ++i) {
      // Fields without a definition are hidden, such as those the list carries only for its
      // commands or colours.
      const TNyilvOszlop* def = d->modell->Oszlop(i);
      wwDBGrid1->setColumnHidden(i, !def || !def->Lathato);
    }
    int hely = 0;
    for (const TNyilvOszlop& def : Oszlopok()) {
      // The definitions are placed from left to right in their own order. The counter grows only
      // for fields that are present, so a missing one leaves no gap.
      const int logikai = d->modell->OszlopIndex(def.Mezo);
      if (logikai < 0)
        continue;
      fejlec->moveSection(fejlec->visualIndex(logikai), hely++);
      // Width in pixels from characters: 10 characters at 7 pixels give 78, but a title of 90
      // pixels needs 106 and wins.
      fejlec->resizeSection(logikai, std::max(def.Szelesseg * betu + 8, cimSzelesseg(def.Felirat)));
    }
  });
}

namespace {

constexpr int kRovidOszlop = 20;  // characters

// A column of codes and numbers as text (a document number), whose value
// cut short is no value at all.
bool rovidSzovegOszlop(const TNyilvOszlop& def) {
  // Decimal columns are left out because their shown text is formatted and its length is not that
  // of the stored value; calculated ones have no column to measure.
  return def.Lathato && def.Tizedes < 0 && def.Szelesseg <= kRovidOszlop && !szamitottMezo(def.Mezo);
}

}  // namespace

// The longest value of each short text column of the built list: the
// server reads the columns' longest lengths in one pass of its table, then
// one value of that length for each column.
void TNyilvantartasKeret::leghosszabbErtekekOlvasasa() {
  d->leghosszabb.clear();
  const QSqlRecord rekord = d->modell->record();
  QStringList mezok;
  for (const TNyilvOszlop& def : Oszlopok()) {
    const int i = rekord.indexOf(def.Mezo);
    // The name is taken from the record, so a definition naming a field the table lacks does not
    // get into the SQL. Only text fields are asked; dates and numbers are measured from the rows
    // read.
    if (i >= 0 && rovidSzovegOszlop(def) && rekord.field(i).metaType().id() == QMetaType::QString)
      mezok << rekord.fieldName(i);
  }
  if (mezok.isEmpty())
    return;
  QStringList hosszak;
  // For a field szam this is max(char_length(szam::text)) as szam; the result keeps the field's
  // name, by which it is read back below.
  for (const QString& mezo : mezok)
    hosszak << QStringLiteral("max(char_length(%1::text)) as %1").arg(mezo);
  const QString tabla = QStringLiteral(" from ") + d->beallitas.TempTabla + QStringLiteral(" where id>0");
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + hosszak.join(QStringLiteral(", ")) + tabla);
  for (const QString& mezo : mezok) {
    const int hossz = q.AsInteger(mezo);
    // A column whose values are all empty has nothing to measure.
    if (hossz <= 0)
      continue;
    Lekerdezes ertek(MainConnection);
    // Any one value of the greatest length will do. The most characters need not mean the widest
    // text, which is why tartalomSzelesseg also measures the first rows in pixels.
    ertek.Open(QStringLiteral("select %1::text as ertek").arg(mezo) + tabla +
                   QStringLiteral(" and char_length(%1::text) = ? limit 1").arg(mezo),
               {hossz});
    d->leghosszabb.insert(mezo.toUpper(), ertek.AsString(QStringLiteral("ertek")));
  }
}

// A short column (a code, a number, a date) is as wide as its longest text
// and the longest of its values in the first rows read: a document number
// cut short tells one document's rows from another's no more. A list read
// in blocks is not read further for it.
int TNyilvantartasKeret::tartalomSzelesseg(int oszlop) const {
  constexpr int kMertSorok = 200;
  const TNyilvOszlop* def = d->modell->Oszlop(oszlop);
  // Long columns get no lower limit from their contents: they hold names and notes, which may be
  // cut.
  if (!def || def->Szelesseg > kRovidOszlop)
    return 0;
  const QFontMetrics betu = wwDBGrid1->fontMetrics();
  int szelesseg = betu.horizontalAdvance(d->leghosszabb.value(def->Mezo.toUpper()));
  // Takes the text from the model as it is shown, so formats and suffixes count. With the longest
  // value at 85 pixels and a shown one at 92 the result is 100; 0 means that there was nothing to
  // measure.
  for (int sor = 0, sorok = std::min(d->modell->rowCount(), kMertSorok); sor < sorok; ++sor)
    szelesseg = std::max(szelesseg, betu.horizontalAdvance(d->modell->index(sor, oszlop).data().toString()));
  return szelesseg == 0 ? 0 : szelesseg + 8;
}

void TNyilvantartasKeret::Frissites() {
  // The column is remembered by field name, because the build empties the model and a new list may
  // have its columns in another place. The row is left to GenerateQuery and PozicioID.
  const int oszlop = wwDBGrid1->currentIndex().column();
  const QString mezo = oszlop >= 0 ? d->modell->MezoNev(oszlop) : QString();
  GenerateQuery();
  const int uj = d->modell->OszlopIndex(mezo);
  if (uj >= 0 && wwDBGrid1->currentIndex().isValid())
    wwDBGrid1->setCurrentIndex(d->modell->index(wwDBGrid1->currentIndex().row(), uj));
}

bool TNyilvantartasKeret::szamitott(const QString& mezo) const { return szamitottMezo(mezo); }

QString TNyilvantartasKeret::rendezoMezoja(const QString& mezo) const {
  if (!szamitott(mezo))
    return mezo;
  const int o = d->modell->OszlopIndex(mezo);
  const TNyilvOszlop* def = o < 0 ? nullptr : d->modell->Oszlop(o);
  // A calculated column can be sorted only through the stored field its definition names. An empty
  // result means that it cannot be sorted, and callers stop on it.
  return def ? def->RendezoMezo : QString();
}

QString TNyilvantartasKeret::Lablec(const QString& mezo) const {
  return d->lablec ? d->lablec->Szovegek.value(mezo.toUpper()) : QString();
}

QString TNyilvantartasKeret::ListaRendezes() const { return d->rendezes; }

// Table, condition and order in one text, to be put straight after "from"; as the order may
// already be in it, no further condition can be added behind.
QString TNyilvantartasKeret::ListaForras() const { return d->beallitas.TempTabla + QLatin1Char(' ') + listaFeltetel(); }

// The rows of the list in its order; a table that lies in it is read as it
// lies.
QString TNyilvantartasKeret::listaFeltetel() const {
  // The order is left out when the table lies in it already. lapozottSorszam repeats the condition
  // id>0, and the two must stay the same or the places would not match the rows.
  return QStringLiteral("where id>0") + (d->ahogyFekszik ? QString() : QStringLiteral(" order by ") + d->rendezes);
}

// Only a field of the built list may order it. Texts are ordered as text:
// the collation orders them without case already, and the case-insensitive
// type would lower every value at every comparison. Empty when the field is
// not in the list.
QString TNyilvantartasKeret::rendezoKifejezes(const QString& mezo) const {
  try {
    Lekerdezes q(MainConnection);
    // Reads no rows, only the names and types of the fields in the table as it is now.
    q.Open(QStringLiteral("select * from ") + d->beallitas.TempTabla + QStringLiteral(" where false"));
    const QSqlRecord mezok = q.Rekord();
    const int i = mezo.isEmpty() ? -1 : mezok.indexOf(mezo);
    if (i < 0)
      return QString();
    // Returns the table's own spelling of the name and not the text received, so that nothing but
    // a real field name gets into the order.
    return mezok.fieldName(i) +
           (mezok.field(i).metaType().id() == QMetaType::QString ? QStringLiteral("::text") : QString());
  } catch (const AdatbazisHiba& e) {
    // A lost connection must not look like a missing field, or the sort order would quietly fall
    // back to the first one.
    if (e.kapcsolatMegszakadt())
      throw;
    return QString();
  }
}

void TNyilvantartasKeret::Rendezes(const QString& oszlopMezo, const QString& irany) {
  try {
    const QString mezo = rendezoMezoja(oszlopMezo);
    if (mezo.isEmpty() || rendezoKifejezes(mezo).isEmpty())
      return;
    // Field and direction are stored before the list is opened, so if the connection is lost in
    // megnyitas, the rebuild by epitesHiba comes in the newly chosen order.
    RendezoMezo = mezo.toUpper();
    // Anything other than "DESC" counts as ascending, so only these two words reach the SQL.
    RendezesIrany = irany == QLatin1String("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
    megnyitas();
  } catch (const AdatbazisHiba& e) {
    epitesHiba(e);
  }
}

void TNyilvantartasKeret::fejlecKattintas(int oszlop) {
  const QString mezo = rendezoMezoja(d->modell->MezoNev(oszlop));
  if (mezo.isEmpty())
    return;
  // A title clicked the first time sorts ascending (unless the register
  // turns at once); the next click on it turns the direction.
  const bool ugyanaz = mezo.compare(RendezoMezo, Qt::CaseInsensitive) == 0 &&
                       (d->beallitas.ElsoKattintasFordit || mezo == d->kattintottMezo);
  d->kattintottMezo = mezo;
  // In a list opened by NEV ascending, the first click on NEV sorts ascending again, the second
  // turns it to descending and the third back. With ElsoKattintasFordit the first click already
  // turns it. A click on another title starts from ascending.
  Rendezes(mezo, ugyanaz && RendezesIrany == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

void TNyilvantartasKeret::rendezesFeliratFrissites() {
  SorrendFelirat->setText(Felirat(RendezoMezo) + QStringLiteral(" szerint ") +
                          (RendezesIrany == QLatin1String("ASC") ? QStringLiteral("növekvő") : QStringLiteral("csökkenő")));
  RendezesMenuFeltoltes(*d->rendezesMenu, *wwDBGrid1, RendezoMezo, RendezesIrany,
                        [this](const QString& mezo, const QString& irany) { Rendezes(mezo, irany); });
  const QString irany = RendezesIrany == QLatin1String("ASC") ? QStringLiteral("(növekvő)") : QStringLiteral("(csökkenő)");
  // The menu was filled from the grid's columns, calculated ones included. Those are changed to
  // the field that orders them, or removed when there is none. actions() returns a copy of the
  // list, so removing during the loop does not disturb it.
  for (QAction* a : d->rendezesMenu->actions()) {
    const QString mezo = a->data().toString();
    if (!szamitott(mezo))
      continue;
    const QString rendezo = rendezoMezoja(mezo);
    if (rendezo.isEmpty()) {
      d->rendezesMenu->removeAction(a);
      continue;
    }
    a->setData(rendezo);
    // Each field has an item for either direction, told apart by the end of its text; only the one
    // matching both field and direction is checked.
    a->setChecked(rendezo.compare(RendezoMezo, Qt::CaseInsensitive) == 0 && a->text().endsWith(irany));
  }
}

QString TNyilvantartasKeret::Felirat(const QString& mezo) const {
  const int o = d->modell->OszlopIndex(mezo);
  return o < 0 ? QString() : d->modell->headerData(o, Qt::Horizontal).toString();
}

bool TNyilvantartasKeret::SorraAllas(int id) {
  // Keeps the current column, or takes the first when no cell is current.
  const int o = std::max(0, wwDBGrid1->currentIndex().column());
  if (d->beallitas.Lapozott) {
    // The row's place by the server, so that only its block is read.
    const int sor = lapozottSorszam(id);
    if (sor < 0)
      return false;
    // The server's place is checked against the row really there. If they differ, the walk below
    // looks for the id row by row, which may read more blocks.
    if (d->modell->SorID(sor) == id) {
      wwDBGrid1->setCurrentIndex(d->modell->index(sor, o));
      return true;
    }
  }
  for (int sor = 0; sor < d->modell->rowCount(); ++sor)
    if (d->modell->SorID(sor) == id) {
      wwDBGrid1->setCurrentIndex(d->modell->index(sor, o));
      return true;
    }
  return false;
}

// The 0-based place of the id's row in the open list's order; -1 when not
// in it (or the server refused). A list opened as its table lies is counted
// in the same scan order as its cursor's, without a sort.
int TNyilvantartasKeret::lapozottSorszam(int id) const {
  try {
    Lekerdezes q(MainConnection);
    // row_number counts from 1 and the grid from 0: in a list with ids 7, 3, 9 the id 9 is
    // numbered 3 and gives 2. The numbering is done in the inner query over the whole list; with
    // the id condition there, every row found would be number 1.
    q.Open(QStringLiteral("select n from (select id, row_number() over (") +
               (d->ahogyFekszik ? QString() : QStringLiteral("order by ") + d->rendezes) +
               QStringLiteral(") - 1 as n from ") + d->beallitas.TempTabla + QStringLiteral(" where id>0) l where id=?"),
           {id});
    return q.Eof() ? -1 : q.AsInteger(QStringLiteral("n"));
  } catch (const AdatbazisHiba&) {
    // Any failure here, a lost connection too, only means that the row is not found; it does not
    // reach the caller as an error.
    return -1;
  }
}

// A search step of a list read in blocks: a text field's values are read in
// list order at the first step and searched as the grid shows them, instead
// of fetching every block of the list. Other columns (numbers and dates,
// shown formatted; calculated ones) are left to the grid.
std::optional<int> TNyilvantartasKeret::lapozottKezdodoSor(int oszlop, const QString& szoveg) {
  const QString mezo = d->modell->MezoNev(oszlop);
  const TNyilvOszlop* def = d->modell->Oszlop(oszlop);
  // An empty result hands the search back to the grid, while -1 below says that the list was
  // searched and has no match. Columns shown with decimals go to the grid even if stored as text,
  // because the user types what is shown.
  if (oszlop >= d->modell->record().count() || d->modell->record().field(oszlop).metaType().id() != QMetaType::QString ||
      (def && def->Tizedes >= 0))
    return std::nullopt;
  // Letters typed one after another search the same column, so its values are read once and kept
  // until megnyitas clears them or another column is searched.
  if (d->keresettMezo != mezo) {
    QStringList ertekek;
    QSqlQuery q(Kapcsolat(MainConnection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select ") + mezo + QStringLiteral(" from ") + ListaForras()))
      return std::nullopt;
    ertekek.reserve(SorDarab());
    while (q.next())
      ertekek << q.value(0).toString();
    d->keresettMezo = mezo;
    d->keresettErtekek = ertekek;
  }
  // The values were read through ListaForras, as the grid's rows are, so the place in the list is
  // the row's number. In "Alma", "Banán", "barack" the text "ba" gives 1.
  for (qsizetype sor = 0; sor < d->keresettErtekek.size(); ++sor)
    if (d->keresettErtekek[sor].startsWith(szoveg, Qt::CaseInsensitive))
      return int(sor);
  return -1;
}

int TNyilvantartasKeret::AktualisID() const {
  const QModelIndex i = wwDBGrid1->currentIndex();
  // 0 when no row is current, as in an empty list; callers treat it as no row.
  return i.isValid() ? d->modell->SorID(i.row()) : 0;
}

QVariant TNyilvantartasKeret::AktualisErtek(const QString& mezo) const {
  const QModelIndex i = wwDBGrid1->currentIndex();
  return i.isValid() ? d->modell->record(i.row()).value(mezo) : QVariant();
}

int TNyilvantartasKeret::SorDarab() const { return d->modell->rowCount(); }

QList<int> TNyilvantartasKeret::KijeloltAzonositok() const {
  QList<int> azonositok;
  if (KijeloloMod()) {
    // Walking the rows gives the ids in the order of the list and not in that of picking, and
    // leaves out picked ids that are no longer in it. Outside the mode the grid's own selection is
    // used.
    for (int sor = 0; sor < d->modell->rowCount(); ++sor)
      if (d->modell->Kijeloltek.contains(d->modell->SorID(sor)))
        azonositok << d->modell->SorID(sor);
    return azonositok;
  }
  for (const QModelIndex& i : wwDBGrid1->selectionModel()->selectedRows())
    azonositok << d->modell->SorID(i.row());
  return azonositok;
}

QList<int> TNyilvantartasKeret::ListaAzonositok() const {
  QList<int> azonositok;
  // Goes through every row, so a list read in blocks is fetched whole.
  for (int sor = 0; sor < d->modell->rowCount(); ++sor)
    azonositok << d->modell->SorID(sor);
  return azonositok;
}

QVariant TNyilvantartasKeret::SzamitottErtek(const QString&, const QSqlRecord&) const { return {}; }

QColor TNyilvantartasKeret::SorSzin(const QSqlRecord& sor) const {
  // The default colouring: a row whose torolt field is 'T' counts as deleted. A list without that
  // field gives an empty value and no colour.
  return sor.value(QStringLiteral("torolt")).toString() == QLatin1String("T") ? WinSzin(Szinek().SzinGridTorolt)
                                                                              : QColor();
}

// "*word" lists the names containing the word, "word" those starting with it.
void TNyilvantartasKeret::villamSzures(const QString& szoveg) {
  TSzovegMezo* mezo = VillamSzuresMezo();
  if (!mezo)
    return;
  const bool tartalmazza = szoveg.startsWith(QLatin1Char('*'));
  // The text goes into the filter's own field, so the quick filter stays set there and
  // SzuresTorlese can clear it. "*kft" sets mode 2 with "kft", "kft" sets mode 0.
  mezo->Mod->setCurrentIndex(tartalmazza ? 2 : 0);
  mezo->Szoveg->setText(tartalmazza ? szoveg.mid(1) : szoveg);
  PozicioID = 0;
  GenerateQuery();
}

QColor TNyilvantartasKeret::CellaSzin(const QString&, const QSqlRecord&) const { return {}; }

void TNyilvantartasKeret::NincsTalalat(const QString&, const QString&) {}

int TNyilvantartasKeret::AdatlapSzerkesztes(const QString& jogElotag,
                                            const std::function<int(const QString&, int, int)>& adatlap, int id,
                                            int masolandoId) {
  const QString megtekint = jogElotag + QStringLiteral("_MEGTEKINT");
  // For the prefix "PARTNER" a new sheet needs PARTNER_UJ and opening one PARTNER_MEGTEKINT.
  // Copying needs both, because the new sheet shows the data of the copied one.
  if (!JogosultsagEllenorzes(id == 0 ? jogElotag + QStringLiteral("_UJ") : megtekint) ||
      (masolandoId > 0 && !JogosultsagEllenorzes(megtekint)))
    return 0;
  // The sheet returns the id of what it saved, and 0 or less when nothing was; in that case the
  // list is not built again.
  const int mentett = adatlap(objectName(), id, masolandoId);
  if (mentett <= 0)
    return 0;
  // Set before the refresh, so the list stands on the saved row, which may be new or have moved in
  // the order.
  PozicioID = mentett;
  if (KivalasztasID >= 0)
    wwDBGrid1->setFocus();
  Frissites();
  return mentett;
}

void TNyilvantartasKeret::enter() {
  if (KijeloloMod()) {
    const int id = AktualisID();
    // Enter turns the pick on and off: remove tells whether the id was picked, and if it was not,
    // it is inserted. An id of 0 means no row and is left out.
    if (id != 0 && !d->modell->Kijeloltek.remove(id))
      d->modell->Kijeloltek.insert(id);
    wwDBGrid1->viewport()->update();
    return;
  }
  if (KivalasztasID >= 0) {
    accept();
    return;
  }
  // A search that matched nothing leaves no row to open.
  if (!ModositAct->isEnabled() || !wwDBGrid1->currentIndex().isValid())
    return;
  // The grid is disabled while the command runs, so an Enter arriving meanwhile cannot start it
  // again. Disabling takes the focus away, hence setFocus afterwards.
  wwDBGrid1->setEnabled(false);
  ModositAct->trigger();
  wwDBGrid1->setEnabled(true);
  wwDBGrid1->setFocus();
}

bool TNyilvantartasKeret::hivoAblakTiltja() const {
  if (HivoAblakNev.isEmpty())
    return false;
  // The answer is the same without the warning; registers without this setting have their filter
  // commands disabled in indulas.
  if (d->beallitas.HivoAblakFigyelmeztetes)
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"") + HivoAblakNev +
                        QStringLiteral("\" ablak a háttérben nyitva van!"));
  return true;
}

// A list without a filter dialog of its own has nothing to show or reset.
void TNyilvantartasKeret::szures() {
  if (!Szuro || hivoAblakTiltja())
    return;
  if (ModalMutat(Szuro) != QDialog::Accepted)
    return;
  // The old row may not be in the filtered list, so the register's default row is taken. A
  // cancelled dialog does not get here and leaves the list as it was.
  PozicioID = 0;
  Frissites();
  wwDBGrid1->setFocus();
}

void TNyilvantartasKeret::szuresKi() {
  if (!Szuro || hivoAblakTiltja())
    return;
  Szuro->SzuresTorlese();
  // The register's hook runs after the dialog is cleared and before the build, so that it can
  // reset its own conditions in time for the new list.
  SzuresKikapcsolasElott();
  PozicioID = 0;
  Frissites();
}

void TNyilvantartasKeret::frissitVagyKivalaszt() {
  if (KijeloloMod()) {
    // Runs a copy, because the function may call KijeloloModKi, which empties the member; the
    // function would then be destroyed while still running.
    const auto munka = d->kijelolesMunka;
    munka(KijeloltAzonositok());
    return;
  }
  PozicioID = AktualisID();
  Frissites();
}

bool TNyilvantartasKeret::KijeloloMod() const { return static_cast<bool>(d->kijelolesMunka); }

void TNyilvantartasKeret::KijeloloModBe(std::function<void(const QList<int>&)> kivalasztas,
                                        const QList<QAction*>& tiltottak) {
  // A second call while the mode is on is ignored, so the list of disabled commands from the first
  // one is not lost.
  if (KijeloloMod() || !kivalasztas)
    return;
  d->kijelolesMunka = std::move(kivalasztas);
  d->kijeloloTiltott.clear();
  // Only commands enabled at this moment are disabled and noted. KijeloloModKi enables just these,
  // so a command that was off before stays off.
  for (QAction* a : QList<QAction*>{UjAction, MasolasAct, ToroltAct, SzuresAct, NyomtatasAct, ExcelAct, EgyebAct} + tiltottak)
    if (a && a->isEnabled() && !d->kijeloloTiltott.contains(a)) {
      a->setEnabled(false);
      d->kijeloloTiltott << a;
    }
  d->modell->Kijeloltek.clear();
  kijeloloGombok(true);
}

void TNyilvantartasKeret::KijeloloModKi() {
  if (!KijeloloMod())
    return;
  // Emptying the function is what ends the mode, since KijeloloMod only looks at whether there is
  // one.
  d->kijelolesMunka = nullptr;
  d->modell->Kijeloltek.clear();
  wwDBGrid1->viewport()->update();
  for (QAction* a : std::as_const(d->kijeloloTiltott))
    a->setEnabled(true);
  d->kijeloloTiltott.clear();
  kijeloloGombok(false);
}

// The buttons of the mode: the refresh button is the pick (F10), the close
// button leaves the mode; the row commands' buttons are hidden.
void TNyilvantartasKeret::kijeloloGombok(bool be) {
  auto* frissit = findChild<QPushButton*>(QStringLiteral("FrissitBtn"));
  auto* frissitCimke = findChild<QLabel*>(QStringLiteral("FrissitBtnBillentyu"));
  frissit->setText(be ? QStringLiteral("Kiválasztás") : QStringLiteral("Frissítés"));
  frissit->setIcon(TKepTarForm::Ikon(be ? QStringLiteral("Rendben") : QStringLiteral("Frissit")));
  frissitCimke->setText(be ? QStringLiteral("[ F10 ]") : QStringLiteral("[ F5 ]"));
  // The same action serves as refresh and as pick; frissitVagyKivalaszt decides by the mode, so
  // only its text, icon and key change here.
  FrissitAct->setShortcut(be ? QKeySequence(Qt::Key_F10) : QKeySequence(Qt::Key_F5));
  MegseBtn->setText(be ? QStringLiteral("Mégse") : QStringLiteral("Bezárás"));
  if (!be) {
    // Shows just the widgets that this function hid on entering the mode.
    for (QWidget* w : std::as_const(d->kijeloloRejtett))
      w->show();
    d->kijeloloRejtett.clear();
    return;
  }
  // Each button is taken together with its key label. Those already hidden, by
  // SzerkesztoGombokElrejtese for example, are not noted and so do not appear when the mode ends.
  // A name with no widget in this register is passed over.
  for (const char* nev : {"UjBtn", "ModositBtn", "MasolasBtn", "ToroltBtn", "AllapotBtn", "SzuresBtn", "NyomtatasBtn",
                          "ExcelBtn", "EgyebBtn"})
    for (const QString& n : {QString::fromLatin1(nev), QString::fromLatin1(nev) + QStringLiteral("Billentyu")})
      if (QWidget* w = findChild<QWidget*>(n); w && !w->isHidden()) {
        w->hide();
        d->kijeloloRejtett << w;
      }
}

void TNyilvantartasKeret::reject() {
  // Esc and the close button first leave the picking mode; only the next one closes the window.
  if (KijeloloMod()) {
    KijeloloModKi();
    return;
  }
  QDialog::reject();
}

void TNyilvantartasKeret::accept() {
  // A picker must not close as accepted without a row, since its caller would read no id. The
  // window stays open with the focus on the grid.
  if (KivalasztasID >= 0 && !wwDBGrid1->currentIndex().isValid()) {
    FigyelmeztetoUzenet(d->beallitas.NincsIlyenUzenet);
    wwDBGrid1->setFocus();
    return;
  }
  QDialog::accept();
}

void TNyilvantartasKeret::done(int r) {
  // QDialog's accept and reject both end in done, so the size is stored whichever way the window
  // is closed, while it still has it.
  AblakMeretMentes(this);
  QDialog::done(r);
}
