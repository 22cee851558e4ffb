// The line grid of the issuing-window frame: columns, formats and colours,
// the totals footer, and the line commands.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlRecord>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/betetdij.h"
#include "common/gridbeallitas.h"
#include "common/keszlet.h"
#include "common/kiallitaskeret.h"
#include "common/kiallitaskeret_p.h"
#include "common/kiallitassorimport.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/tetelszabalyok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// Field names in these lists are upper case, because the model compares them with the result of
// MezoNev(). The three lists choose the decimals: quantities use MennyisegTizedes, unit prices
// TizedesEar and line amounts TizedesResz. A new numeric column that is in no list is shown as the
// database returns it, left-aligned.
const QStringList kMennyisegMezok{QStringLiteral("MENNYISEG")};
const QStringList kEgysegarMezok{QStringLiteral("EGYSEGARNETTO"), QStringLiteral("EGYSEGARBRUTTO"),
                                 QStringLiteral("ORIGEGYSEGARNETTO"), QStringLiteral("ORIGEGYSEGARBRUTTO")};
const QStringList kOsszegMezok{QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};

// Drops one leading '#': "#TETEL" becomes "TETEL", and a name without it passes unchanged. The SQL
// built here needs the bare name, while BetetdijTetelekHozzaadasa and TetelSorrendModositas are
// handed TetelTabla as it stands in the settings.
QString sqlTabla(const QString& munkaTabla) {
  return munkaTabla.startsWith(QLatin1Char('#')) ? munkaTabla.mid(1) : munkaTabla;
}

// The lines with their VAT key's short name and warehouse name, in order.
// Lines without a warehouse column (raktar false) name none.
QString tetelekSQL(const QString& tabla, bool raktar) {
  // Left joins keep a line whose VAT key or warehouse has no match. The joined tables contribute
  // aliased names and no second ID column, so a lookup of "id" in the result finds the line's own
  // ID. That ID also decides the display order.
  if (!raktar)
    return QStringLiteral("select t.*, a.ROVIDNEV as afakulcs from ") + tabla +
           QStringLiteral(" t left join AFAKULCS a on a.ID = t.AFAKOD order by t.ID");
  return QStringLiteral("select t.*, a.ROVIDNEV as afakulcs, r.MEGNEVEZES as raktarneve from ") + tabla +
         QStringLiteral(" t left join AFAKULCS a on a.ID = t.AFAKOD left join RAKTAR r on r.ID = t.RAKTARID order by t.ID");
}

// An empty key counts as switched off, and so does a stored value other than exactly "1".
bool beallitasBe(const QString& kulcs) {
  return !kulcs.isEmpty() && BeallitasOlvas(kulcs, QStringLiteral("0")) == QLatin1String("1");
}

}  // namespace

// ---- the line model ----

QString TKiallitasTetelModell::MezoNev(int oszlop) const { return record().fieldName(oszlop).toUpper(); }

// Returns -1 when the query has no such column, which happens for RAKTARNEVE when the lines are
// read without a warehouse. Callers test for a negative index before they touch a grid column.
int TKiallitasTetelModell::OszlopIndex(const QString& mezo) const {
  return record().indexOf(mezo.toLower());
}

// Gives 0 when the query has no ID column. The base class's data() is called on purpose: this
// class's data() calls SorID(), so going through the override would recurse without end.
int TKiallitasTetelModell::SorID(int sor) const {
  return IDOszlop < 0 ? 0 : QSqlQueryModel::data(index(sor, IDOszlop)).toInt();
}

// Expects a field that data() has already classed as numeric. What matches none of the tests is
// treated as a line amount: with TizedesResz 2 and Devizanem "EUR", a NETTO of 12.5 gets two
// decimals and " EUR" appended, while a KEDVEZMENY of 10 gets two decimals and '%'.
QString TKiallitasTetelModell::formazott(const QString& mezo, const QVariant& ertek) const {
  const double szam = ertek.toDouble();
  if (kMennyisegMezok.contains(mezo))
    return SzamFormazas(szam, MennyisegTizedes);
  if (mezo == QLatin1String("KEDVEZMENY"))
    return SzamFormazas(szam, 2) + QLatin1Char('%');
  if (kEgysegarMezok.contains(mezo))
    return SzamFormazas(szam, TizedesEar) + QLatin1Char(' ') + Devizanem;
  return SzamFormazas(szam, TizedesResz) + QLatin1Char(' ') + Devizanem;
}

// Formats and colours are worked out at each request from the public fields, so changing one of
// those fields takes effect at the next repaint without running the query again.
QVariant TKiallitasTetelModell::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const QString mezo = MezoNev(index.column());
  const bool szam = kMennyisegMezok.contains(mezo) || kEgysegarMezok.contains(mezo) || kOsszegMezok.contains(mezo) ||
                    mezo == QLatin1String("KEDVEZMENY");
  const int id = SorID(index.row());
  // IDs up to and including ElozmenyUtolsoTetelID belong to the locked history, the same limit
  // that TetelValtoztathato() applies. With the default of -1 no positive ID falls under it.
  const bool elozmeny = id <= ElozmenyUtolsoTetelID;
  const bool kiemelt = AktualisSorSzin.isValid() && id == KiemeltTetelID;
  // A missing or null product ID converts to 0 and so marks the line, provided the query has the
  // column at all. The raw value is read through the base class, past the formatting below.
  const bool azonositatlan = AzonositatlanSzin.isValid() && TermekIDOszlop >= 0 &&
                             QSqlQueryModel::data(this->index(index.row(), TermekIDOszlop)).toInt() == 0;
  switch (role) {
    case Qt::DisplayRole: {
      // Null stays null, so an unset amount appears as an empty cell and not as a formatted zero.
      const QVariant ertek = QSqlQueryModel::data(index, role);
      if (!szam || ertek.isNull())
        return ertek;
      return formazott(mezo, ertek);
    }
    case Qt::TextAlignmentRole:
      return szam ? QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::BackgroundRole:
      // The order decides when several marks apply: history grey wins over the current line's
      // colour, and that wins over the colour of lines without a product.
      if (elozmeny)
        return QColor(0xC0, 0xC0, 0xC0);
      if (kiemelt)
        return AktualisSorSzin;
      return azonositatlan ? QVariant(AzonositatlanSzin) : QVariant();
    case Qt::ForegroundRole:
      // A cell with one of the background colours gets black text, whatever text colour the
      // palette has; other cells keep the palette's.
      return elozmeny || kiemelt || azonositatlan ? QVariant(QColor(Qt::black)) : QVariant();
    default:
      return QSqlQueryModel::data(index, role);
  }
}

