/*
 * Shows one product's stock, reserved and arriving quantities by warehouse in a modal window. The
 * product and the day are set first; the first showing loads the product's data, then one joined
 * query fills the row model, from which the totals, the footer and the row colours are worked out.
 * Refreshing and sorting both run that query again, so the order comes from the server and the
 * current warehouse is looked up anew by its id. The footer is a second, one-row table that the
 * grid's header signals keep in step with the columns.
 */
#include "reports/keszletinfo.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/gridbeallitas.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kGridKulcs = QStringLiteral("Készlet-információ V2");
const QString kFejSzoveg = QStringLiteral("Készlet-információ");
const QString kMinimumAlatt = QStringLiteral("Globális készlet a minimumszint alatt:");

// Mezo in lower case is the query's output column, and as it stands it identifies the column to
// Rendezes, Ertek and Lablec. Szelesseg is in average characters, not pixels.
struct TInfoOszlop {
  const char* Mezo;
  const char* Felirat;
  int Szelesseg;
};
// The grid's columns; the quantities are numbers with the product's unit.
constexpr TInfoOszlop kOszlopok[] = {{"MEGNEVEZES", "Raktár neve", 35},
                                     {"KESZLET", "Készlet", 13},
                                     {"FOGLALT", "Foglalt", 13},
                                     {"ERKEZIK", "Érkezik", 13},
                                     {"POLCHELYAZONOSITO", "Polchely", 20}};
// Positions in kOszlopok. The quantities between them, 1 to 3, are reached as i + 1 in
// calcOsszesen and as column 1 in sorSzinek, so a change of column order has to be followed there
// too.
constexpr int kNev = 0;
constexpr int kPolchely = 4;
// The name cell carries the warehouse id and the deleted flag, which have no column of their own;
// the quantity cells carry the plain number, so that sums and comparisons need not parse a text
// with a unit in it.
constexpr int kIdSzerep = Qt::UserRole;
constexpr int kToroltSzerep = Qt::UserRole + 1;
constexpr int kErtekSzerep = Qt::UserRole + 2;

bool polchelyKezeles() { return BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1"); }

// Stock, reserved and arriving quantities as one grouped sum each, joined
// to every warehouse (deleted ones too, whatever the user's warehouses).
// The product id is the only bound value, once per sum and for the shelf.
QString raktarKeszletSQL(int q, const QDate& datum, bool polchely, const QString& rendezes) {
  const QString r = QString::number(q);
  // With two decimals "keszlet" becomes coalesce(round(keszlet.keszlet::numeric,2),0)::float8 as
  // keszlet. The left joins give null for a warehouse without movements or orders, and coalesce
  // turns that into 0; the cast is needed because PostgreSQL rounds to a number of decimals in
  // numeric.
  const auto kerekitett = [&r](const char* mezo) {
    return QStringLiteral("coalesce(round(%1.%1::numeric,%2),0)::float8 as %1").arg(QLatin1String(mezo), r);
  };
  // Each sum is grouped by warehouse before it is joined: joining the raw rows would multiply
  // them, 3 movements and 2 order lines making 6 rows. The shelf join is not grouped, so one row
  // per warehouse rests on polchely holding at most one row for the product and warehouse. Without
  // shelves an empty text keeps the column in the result, so the reader needs no second case. The
  // day limits the stock sum but not the two order sums.
  return QStringLiteral("select r.id,r.megnevezes,r.torolt,") +
         (polchely ? QStringLiteral("p.azonosito::varchar(20)") : QStringLiteral("''::varchar(20)")) +
         QStringLiteral(" as polchelyazonosito,") + kerekitett("keszlet") + QLatin1Char(',') + kerekitett("foglalt") +
         QLatin1Char(',') + kerekitett("erkezik") +
         QStringLiteral(" from raktar r "
                        "left join (select raktarid,sum(keszletvaltozas) as keszlet from biztetel where termekid=?") +
         DatumHatarFeltetel(QStringLiteral("datum"), datum) +
         QStringLiteral(" group by raktarid) keszlet on keszlet.raktarid=r.id "
                        "left join (select mt.raktarid,sum(mt.mennyiseg) as foglalt from megrendelestetel mt "
                        "join megrendeles m on m.id=mt.fejid where m.foglalas='T' and mt.termekid=? "
                        "group by mt.raktarid) foglalt on foglalt.raktarid=r.id "
                        "left join (select szmt.raktarid,sum(szmt.mennyiseg) as erkezik from szmegrendelestetel szmt "
                        "join szmegrendeles szm on szm.id=szmt.fejid where szm.beerkezett is null and szmt.termekid=? "
                        "group by szmt.raktarid) erkezik on erkezik.raktarid=r.id ") +
         (polchely ? QStringLiteral("left join polchely p on p.termekid=? and p.raktarid=r.id ") : QString()) +
         QStringLiteral("order by ") + rendezes;
}

}  // namespace