QVariant TKiallitasTetelModell::headerData(int section, Qt::Orientation orientation, int role) const {
  // Qt::UserRole returns the field name instead of the label, which lets code that holds just the
  // model identify a column. A column that is not in Oszlopok falls back to its field name as the
  // label.
  if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::UserRole)) {
    const QString mezo = MezoNev(section);
    if (role == Qt::UserRole)
      return mezo;
    for (const TTetelOszlop& o : Oszlopok)
      if (o.Mezo == mezo)
        return o.Felirat;
    return mezo;
  }
  return QSqlQueryModel::headerData(section, orientation, role);
}

// ---- the grid and its commands ----

QWidget* TKiallitasKeret::tetelResz() {
  // Builds the grid, its one-row footer, the command buttons and the menu, then wires them. The
  // order matters: parancsGomb() takes its parent from wwDBGrid1 and its names from the actions,
  // and the EgyebAct handler looks up its button in d->gombok. The query is not run here, so the
  // model still has no columns on return.
  auto* panel = new QWidget(this);
  auto* sor = new QHBoxLayout(panel);
  sor->setContentsMargins(0, 0, 0, 0);
  sor->setSpacing(4);
  auto* racs = new QVBoxLayout;
  racs->setSpacing(0);
  wwDBGrid1 = new QTableView(panel);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGrid1->verticalHeader()->hide();
  wwDBGrid1->horizontalHeader()->setSectionsMovable(true);
  wwDBGrid1->setMinimumHeight(110);
  wwDBGrid1->installEventFilter(this);
  d->modell = new TKiallitasTetelModell(this);
  wwDBGrid1->setModel(d->modell);
  // The selection model exists only once setModel() has been called, and a later setModel() would
  // replace it and lose this connection. The viewport is updated by hand because the highlight
  // moves without a dataChanged signal from the model.
  connect(wwDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    d->modell->KiemeltTetelID = i.isValid() ? d->modell->SorID(i.row()) : 0;
    wwDBGrid1->viewport()->update();
  });
  // The footer is a separate one-row table with the same columns as the grid. It has no header or
  // scroll bars of its own; its widths, order and scroll position are copied from the grid by
  // lablecIgazitas() and the connections at the end of this method.
  Lablec = new QTableWidget(1, 0, panel);
  Lablec->setObjectName(QStringLiteral("Lablec"));
  Lablec->horizontalHeader()->hide();
  Lablec->verticalHeader()->hide();
  Lablec->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lablec->setFocusPolicy(Qt::NoFocus);
  Lablec->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Lablec->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Lablec->setFixedHeight(Lablec->verticalHeader()->defaultSectionSize() + 4);
  QFont felkover = Lablec->font();
  felkover.setBold(true);
  Lablec->setFont(felkover);
  racs->addWidget(wwDBGrid1, 1);
  racs->addWidget(Lablec);
  sor->addLayout(racs, 1);

  auto* gombok = new QVBoxLayout;
  gombok->setSpacing(1);
  ActUjTetel = new QAction(QStringLiteral("Új tétel"), this);
  ActModositas = new QAction(QStringLiteral("Módosítás"), this);
  ActMasolas = new QAction(QStringLiteral("Másolás"), this);
  ActTorles = new QAction(QStringLiteral("Törlés"), this);
  EgyebAct = new QAction(QStringLiteral("Egyéb"), this);
  ExcelbeMentAct = new QAction(QStringLiteral("Excelbe ment"), this);
  SorrendFelAct = new QAction(QStringLiteral("Egy sorral feljebb"), this);
  SorrendLeAct = new QAction(QStringLiteral("Egy sorral lejjebb"), this);
  KedvezmenyAct = new QAction(QStringLiteral("Kedvezmény az összes tételre"), this);
  ExcelImportAct = new QAction(QStringLiteral("Beolvasás Excel fájlból"), this);
  AdatgyujtoAct = new QAction(QStringLiteral("Beolvasás mobil adatgyűjtőből"), this);
  // Object names must be set before the parancsGomb() calls below, which derive the button and
  // label names from them.
  const std::pair<QAction*, const char*> nevek[] = {
      {ActUjTetel, "ActUjTetel"},         {ActModositas, "ActModositas"},   {ActMasolas, "ActMasolas"},
      {ActTorles, "ActTorles"},           {EgyebAct, "EgyebAct"},           {ExcelbeMentAct, "ExcelbeMentAct"},
      {SorrendFelAct, "SorrendFelAct"},   {SorrendLeAct, "SorrendLeAct"},   {KedvezmenyAct, "KedvezmenyAct"},
      {ExcelImportAct, "ExcelImportAct"}, {AdatgyujtoAct, "AdatgyujtoAct"}};
  for (const auto& [a, nev] : nevek) {
    a->setObjectName(QString::fromLatin1(nev));
    // Adding the actions to this widget with window context makes their shortcuts work wherever
    // the focus is in the window, including for commands such as SorrendFelAct that have no button
    // and appear just in the menu.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  ActUjTetel->setShortcut(Qt::Key_Insert);
  ActModositas->setShortcut(Qt::ALT | Qt::Key_D);
  ActMasolas->setShortcut(Qt::CTRL | Qt::Key_Insert);
  ActTorles->setShortcut(Qt::CTRL | Qt::Key_Delete);
  EgyebAct->setShortcut(Qt::Key_F12);
  ExcelbeMentAct->setShortcut(Qt::ALT | Qt::Key_X);
  SorrendFelAct->setShortcut(Qt::CTRL | Qt::Key_Up);
  SorrendLeAct->setShortcut(Qt::CTRL | Qt::Key_Down);
  KedvezmenyAct->setShortcut(Qt::CTRL | Qt::Key_K);
  ExcelImportAct->setShortcut(Qt::CTRL | Qt::Key_L);
  AdatgyujtoAct->setShortcut(Qt::CTRL | Qt::Key_B);
  parancsGomb(gombok, ActUjTetel, QStringLiteral("Uj"), QStringLiteral("[ Ins ]"));
  parancsGomb(gombok, ActModositas, QStringLiteral("Modosit"), QStringLiteral("[ Alt+D ]"));
  parancsGomb(gombok, ActMasolas, QStringLiteral("Masolas"), QStringLiteral("[ Ctrl+Ins ]"));
  parancsGomb(gombok, ActTorles, QStringLiteral("Torles"), QStringLiteral("[ Ctrl+Del ]"));
  parancsGomb(gombok, EgyebAct, QStringLiteral("MenuKep"), QStringLiteral("[ F12 ]"));
  parancsGomb(gombok, ExcelbeMentAct, QStringLiteral("Xlskep"), QStringLiteral("[ Alt+X ]"));
  gombok->addStretch();
  sor->addLayout(gombok);

  EgyebMenu = new QMenu(this);
  EgyebMenu->setObjectName(QStringLiteral("EgyebMenu"));
  QMenu* athelyezes = EgyebMenu->addMenu(QStringLiteral("Aktuális sor áthelyezése"));
  athelyezes->addAction(SorrendFelAct);
  athelyezes->addAction(SorrendLeAct);
  EgyebMenu->addAction(KedvezmenyAct);
  EgyebMenu->addAction(ExcelImportAct);
  EgyebMenu->addAction(AdatgyujtoAct);

  ParancsBekotes(ActUjTetel, [this] { tetelMuvelet([this] { TetelMeghivas(true, 0); }); });
  ParancsBekotes(ActModositas, [this] { tetelMuvelet([this] { ModositasExecute(); }); });
  ParancsBekotes(ActMasolas, [this] { tetelMuvelet([this] { MasolasExecute(); }); });
  ParancsBekotes(ActTorles, [this] { tetelMuvelet([this] { TorlesExecute(); }); });
  // Opening the menu does not go through tetelMuvelet(), since it changes nothing itself; the line
  // commands wired here from its entries make that call when chosen. The popup position is the
  // lower left corner of the button.
  ParancsBekotes(EgyebAct, [this] {
    if (isEnabled())
      EgyebMenu->popup(d->gombok.value(EgyebAct)->mapToGlobal(QPoint(0, d->gombok.value(EgyebAct)->height())));
  });
  ParancsBekotes(SorrendFelAct, [this] { tetelMuvelet([this] { SorrendAllitas(QStringLiteral("FEL")); }); });
  ParancsBekotes(SorrendLeAct, [this] { tetelMuvelet([this] { SorrendAllitas(QStringLiteral("LE")); }); });
  ParancsBekotes(KedvezmenyAct, [this] { tetelMuvelet([this] { KedvezmenyExecute(); }); });
  // ExcelImportAct and AdatgyujtoAct get no handler in this method, unlike the other menu entries.
  SorImportParancsok(this);
  // An empty XLSCim means the window has no export title, and then ExcelbeMentExecute() is not
  // connected.
  if (d->beallitas.XLSCim.isEmpty())
    KesobbiParancs(ExcelbeMentAct);
  else
    ParancsBekotes(ExcelbeMentAct, [this] { tetelMuvelet([this] { ExcelbeMentExecute(); }); });

  // A double click goes through the action and not straight to ModositasExecute(), so a disabled
  // action also blocks it and the tetelMuvelet() checks apply.
  connect(wwDBGrid1, &QTableView::doubleClicked, ActModositas, &QAction::trigger);
  QHeaderView* fejlec = wwDBGrid1->horizontalHeader();
  // The footer follows each change of width, but the layout is stored only outside loading;
  // otherwise widths set by the program while Betoltes is on would overwrite the user's saved
  // layout.
  connect(fejlec, &QHeaderView::sectionResized, this, [this](int logikai, int, int szelesseg) {
    Lablec->setColumnWidth(logikai, szelesseg);
    if (!Betoltes)
      GridOszlopokMentese(*wwDBGrid1, d->beallitas.GridKulcs);
  });
  // Moving one column shifts the visual positions of its neighbours too, so the whole footer is
  // realigned.
  connect(fejlec, &QHeaderView::sectionMoved, this, [this] {
    lablecIgazitas();
    if (!Betoltes)
      GridOszlopokMentese(*wwDBGrid1, d->beallitas.GridKulcs);
  });
  // Both tables have the same visible columns and widths, so the same scroll value keeps each
  // total under its column.
  connect(wwDBGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { Lablec->horizontalScrollBar()->setValue(wwDBGrid1->horizontalScrollBar()->value()); });
  return panel;
}

QPushButton* TKiallitasKeret::parancsGomb(QVBoxLayout* oszlop, QAction* parancs, const QString& kep,
                                          const QString& billentyu) {
  // "ActUjTetel" gives "UjTetelBtn" and "EgyebAct" gives "EgyebBtn": the "Act" part is removed
  // wherever it stands. The shortcut label below adds "Billentyu" to that name.
  QString nev = parancs->objectName();
  nev.replace(QStringLiteral("Act"), QString());
  nev += QStringLiteral("Btn");
  QWidget* szulo = wwDBGrid1->parentWidget();
  QPushButton* gomb = KepesGomb(szulo, nev, parancs->text(), kep);
  // Without this, Enter in a dialog could press the button that has the focus or was reached last.
  gomb->setAutoDefault(false);
  gomb->setMinimumWidth(118);
  auto* cimke = new QLabel(billentyu, szulo);
  cimke->setObjectName(nev + QStringLiteral("Billentyu"));
  cimke->setAlignment(Qt::AlignCenter);
  oszlop->addWidget(gomb);
  oszlop->addWidget(cimke);
  connect(gomb, &QPushButton::clicked, parancs, &QAction::trigger);
  // The button mirrors the action's state, so code should enable or disable the action and leave
  // the button alone. With the button as context object, the connection ends when the button is
  // destroyed.
  connect(parancs, &QAction::changed, gomb, [gomb, parancs] {
    gomb->setEnabled(parancs->isEnabled());
    gomb->setToolTip(parancs->toolTip());
  });
  // The changed signal reports only later changes, so the starting state has to be copied once.
  gomb->setEnabled(parancs->isEnabled());
  d->gombok.insert(parancs, gomb);
  d->cimkek.insert(parancs, cimke);
  return gomb;
}