TKeszletInfoForm::TKeszletInfoForm(QWidget* parent)
    : TParbeszedKeret(parent), m_sorok(new QStandardItemModel(this)), m_lablec(new QStandardItemModel(this)) {
  setObjectName(QStringLiteral("KeszletInfoForm"));
  ListaAblak(664);
  felepites();
}

// Runs once, from the constructor, before the product is known: it makes the widgets, both models'
// columns and the signal connections, and leaves the data to ElsoMegjelenes.
void TKeszletInfoForm::felepites() {
  setWindowTitle(kFejSzoveg);
  auto* fo = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, fo, kFejSzoveg);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));

  TermekDoboz = new QGroupBox(QStringLiteral("Termék neve, adatai"), this);
  auto* tg = new QGridLayout(TermekDoboz);
  NevLabel = new QLabel(TermekDoboz);
  NevLabel->setObjectName(QStringLiteral("NevLabel"));
  NevLabel->setStyleSheet(QStringLiteral("font-weight: bold"));
  SorszamLabel = new QLabel(TermekDoboz);
  KodLabel = new QLabel(TermekDoboz);
  CikkszamLabel = new QLabel(TermekDoboz);
  tg->addWidget(NevLabel, 0, 0, 1, 6);
  const std::pair<const char*, QLabel*> adatok[] = {
      {"Sorszám:", SorszamLabel}, {"Termékkód:", KodLabel}, {"Cikkszám:", CikkszamLabel}};
  // Captions go to columns 0, 2 and 4, their values to 1, 3 and 5, which take the spare width; the
  // name above spans all six.
  for (int i = 0; i < 3; ++i) {
    tg->addWidget(new QLabel(QString::fromUtf8(adatok[i].first), TermekDoboz), 1, 2 * i);
    tg->addWidget(adatok[i].second, 1, 2 * i + 1);
    tg->setColumnStretch(2 * i + 1, 1);
  }
  fo->addWidget(TermekDoboz);

  RaktarDoboz = new QGroupBox(QStringLiteral("Raktárankénti árukészlet "), this);
  auto* rl = new QVBoxLayout(RaktarDoboz);
  rl->setSpacing(0);
  RaktarRacs = new QTableView(RaktarDoboz);
  RaktarRacs->setObjectName(QStringLiteral("RaktarRacs"));
  RaktarRacs->setModel(m_sorok);
  RaktarRacs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  RaktarRacs->setSelectionBehavior(QAbstractItemView::SelectRows);
  RaktarRacs->setSelectionMode(QAbstractItemView::SingleSelection);
  RaktarRacs->verticalHeader()->hide();
  RaktarRacs->horizontalHeader()->setSectionsMovable(true);
  RaktarRacs->horizontalHeader()->setSectionsClickable(true);
  RaktarRacs->horizontalHeader()->setHighlightSections(false);
  rl->addWidget(RaktarRacs, 1);
  // The totals have a view of their own so that they stay in sight while the rows scroll. Its
  // scroll bars are hidden, and its horizontal position is set from the grid.
  LablecRacs = new QTableView(RaktarDoboz);
  LablecRacs->setObjectName(QStringLiteral("LablecRacs"));
  LablecRacs->setModel(m_lablec);
  LablecRacs->horizontalHeader()->hide();
  LablecRacs->verticalHeader()->hide();
  LablecRacs->setFocusPolicy(Qt::NoFocus);
  LablecRacs->setSelectionMode(QAbstractItemView::NoSelection);
  LablecRacs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LablecRacs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LablecRacs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LablecRacs->setWordWrap(false);
  LablecRacs->setFixedHeight(LablecRacs->fontMetrics().height() + 10);
  rl->addWidget(LablecRacs);
  fo->addWidget(RaktarDoboz, 1);

  m_sorok->setColumnCount(int(std::size(kOszlopok)));
  m_lablec->setColumnCount(int(std::size(kOszlopok)));
  m_lablec->setRowCount(1);
  for (int i = 0; i < int(std::size(kOszlopok)); ++i) {
    m_sorok->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(kOszlopok[i].Felirat));
    m_sorok->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(kOszlopok[i].Mezo), Qt::UserRole);
    auto* cella = new QStandardItem;
    cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = cella->font();
    f.setBold(true);
    cella->setFont(f);
    m_lablec->setItem(0, i, cella);
  }

  QHeaderView* fejlec = RaktarRacs->horizontalHeader();
  // The footer follows the grid's columns.
  const auto igazitas = [this, fejlec] {
    // moveSection takes visual positions, so the footer's current one is asked for again at every
    // step. With Foglalt (2) dragged to the front of the grid, the footer goes from 0,1,2,3,4
    // through 1,0,2,3,4 and 0,2,1,3,4 to 2,0,1,3,4.
    for (int i = 0; i < m_sorok->columnCount(); ++i) {
      LablecRacs->setColumnHidden(i, fejlec->isSectionHidden(i));
      LablecRacs->setColumnWidth(i, fejlec->sectionSize(i));
      LablecRacs->horizontalHeader()->moveSection(LablecRacs->horizontalHeader()->visualIndex(i), fejlec->visualIndex(i));
    }
    LablecRacs->horizontalScrollBar()->setValue(RaktarRacs->horizontalScrollBar()->value());
  };
  const auto mentes = [this, igazitas] {
    igazitas();
    // While the window is hidden the footer is aligned but nothing is saved, so widths set during
    // the building do not overwrite the user's stored layout.
    if (isVisible())
      GridOszlopokMentese(*RaktarRacs, kGridKulcs);
  };
  connect(fejlec, &QHeaderView::sectionResized, this, mentes);
  connect(fejlec, &QHeaderView::sectionMoved, this, mentes);
  connect(RaktarRacs->horizontalScrollBar(), &QScrollBar::valueChanged, this, igazitas);
  // The header reports the logical index, so a moved column still sorts by its own field.
  connect(fejlec, &QHeaderView::sectionClicked, this,
          [this](int i) { Rendezes(QString::fromLatin1(kOszlopok[i].Mezo)); });
  // setModel gives the view a new selection model, so this connection has to come after it. The
  // current row's colour is stored in the cells, hence the recolouring at each change of row.
  connect(RaktarRacs->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { sorSzinek(); });
  // A table view moves within the row on Home and End; here they go to the first and last row, as
  // long as the grid itself has the focus.
  new QShortcut(QKeySequence(Qt::Key_Home), RaktarRacs, [this] { RaktarRacs->selectRow(0); }, Qt::WidgetShortcut);
  new QShortcut(QKeySequence(Qt::Key_End), RaktarRacs, [this] { RaktarRacs->selectRow(SorDarab() - 1); },
                Qt::WidgetShortcut);

  auto* gombok = new QHBoxLayout;
  auto* sugo = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  // Keeps Enter from opening the help, since push buttons in a dialog are auto-default otherwise.
  sugo->setAutoDefault(false);
  connect(sugo, &QPushButton::clicked, this, [] { SugoMegnyitas(QStringLiteral("keszletinformacio.htm")); });
  SugoBillentyu(this, QStringLiteral("keszletinformacio.htm"));
  gombok->addWidget(sugo);
  gombok->addStretch();
  FrissitBtn = ParancsGomb(this, gombok, "FrissitBtn", QStringLiteral("Frissítés [F5]"), "Frissit",
                           QKeySequence(Qt::Key_F5), [this] { Frissites(); });
  // No key is bound here because QDialog itself answers Esc with reject().
  BezarBtn = ParancsGomb(this, gombok, "BezarBtn", QStringLiteral("Bezárás [Esc]"), "Megse", QKeySequence(),
                         [this] { reject(); });
  fo->addLayout(gombok);
  resize(720, 420);
}

void TKeszletInfoForm::ElsoMegjelenes() {
  // Read at opening, like the product's name, unit and minimums; Frissites reloads the quantities
  // but none of these.
  MinimumFigyelmeztetes =
      BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1");
  const QString fej = KeszletDatum.isNull()
                          ? kFejSzoveg
                          : kFejSzoveg + QStringLiteral(" (") + KeszletDatum.toString(QStringLiteral("yyyy.MM.dd.")) +
                                QLatin1Char(')');
  setWindowTitle(fej);
  AblakFejFelirat->setText(fej);
  OsszKeszlet = OsszFoglalt = OsszErkezik = 0;
  RendezoMezo = QStringLiteral("ALAPERTELMEZETT");
  RendezesIrany = QStringLiteral("ASC");
  if (!termekBetoltes()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a terméket egy másik felhasználó törölte a rendszerből!"));
    // The closing waits for the event loop, so that this method has returned before the window
    // goes.
    QTimer::singleShot(1, this, &QDialog::reject);
    return;
  }
  GenerateQuery();
  RaktarRacs->setFocus();
}

// Has to succeed before GenerateQuery, which appends the unit to the quantities and compares them
// with the minimums. When the product's row is gone it returns false and sets nothing.
bool TKeszletInfoForm::termekBetoltes() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes,termekkod,cikkszam,mee,minkeszlet,rminkeszlet from termek where id=?"),
         {TermekID});
  if (q.Eof())
    return false;
  NevLabel->setText(q.AsString(QStringLiteral("megnevezes")));
  NevLabel->setToolTip(NevLabel->text());
  SorszamLabel->setText(QString::number(q.AsInteger(QStringLiteral("id"))));
  KodLabel->setText(q.AsString(QStringLiteral("termekkod")));
  CikkszamLabel->setText(q.AsString(QStringLiteral("cikkszam")));
  m_mee = q.AsString(QStringLiteral("mee"));
  // minkeszlet is held against the sum of all warehouses in calcOsszesen, rminkeszlet against each
  // warehouse's own stock in sorSzinek.
  m_minKeszlet = q.AsFloat(QStringLiteral("minkeszlet"));
  m_rminKeszlet = q.AsFloat(QStringLiteral("rminkeszlet"));
  return true;
}