// The list order is the default left-to-right order, and the third value is a width in average
// characters, not pixels. Field names must be upper case to match MezoNev(). Listing a field that
// the query does not return is harmless: oszlopokBeallitasa() skips it.
QList<TTetelOszlop> TKiallitasKeret::TetelOszlopok() const {
  QList<TTetelOszlop> oszlopok{{QStringLiteral("TERMEKNEV"), QStringLiteral("Megnevezés"), 100},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 8},
          {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14},
          {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14},
          {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA%"), 3},
          {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14},
          {QStringLiteral("AFA"), QStringLiteral("ÁFA"), 14},
          {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14},
          {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("RAKTARNEVE"), QStringLiteral("Raktár"), 30}};
  // Stock documents have no discount column and start with a name column of 77 characters instead
  // of 100. Removing KEDVEZMENY leaves TERMEKNEV in front, which first() relies on.
  if (d->beallitas.KeszletBizonylat) {
    oszlopok.removeIf([](const TTetelOszlop& o) { return o.Mezo == QLatin1String("KEDVEZMENY"); });
    oszlopok.first().Szelesseg = 77;
  }
  return oszlopok;
}

// Runs the line query again, in place. Column positions are looked up after each run, and the
// history limit is copied into the model so that the grey lines match what TetelValtoztathato()
// refuses.
void TKiallitasKeret::tetelModellMegnyitas() {
  // Must be read before setQuery(). A result without rows still has columns, so the count is 0
  // only until the first successful query; later reloads skip oszlopokBeallitasa() and leave the
  // layout the user has arranged.
  const bool elso = d->modell->columnCount() == 0;
  const QString tabla = sqlTabla(d->beallitas.TetelTabla);
  d->modell->setQuery(tetelekSQL(tabla, d->beallitas.Mentes.TetelRaktar), Kapcsolat(MainConnection));
  // A grid that could not be read is never shown as a document without lines.
  if (d->modell->lastError().isValid())
    throw AdatbazisHibaKeszites(d->modell->lastError(), MainConnection);
  d->modell->IDOszlop = d->modell->record().indexOf(QStringLiteral("id"));
  d->modell->TermekIDOszlop = d->modell->record().indexOf(QStringLiteral("termekid"));
  d->modell->ElozmenyUtolsoTetelID = ElozmenyUtolsoTetelID;
  if (elso)
    oszlopokBeallitasa();
}

// Needs an executed query, because it works with the model's real columns. It applies three layers
// in turn: the defaults from TetelOszlopok(), the saved layout, and the settings that show or hide
// single columns, which overrule the saved visibility.
void TKiallitasKeret::oszlopokBeallitasa() {
  TKiallitasTetelModell& m = *d->modell;
  m.Oszlopok = TetelOszlopok();
  m.MennyisegTizedes = quint8(Foablak().MennyisegTizedes);
  const QColor aktualis = WinSzin(Szinek().SzinAktualisSor);
  // White as the configured colour means no highlight: the invalid QColor makes data() skip the
  // current-line mark.
  m.AktualisSorSzin = aktualis == QColor(Qt::white) ? QColor() : aktualis;
  m.AzonositatlanSzin = d->beallitas.AzonositatlanTetelSzin ? WinSzin(Szinek().SzinGridTorolt) : QColor();
  QHeaderView* fejlec = wwDBGrid1->horizontalHeader();
  // Blocks the resize and move handlers, which would otherwise save each intermediate state as the
  // user's layout. The footer hears nothing in the meantime either, hence the lablecIgazitas()
  // call at the end.
  const QSignalBlocker tilt(fejlec);
  TablazatBetuBeallitas(wwDBGrid1);
  const int betu = wwDBGrid1->fontMetrics().averageCharWidth();
  // Everything is hidden first, so that technical columns brought in by "t.*", such as the IDs,
  // stay out of sight unless they are listed.
  for (int i = 0; i < m.columnCount(); ++i)
    wwDBGrid1->setColumnHidden(i, true);
  // Counts only the columns that were found, so a skipped one leaves no gap in the visual order.
  int hely = 0;
  for (const TTetelOszlop& o : m.Oszlopok) {
    const int i = m.OszlopIndex(o.Mezo);
    if (i < 0)
      continue;
    wwDBGrid1->setColumnHidden(i, false);
    // The label sets a lower limit. With an average character of 7 pixels, a width of 7 characters
    // gives 7 * 7 + 8 = 57; a label 60 pixels wide needs 60 + 16 = 76, and the column gets 76.
    const int felirat = fejlec->fontMetrics().horizontalAdvance(o.Felirat) + 16;
    wwDBGrid1->setColumnWidth(i, qMax(o.Szelesseg * betu + 8, felirat));
    fejlec->moveSection(fejlec->visualIndex(i), hely++);
  }
  // Applied over the defaults. The returned text is used below to tell which columns the saved
  // layout knows; an empty text is taken as no saved layout.
  const QString mentett = GridOszlopokBetoltese(*wwDBGrid1, d->beallitas.GridKulcs);
  // The '&' closes the name, so that a field is not taken as present because a longer name begins
  // with it: "AFA&" does not occur in "AFAKULCS&".
  const auto nevben = [&mentett](const QString& mezo) {
    return mentett.contains(mezo + QLatin1Char('&'), Qt::CaseInsensitive);
  };
  const auto mutat = [&](const QString& mezo, bool lathato, const QString& horgony) {
    const int i = m.OszlopIndex(mezo);
    if (i < 0)
      return;
    wwDBGrid1->setColumnHidden(i, !lathato);
    // A visible column that the saved layout does not mention has no position of its own yet, so
    // it is placed by its anchor column. One that is mentioned stays where the user put it, and
    // without a saved layout the default order already holds.
    if (lathato && !mentett.isEmpty() && !nevben(mezo))
      fejlec->moveSection(fejlec->visualIndex(i), fejlec->visualIndex(m.OszlopIndex(horgony)) + 1);
  };
  // Here any value other than "0" selects gross prices, unlike beallitasBe(), which accepts just
  // "1".
  const bool brutto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0");
  // Looks in the window's own column list and not in the query, which may return fields that the
  // window does not offer.
  const auto nevezett = [&m](const char* mezo) {
    return std::any_of(m.Oszlopok.cbegin(), m.Oszlopok.cend(),
                       [mezo](const TTetelOszlop& o) { return o.Mezo == QLatin1String(mezo); });
  };
  // A unit price follows the discount, or the unit where lines have none. The
  // setting chooses between the two only where the window lists both.
  const QString arHorgony = nevezett("KEDVEZMENY") ? QStringLiteral("KEDVEZMENY") : QStringLiteral("MEE");
  if (nevezett("EGYSEGARNETTO") && nevezett("EGYSEGARBRUTTO")) {
    mutat(QStringLiteral("EGYSEGARNETTO"), !brutto, arHorgony);
    mutat(QStringLiteral("EGYSEGARBRUTTO"), brutto, arHorgony);
  }
  const std::pair<const char*, QString> kodok[] = {{"VTSZ", d->beallitas.VtszBeallitas},
                                                   {"CIKKSZAM", d->beallitas.CikkszamBeallitas},
                                                   {"TERMEKKOD", d->beallitas.TermekkodBeallitas}};
  // An empty settings key means that the window has no switch for the column, which then keeps the
  // visibility it got from the defaults and the saved layout.
  for (const auto& [mezo, kulcs] : kodok)
    if (!kulcs.isEmpty())
      mutat(QString::fromLatin1(mezo), beallitasBe(kulcs), QStringLiteral("TERMEKNEV"));
  mutat(QStringLiteral("RAKTARNEVE"), TobbRaktarVan(true), QStringLiteral("BRUTTO"));
  // Without a saved layout the name column gives up width until the visible columns fit; a saved
  // width is left as the user set it.
  if (mentett.isEmpty()) {
    const int nev = m.OszlopIndex(QStringLiteral("TERMEKNEV"));
    int szel = wwDBGrid1->columnWidth(nev);
    int teljes = 0;
    for (int i = 0; i < m.columnCount(); ++i)
      if (!wwDBGrid1->isColumnHidden(i))
        teljes += wwDBGrid1->columnWidth(i);
    // Before the first layout the grid's width follows from the window's.
    const int ter = qMax(wwDBGrid1->viewport()->width(), width() - 150);
    // Shrinks one character at a time, down to 15 characters at the least. With 7 pixels a
    // character, a name column of 708, a total of 1500 and room for 1200, 43 steps take off 301
    // pixels: the name ends at 407 and the total at 1199. If the floor is reached first, the grid
    // scrolls sideways.
    while (teljes > ter && szel > 15 * betu + 8) {
      szel -= betu;
      teljes -= betu;
    }
    wwDBGrid1->setColumnWidth(nev, szel);
  }
  lablecIgazitas();
}