void TKeszletInfoForm::GenerateQuery() {
  // The sort field goes into the statement as text, because order by cannot take a column name as
  // a bound value; the header clicks pass names from kOszlopok. Nulls come first ascending and
  // last descending, so turning the direction moves them to the other end as well.
  const int q = Foablak().MennyisegTizedes;
  const bool polchely = polchelyKezeles();
  // The default warehouse first, then the active ones before the deleted
  // ones, each by name.
  const QString rendezes = RendezoMezo == QLatin1String("ALAPERTELMEZETT")
                               ? QStringLiteral("r.alapertelmezett desc nulls last,r.torolt nulls first,r.megnevezes")
                               : RendezoMezo.toLower() + QLatin1Char(' ') + RendezesIrany +
                                     (RendezesIrany == QLatin1String("ASC") ? QStringLiteral(" nulls first")
                                                                             : QStringLiteral(" nulls last"));
  Lekerdezes lek(MainConnection);
  // The same id repeated 3 times, or 4 with shelves: the number has to match the question marks
  // raktarKeszletSQL writes for the same polchely value.
  QVariantList ertekek(polchely ? 4 : 3, TermekID);
  lek.Open(raktarKeszletSQL(q, KeszletDatum, polchely, rendezes), ertekek);
  m_sorok->removeRows(0, m_sorok->rowCount());
  const QString mee = QLatin1Char(' ') + m_mee;
  for (; !lek.Eof(); lek.Next()) {
    QList<QStandardItem*> sor;
    for (const TInfoOszlop& o : kOszlopok) {
      const QString mezo = QString::fromLatin1(o.Mezo).toLower();
      auto* cella = new QStandardItem;
      // The distance from the start of the array is the column's index; the name and the shelf are
      // plain texts, the rest are quantities.
      if (&o - kOszlopok == kNev || &o - kOszlopok == kPolchely) {
        cella->setText(lek.AsString(mezo));
      } else {
        const double ertek = lek.AsFloat(mezo);
        cella->setText(SzamFormazas(ertek, quint8(q)) + mee);
        cella->setData(ertek, kErtekSzerep);
        cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      sor << cella;
    }
    sor[kNev]->setData(lek.AsInteger(QStringLiteral("id")), kIdSzerep);
    sor[kNev]->setData(lek.AsString(QStringLiteral("torolt")), kToroltSzerep);
    m_sorok->appendRow(sor);
  }
  calcOsszesen();
  // Default widths apply when no layout was stored. With an average character of 7 pixels the name
  // column gets 35 * 7 + 8 = 253, or 56 * 7 + 8 = 400 without shelves, taking over the hidden
  // column's room.
  const bool mentett = !GridOszlopokBetoltese(*RaktarRacs, kGridKulcs).isEmpty();
  const int betu = std::max(1, RaktarRacs->fontMetrics().averageCharWidth());
  for (int i = 0; !mentett && i < int(std::size(kOszlopok)); ++i)
    RaktarRacs->setColumnWidth(i, (i == kNev && !polchely ? 56 : kOszlopok[i].Szelesseg) * betu + 8);
  // The name column holds the footer's minimum warning.
  QFont felkover = LablecRacs->font();
  felkover.setBold(true);
  const int figyelmeztetes = QFontMetrics(felkover).horizontalAdvance(kMinimumAlatt) + 16;
  if (!mentett && RaktarRacs->columnWidth(kNev) < figyelmeztetes)
    RaktarRacs->setColumnWidth(kNev, figyelmeztetes);
  // Done after the stored layout is loaded, so that the setting decides on the shelf column
  // whatever the layout says.
  RaktarRacs->setColumnHidden(kPolchely, !polchely);
  LablecRacs->setColumnHidden(kPolchely, !polchely);
  if (SorDarab() > 0)
    RaktarRacs->setCurrentIndex(m_sorok->index(0, 0));
  sorSzinek();
}

void TKeszletInfoForm::Frissites() {
  // Noted before the reload, which removes the rows and the current index with them. If the
  // warehouse is not in the new result, the first row stays current, as GenerateQuery left it.
  const int raktar = AktualisRaktarID();
  GenerateQuery();
  for (int sor = 0; sor < SorDarab(); ++sor)
    if (m_sorok->item(sor, kNev)->data(kIdSzerep).toInt() == raktar)
      RaktarRacs->setCurrentIndex(m_sorok->index(sor, 0));
}

// A second click on the same title turns the direction.
void TKeszletInfoForm::Rendezes(const QString& mezo) {
  // The direction is decided while RendezoMezo still holds the previous field. Clicks on Készlet
  // give ASC, DESC, ASC; another column starts at ASC again.
  RendezesIrany =
      mezo == RendezoMezo && RendezesIrany == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
  RendezoMezo = mezo;
  Frissites();
}

// Returns 0 when no row is current.
int TKeszletInfoForm::AktualisRaktarID() const {
  const QModelIndex i = RaktarRacs->currentIndex();
  return i.isValid() ? m_sorok->item(i.row(), kNev)->data(kIdSzerep).toInt() : 0;
}

int TKeszletInfoForm::SorDarab() const { return m_sorok->rowCount(); }

int TKeszletInfoForm::oszlop(const QString& mezo) const {
  for (int i = 0; i < int(std::size(kOszlopok)); ++i)
    if (mezo.compare(QLatin1String(kOszlopok[i].Mezo), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// An unknown field or a row past the end gives an empty text; rows count from 0.
QString TKeszletInfoForm::Ertek(int sor, const QString& mezo) const {
  const int o = oszlop(mezo);
  return o < 0 || sor >= SorDarab() ? QString() : m_sorok->item(sor, o)->text();
}

QString TKeszletInfoForm::Lablec(const QString& mezo) const {
  const int o = oszlop(mezo);
  return o < 0 ? QString() : m_lablec->item(0, o)->text();
}

// Every warehouse counts, deleted ones too.
void TKeszletInfoForm::calcOsszesen() {
  // Adds the values the query has already rounded, so the total agrees with the rows shown. At two
  // decimals, two warehouses with 0.004 each show 0.00 and total 0.00, although the raw sum 0.008
  // would round to 0.01.
  double osszeg[3] = {0, 0, 0};
  for (int sor = 0; sor < SorDarab(); ++sor)
    for (int i = 0; i < 3; ++i)
      osszeg[i] += m_sorok->item(sor, i + 1)->data(kErtekSzerep).toDouble();
  OsszKeszlet = osszeg[0];
  OsszFoglalt = osszeg[1];
  OsszErkezik = osszeg[2];
  const quint8 q = quint8(Foablak().MennyisegTizedes);
  for (int i = 0; i < 3; ++i)
    m_lablec->item(0, i + 1)->setText(SzamFormazas(osszeg[i], q) + QLatin1Char(' ') + m_mee);
  // Stock equal to the minimum is enough: with a minimum of 10, a total of 10 gives no warning and
  // 9.5 does. With a day set, the total is that day's stock.
  const bool alatta = MinimumFigyelmeztetes && m_minKeszlet > OsszKeszlet;
  m_lablec->item(0, kNev)->setText(alatta ? kMinimumAlatt : QString());
  const QColor hatter = alatta ? WinSzin(Szinek().SzinSzamlaNincsNyomtatva) : palette().button().color();
  for (int i = 0; i < m_lablec->columnCount(); ++i) {
    m_lablec->item(0, i)->setBackground(hatter);
    m_lablec->item(0, i)->setForeground(QColor(Qt::black));
  }
}

// The current row in the user's colour (unless white), then deleted
// warehouses, then stock under the per-warehouse minimum.
void TKeszletInfoForm::sorSzinek() {
  const QColor aktualis = WinSzin(Szinek().SzinAktualisSor);
  // The row is -1 without a current index, and then no row takes the current colour.
  const int aktualisSor = RaktarRacs->currentIndex().row();
  for (int sor = 0; sor < SorDarab(); ++sor) {
    QColor szin;
    if (sor == aktualisSor && aktualis != QColor(Qt::white))
      szin = aktualis;
    else if (m_sorok->item(sor, kNev)->data(kToroltSzerep).toString() == QLatin1String("T"))
      szin = WinSzin(Szinek().SzinGridTorolt);
    else if (MinimumFigyelmeztetes && m_sorok->item(sor, 1)->data(kErtekSzerep).toDouble() < m_rminKeszlet)
      szin = WinSzin(Szinek().SzinSzamlaNincsNyomtatva);
    // Rows without a colour get empty values, which hand them back to the view's own colours;
    // without this the previously current row would stay painted.
    for (int i = 0; i < m_sorok->columnCount(); ++i) {
      QStandardItem* cella = m_sorok->item(sor, i);
      cella->setData(szin.isValid() ? QVariant(szin) : QVariant(), Qt::BackgroundRole);
      cella->setData(szin.isValid() ? QVariant(QColor(Qt::black)) : QVariant(), Qt::ForegroundRole);
    }
  }
}

// After closing, SorDarab() is 0 and Ertek() gives empty texts, while the totals and the footer
// keep their last values.
void TKeszletInfoForm::done(int r) {
  m_sorok->removeRows(0, m_sorok->rowCount());
  TParbeszedKeret::done(r);
}

void KeszletInfoMeghivas(int termekId, const QDate& keszletDatum) {
  TKeszletInfoForm ablak;
  // Both have to be set before the window is shown, because ElsoMegjelenes builds the title and
  // the query from them.
  ablak.TermekID = termekId;
  ablak.KeszletDatum = keszletDatum;
  ModalMutat(&ablak);
}

void KeszletInfoTelepitese() {
  NyilvMegnyitok()[QStringLiteral("KeszletInfoForm")] = [](const TNyilvMegnyitas& m) {
    KeszletInfoMeghivas(m.TermekID, m.KeszletDatum);
    return false;
  };
}