// Copies count, visibility, width and order from the grid to the footer. It can be called before
// tetelResz() has built the two tables, and then does nothing.
void TKiallitasKeret::lablecIgazitas() {
  if (!d->modell || !Lablec)
    return;
  const int oszlopok = d->modell->columnCount();
  if (Lablec->columnCount() != oszlopok)
    Lablec->setColumnCount(oszlopok);
  QHeaderView* grid = wwDBGrid1->horizontalHeader();
  QHeaderView* lablec = Lablec->horizontalHeader();
  for (int i = 0; i < oszlopok; ++i) {
    Lablec->setColumnHidden(i, wwDBGrid1->isColumnHidden(i));
    Lablec->setColumnWidth(i, wwDBGrid1->columnWidth(i));
    // Columns are matched by logical index, which is the query's column number in both tables;
    // only the visual index changes when the user drags a header.
    const int cel = grid->visualIndex(i);
    if (lablec->visualIndex(i) != cel)
      lablec->moveSection(lablec->visualIndex(i), cel);
  }
}

// Sets unit price, line and total decimals separately. The model formats on request, so
// dataChanged is enough to redraw the amounts without reading the lines again; before the first
// query there are no columns to announce. The footer holds finished text, so it has to be rebuilt
// by CalcOsszesen().
void TKiallitasKeret::DevizaFormatumok(quint8 egysegar, quint8 resz, quint8 veg, const QString& devizanem) {
  d->modell->TizedesEar = egysegar;
  d->modell->TizedesResz = resz;
  d->modell->Devizanem = devizanem;
  d->tizedesVeg = veg;
  if (d->modell->columnCount() > 0)
    emit d->modell->dataChanged(d->modell->index(0, 0),
                                d->modell->index(d->modell->rowCount() - 1, d->modell->columnCount() - 1));
  CalcOsszesen();
}

quint8 TKiallitasKeret::TizedesEar() const { return d->modell->TizedesEar; }
quint8 TKiallitasKeret::TizedesResz() const { return d->modell->TizedesResz; }
quint8 TKiallitasKeret::TizedesVeg() const { return d->tizedesVeg; }

int TKiallitasKeret::TetelSzam() const { return d->modell->rowCount(); }

// Returns 0 when no line is current, and the callers treat 0 as no line.
int TKiallitasKeret::AktualisTetelID() const {
  const QModelIndex i = wwDBGrid1->currentIndex();
  return i.isValid() ? d->modell->SorID(i.row()) : 0;
}

// Gives the stored value and not the formatted text, so toInt() on TERMEKID or arithmetic on an
// amount works. Without a current line the result is an invalid QVariant, which converts to 0 or
// an empty string.
QVariant TKiallitasKeret::AktualisTetelErtek(const QString& mezo) const {
  const QModelIndex i = wwDBGrid1->currentIndex();
  return i.isValid() ? d->modell->record(i.row()).value(mezo.toLower()) : QVariant();
}

// Makes the line with this ID current and returns false, leaving the selection alone, if no loaded
// row has it. The search covers only rows already fetched, which is why TeteladatokFrissitese()
// fetches them all first.
bool TKiallitasKeret::SorraAllas(int id) {
  for (int sor = 0; sor < d->modell->rowCount(); ++sor)
    if (d->modell->SorID(sor) == id) {
      // Keeps the current column, so that moving between lines does not scroll the grid sideways.
      // With no current cell, column 0 is tried, and a hidden column is replaced by the name.
      const int oszlop = qMax(0, wwDBGrid1->currentIndex().column());
      wwDBGrid1->setCurrentIndex(d->modell->index(sor, wwDBGrid1->isColumnHidden(oszlop)
                                                           ? d->modell->OszlopIndex(QStringLiteral("TERMEKNEV"))
                                                           : oszlop));
      // Set directly as well, because currentRowChanged is not emitted when the row is already
      // current.
      d->modell->KiemeltTetelID = id;
      return true;
    }
  return false;
}

// Rereads the lines and restores the position. A negative ID keeps the current line, a positive
// one selects that line, and an ID not found, such as 0, falls back to the last line. Totals are
// not recalculated here; callers that changed data call CalcOsszesen() afterwards.
void TKiallitasKeret::TeteladatokFrissitese(int id) {
  // The current ID must be taken before the query is run again, because resetting the model clears
  // the current index.
  const int cel = id < 0 ? AktualisTetelID() : id;
  while (d->modell->canFetchMore())
    d->modell->fetchMore();
  tetelModellMegnyitas();
  while (d->modell->canFetchMore())
    d->modell->fetchMore();
  if (!SorraAllas(cel) && d->modell->rowCount() > 0)
    SorraAllas(d->modell->SorID(d->modell->rowCount() - 1));
  lablecIgazitas();
}

// Rebuilds the footer from the database table, not from the grid's rows. It does nothing while
// OsszesitesSzunetel is set, so a series of changes can be made with one recalculation at the end,
// nor before the first query has supplied columns.
void TKiallitasKeret::CalcOsszesen() {
  if (OsszesitesSzunetel || !d->modell || d->modell->columnCount() == 0)
    return;
  lablecIgazitas();
  const QString tabla = sqlTabla(d->beallitas.TetelTabla);
  Lekerdezes menny(MainConnection);
  menny.Open(QStringLiteral("select sum(mennyiseg) as summennyiseg, mee from ") + tabla + QStringLiteral(" group by mee"));
  Lekerdezes ossz(MainConnection);
  ossz.Open(QStringLiteral("SELECT SUM(NETTO) as vegnetto, SUM(AFA) AS vegafa FROM ") + tabla);
  const auto cella = [this](const QString& mezo, const QString& szoveg) {
    // A total whose column is missing from the query is dropped. The table widget takes ownership
    // of the item and deletes it at the next clearContents().
    const int i = d->modell->OszlopIndex(mezo);
    if (i < 0)
      return;
    auto* elem = new QTableWidgetItem(szoveg);
    const bool balra = mezo == QLatin1String("TERMEKNEV") || mezo == QLatin1String("MEE");
    elem->setTextAlignment(Qt::Alignment(balra ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    Lablec->setItem(0, i, elem);
  };
  Lablec->clearContents();
  // A quantity total makes sense for one unit only. If all lines share a unit there is one group,
  // and its sum and unit are shown; lines in "kg" and "db" give two groups, an empty table gives
  // none, and both cells stay empty.
  if (menny.RecordCount() == 1) {
    cella(QStringLiteral("MENNYISEG"),
          SzamFormazas(KerekitesTizedesre(menny.AsFloat(QStringLiteral("summennyiseg")), d->modell->MennyisegTizedes),
                       d->modell->MennyisegTizedes));
    cella(QStringLiteral("MEE"), menny.AsString(QStringLiteral("mee")));
  }
  const int sorok = RekordSzam(MainConnection, QStringLiteral("*"), tabla, QString());
  cella(QStringLiteral("TERMEKNEV"), sorok > 0 ? QStringLiteral("Összesen ") + QString::number(sorok) +
                                                     QStringLiteral(" tétel")
                                               : QString());
  const quint8 veg = d->tizedesVeg;
  // Net and VAT are rounded first and the gross is their sum, so the three figures in the footer
  // add up. Without decimals and rounding to the nearest, 100.4 and 27.4 show as 100, 27 and 127,
  // whereas rounding the sum 127.8 would show 128.
  const double netto = KerekitesTizedesre(ossz.AsFloat(QStringLiteral("vegnetto")), veg);
  const double afa = KerekitesTizedesre(ossz.AsFloat(QStringLiteral("vegafa")), veg);
  const QString deviza = QLatin1Char(' ') + d->modell->Devizanem;
  cella(QStringLiteral("NETTO"), SzamFormazas(netto, veg) + deviza);
  cella(QStringLiteral("AFA"), SzamFormazas(afa, veg) + deviza);
  cella(QStringLiteral("BRUTTO"), SzamFormazas(KerekitesTizedesre(netto + afa, veg), veg) + deviza);
  // Must follow the cells, since it measures their text.
  oszlopokTartalomra();
  OsszesitesUtan();
}

// Every column but the name is at least as wide as its values and its total
// in the footer: an amount is never shown cut.
void TKiallitasKeret::oszlopokTartalomra() {
  // The name column is left out because it is the one that yields space when the grid is too
  // narrow.
  const int nev = d->modell->OszlopIndex(QStringLiteral("TERMEKNEV"));
  const QFontMetrics sorBetu = wwDBGrid1->fontMetrics();
  const QFontMetrics osszegBetu = Lablec->fontMetrics();
  constexpr int kMargo = 8;
  for (int o = 0; o < d->modell->columnCount(); ++o) {
    if (o == nev || wwDBGrid1->isColumnHidden(o))
      continue;
    // The footer font is bold, so a total is measured with its own font metrics. Columns are only
    // widened here, never narrowed.
    const QTableWidgetItem* osszeg = Lablec->item(0, o);
    int kell = osszeg ? osszegBetu.horizontalAdvance(osszeg->text()) : 0;
    for (int sor = 0; sor < d->modell->rowCount(); ++sor)
      kell = std::max(kell, sorBetu.horizontalAdvance(d->modell->index(sor, o).data().toString()));
    // The header's signals are not blocked here, so the sectionResized handler passes the new
    // width to the footer and, outside loading, stores the layout.
    if (kell > 0 && wwDBGrid1->columnWidth(o) < kell + kMargo)
      wwDBGrid1->setColumnWidth(o, kell + kMargo);
  }
}

// Reads back what CalcOsszesen() last wrote. The text is empty for an unknown column and for a
// cell that was left blank, such as the quantity with mixed units.
QString TKiallitasKeret::LablecSzoveg(const QString& mezo) const {
  const int i = d->modell->OszlopIndex(mezo);
  const QTableWidgetItem* elem = i < 0 ? nullptr : Lablec->item(0, i);
  return elem ? elem->text() : QString();
}

// Common entry for the line commands. While the frame is disabled, as during the Excel export, the
// command is dropped. A shortcut does not move the focus, so the leave handling of the field being
// edited is called explicitly before the work starts.
void TKiallitasKeret::tetelMuvelet(const std::function<void()>& munka) {
  if (!isEnabled())
    return;
  OnExitFigyelo();
  munka();
}

bool TKiallitasKeret::TetelValtoztathato(int id, bool torles) {
  if (id > ElozmenyUtolsoTetelID)
    return true;
  FigyelmeztetoUzenet(torles ? QStringLiteral("Számla előzmények miatt ez a tétel nem törölhető!")
                             : QStringLiteral("Számla előzmények miatt ez a tétel nem módosítható!"));
  return false;
}

// Does nothing here and reports no change. The callers invoke it after the line data has changed
// and before they reload the grid, so lines altered by such a calculation appear in the same
// refresh.
bool TKiallitasKeret::Betetdijszamitasmeghivasa(int) { return false; }

// Mode "0" switches the calculation off. When something changed, the totals are recalculated but
// the grid is not reread: the caller still has to run TeteladatokFrissitese(), as
// TetelSzerkesztesUtan() and TorlesExecute() do after their deposit step.
bool TKiallitasKeret::BetetdijTetelekFrissitese(const QString& mod, int termekId, int kuszobId) {
  if (mod == QLatin1String("0"))
    return false;
  TBetetdijTetelek p;
  p.mod = mod;
  p.tabla = d->beallitas.TetelTabla;
  p.fejTipus = d->beallitas.FejTipus;
  p.hozzaadottTermekId = termekId;
  p.kuszobId = kuszobId;
  p.egysegarTizedes = TizedesEar();
  p.sorTizedes = TizedesResz();
  p.elsoNyelv = FejErtek(QStringLiteral("NYELVELSO")).toInt();
  p.masodikNyelv = FejErtek(QStringLiteral("NYELVMASOD")).toInt();
  p.arfolyam = Arfolyam();
  const bool valtozott = BetetdijTetelekHozzaadasa(p);
  if (valtozott)
    CalcOsszesen();
  return valtozott;
}

void TKiallitasKeret::TetelSzerkesztesUtan(bool uj, bool folyamatos, int sorId) {
  if (folyamatos) {
    Betetdijszamitasmeghivasa(0);
  } else {
    // The product is read from the table because the grid still holds the rows from before the
    // edit. It stays 0 if the line no longer exists.
    int termek = 0;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select TERMEKID from ") + sqlTabla(d->beallitas.TetelTabla) + QStringLiteral(" where ID = ?"),
           {sorId});
    if (!q.Eof())
      termek = q.AsInteger(QStringLiteral("TERMEKID"));
    const int betetdij = BetetdijTermekID();
    // The test for a positive ID matters: lines without a product have TERMEKID 0, and they would
    // match if no deposit product were set and BetetdijTermekID() gave 0.
    if (uj && betetdij > 0 && termek == betetdij)
      FigyelmeztetoUzenet(QStringLiteral(
          "FIGYELEM! A betétdíjat jelenleg a program számolja, így nem javasolt kézzel külön rátenni a bizonylatra, "
          "mivel az a táblázat következő módosulásakor automatikusan el fog tűnni, ha a program azt érzékeli, hogy nem "
          "tartozik hozzá termék!\r\nAmennyiben mindenképp manuálisan szeretné rátenni a betétdíjat a bizonylatra, úgy "
          "kapcsolja ki az automatikus felajánlást vagy használjon erre a célra a cikktörzsben egy külön felrögzített "
          "terméket!"));
    Betetdijszamitasmeghivasa(termek);
  }
  // Without a valid line ID, -1 keeps the line that was current before the reload.
  TeteladatokFrissitese(sorId > 0 ? sorId : -1);
  CalcOsszesen();
}

// On an empty document this opens a new line instead. Otherwise the history lock is checked first,
// so the deposit question is not asked for a line that cannot be changed anyway.
void TKiallitasKeret::ModositasExecute() {
  if (TetelSzam() == 0) {
    TetelMeghivas(true, 0);
    return;
  }
  const int id = AktualisTetelID();
  if (!TetelValtoztathato(id, false))
    return;
  const int betetdij = BetetdijTermekID();
  if (betetdij > 0 && AktualisTetelErtek(QStringLiteral("TERMEKID")).toInt() == betetdij &&
      !IgenNemKerdes(QStringLiteral("FIGYELEM! A betétdíjat jelenleg a program számolja, így nem javasolt a tételt "
                                    "módosítani, mivel a kézzel megadott módosítások automatikusan felülírásra "
                                    "kerülnek a táblázat következő módosulásakor!\r\nAmennyiben mindenképp módosítani "
                                    "szeretné ezt a tételt, úgy ezt a bizonylatrögzítés legvégén tegye!\r\nBiztosan "
                                    "módosítani kívánja a tételt?"),
                     QStringLiteral("Figyelem")))
    return;
  TetelMeghivas(false, 0);
}

// Passes the current line's ID as the second argument, where the other calls in this code pass 0;
// the first argument true asks for a new line. The original line is not touched, so lines locked
// by history can be copied too.
void TKiallitasKeret::MasolasExecute() {
  if (TetelSzam() > 0 && AktualisTetelID() > 0)
    TetelMeghivas(true, AktualisTetelID());
}

void TKiallitasKeret::TorlesExecute() {
  if (TetelSzam() == 0)
    return;
  const int id = AktualisTetelID();
  if (!TetelValtoztathato(id, true) || !KeszletkezelesFigyelmeztetes())
    return;
  // Product and row number are taken before the delete, because the deposit calculation and the
  // repositioning need them when the line is gone.
  const int termek = AktualisTetelErtek(QStringLiteral("TERMEKID")).toInt();
  const int betetdij = BetetdijTermekID();
  const bool igen =
      betetdij > 0 && termek == betetdij
          ? IgenNemKerdes(QStringLiteral("FIGYELEM! A betétdíjat jelenleg a program számolja, így nem javasolt a tételt "
                                         "törölni, mivel az a táblázat következő módosulásakor automatikusan újra meg "
                                         "fog jelenni!\r\nAmennyiben mindenképp törölni szeretné ezt a tételt, úgy ezt a "
                                         "bizonylatrögzítés legvégén tegye!\r\nBiztos benne, hogy törölni szeretné ezt a "
                                         "tételt?"),
                          QStringLiteral("Figyelem"))
          : IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a tételt?"),
                          QStringLiteral("Törlés (") + AktualisTetelErtek(QStringLiteral("TERMEKNEV")).toString() +
                              QLatin1Char(')'));
  if (!igen)
    return;
  const int sor = wwDBGrid1->currentIndex().row();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("delete from ") + sqlTabla(d->beallitas.TetelTabla) + QStringLiteral(" where ID = ?"), {id});
  Betetdijszamitasmeghivasa(termek);
  // ID 0 matches no line, so this reload stops at the last one; the next step then moves to the
  // deleted line's place. Of five rows, deleting index 1 leaves index 1 current, now the following
  // line, while deleting index 4 gives min(4, 3) = 3, the new last line.
  TeteladatokFrissitese(0);
  if (d->modell->rowCount() > 0)
    SorraAllas(d->modell->SorID(qMin(sor, d->modell->rowCount() - 1)));
  CalcOsszesen();
}

// An override cursor means that a longer operation is in progress, so a further trigger, for
// instance from holding down Ctrl+Down, is ignored.
void TKiallitasKeret::SorrendAllitas(const QString& irany) {
  if (QApplication::overrideCursor())
    return;
  const HomokoraKurzor homokora;
  // The returned ID is the one to select after the reload, since lines are ordered by ID and a
  // move can change it. A result of 0 or less leaves the grid as it is. The link column
  // "tetelsorid" is passed only together with a TermekdijTabla.
  const int uj = TetelSorrendModositas(AktualisTetelID(), irany, d->beallitas.TetelTabla, QString(),
                                       d->beallitas.TermekdijTabla,
                                       d->beallitas.TermekdijTabla.isEmpty() ? QString() : QStringLiteral("tetelsorid"));
  if (uj > 0) {
    TeteladatokFrissitese(uj);
    CalcOsszesen();
  }
}

void TKiallitasKeret::KedvezmenyExecute() {
  if (!KedvezmenyAct->isEnabled())
    return;
  if (QPushButton* egyeb = d->gombok.value(EgyebAct))
    egyeb->setFocus();
  if (TetelSzam() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Először rögzítsen tételeket a bizonylatra az Új tétel gombra kattintva!"));
    return;
  }
  // The grid and the totals are refreshed only if the window reports true; the current line is
  // kept.
  if (AtarazasAblak()) {
    TeteladatokFrissitese();
    CalcOsszesen();
  }
}

// Exports freshly read rows with the same query as the grid, while labels, decimals and currency
// come from the model, so the sheet follows what the grid is set to show.
void TKiallitasKeret::ExcelbeMentExecute() {
  const TKiallitasBeallitas& b = d->beallitas;
  const TKiallitasTetelModell& m = *d->modell;
  BizonylatTetelekXLS x;
  x.tipusFelirat = b.XLSCim;
  x.bizonylatSzam = FejErtek(b.XLSSzamOszlop).toString();
  x.ujBizonylat = UjBizonylat();
  x.devizanem = m.Devizanem;
  x.exportOszlopok = b.XLSOszlopok;
  // The warehouse is exported only while its column is visible. It is appended to the configured
  // list with a comma, so "A,B" becomes "A,B,RAKTARNEVE".
  const int raktar = m.OszlopIndex(QStringLiteral("RAKTARNEVE"));
  if (raktar >= 0 && !wwDBGrid1->isColumnHidden(raktar))
    x.exportOszlopok += QStringLiteral(",RAKTARNEVE");
  x.mennyisegOszlop = QStringLiteral("MENNYISEG");
  x.mertekegysegOszlop = QStringLiteral("MEE");
  x.osszegOszlopok = QStringLiteral("MENNYISEG,NETTO,AFA,BRUTTO");
  QList<MezoMegjelenes> mezok{{QStringLiteral("TERMEKID"), QStringLiteral("Azonosító"), {}, Qt::AlignRight},
                              {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés"), {}, Qt::AlignLeft}};
  for (const TTetelOszlop& o : m.Oszlopok) {
    const bool menny = kMennyisegMezok.contains(o.Mezo);
    const bool ar = kEgysegarMezok.contains(o.Mezo);
    const bool penz = ar || kOsszegMezok.contains(o.Mezo);
    // Quantities get a mask without currency, and prices and amounts one with the currency and
    // their own decimals. Other fields, KEDVEZMENY among them, get an empty format.
    const QString formatum = menny ? SzamMaszk(m.MennyisegTizedes)
                             : penz ? SzamMaszk(ar ? m.TizedesEar : m.TizedesResz) + QLatin1Char(' ') + m.Devizanem
                                    : QString();
    mezok << MezoMegjelenes{o.Mezo, o.Felirat, formatum, menny || penz ? Qt::AlignRight : Qt::AlignLeft};
  }
  Lekerdezes q(MainConnection);
  q.Open(tetelekSQL(sqlTabla(b.TetelTabla), b.Mentes.TetelRaktar));
  const RiportAdatok tetelek = RiportAdatok::Lekerdezesbol(q);
  q.Close();
  // Disabling the frame makes tetelMuvelet() refuse commands during the export. The guard enables
  // it again on every way out, including an exception.
  setEnabled(false);
  const auto vege = qScopeGuard([this] { setEnabled(true); });
  BizonylatTetelekXLSExport(x, tetelek, mezok);
}

void TKiallitasKeret::RaktarValasztoTimerTimer() {
  // Stopped before the call, so the timer cannot fire a second time if RaktarValasztas() runs an
  // event loop of its own.
  RaktarValasztoTimer->stop();
  if (RaktarValasztas())
    TeteladatokFrissitese();
}

// Runs once and goes through the action, so a disabled ActUjTetel opens nothing. KezdoTermekID is
// cleared only after the trigger, so it is still set while the command runs and does not carry
// over to later new lines.
void TKiallitasKeret::AutomataUjTetelTimer() {
  AutomataUjTetel->stop();
  ActUjTetel->trigger();
  KezdoTermekID = 0;
}
