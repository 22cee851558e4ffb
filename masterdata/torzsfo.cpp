/*
 * Shows the code lists in one dialog: a tree on the left picks the list, a grid on the right shows
 * its rows, and buttons, shortcuts and a pop-up menu act on the current row. A tree node carries a
 * table name and a type code; nodeValtozas turns them into m_lista, m_tipus and the sort state,
 * and GenerateQuery builds the select from these. Nodes that only group others carry a hint text
 * instead, and while one is current m_lista is null, so handlers test it before they touch the
 * list. After an edit, a deletion or a refresh the query runs again and SorKivalasztas looks up
 * the row by its ID, because a reload loses the grid's position.
 */
#include "masterdata/torzsfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <tuple>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/gridbeallitas.h"
#include "common/gridkereses.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "masterdata/termekdijhozzarendeles.h"
#include "masterdata/torzsgepalap.h"
#include "masterdata/torzsgrid.h"
#include "masterdata/torzslistak.h"
#include "masterdata/torzsmnbletoltes.h"
#include "masterdata/torzsmod.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

const QString kCim = QStringLiteral("Törzsadatok karbantartása");
const QString kCsoportValaszto = QStringLiteral(
    "Kérem, válassza ki a kívánt csoportosítást a bal oldali felsorolásból!\r\rA csoport nevének módosításához "
    "kattintson duplán az adott csoportra!");
const QString kSablonValaszto = QStringLiteral("Kérem, válassza ki a megjegyzés sablon típusát a bal oldali felsorolásból!");
const QString kHivatkozott = QStringLiteral("Ez a tétel nem törölhető, mert a rendszerben hivatkozás történik rá!");
constexpr int kKulcsSzerep = Qt::UserRole;
constexpr int kTipusSzerep = Qt::UserRole + 1;
constexpr int kListaSzerep = Qt::UserRole + 2;
// Only choosers have text in this role. nodeValtozas takes an empty value to mean that the node
// stands for a real list.
constexpr int kValasztoSzerep = Qt::UserRole + 3;

// A leaf that opens a list. The type code means something only together with the table: "Á" is
// used under both Csoportok and Megjegysablon, so neither value identifies a list alone. The
// parent item takes ownership of the new one.
QTreeWidgetItem* node(QTreeWidgetItem* szulo, const QString& felirat, const QString& kulcs, const QString& tipus,
                      const QString& tabla) {
  auto* n = new QTreeWidgetItem(szulo, {felirat});
  n->setData(0, kKulcsSzerep, kulcs);
  n->setData(0, kTipusSzerep, tipus);
  n->setData(0, kListaSzerep, tabla);
  return n;
}

// A grouping node that opens no list. With a null parent it goes to the top level of the tree. The
// text must not be empty, or nodeValtozas would treat the node as a list and look up a table it
// does not have.
QTreeWidgetItem* valaszto(QTreeWidget* fa, QTreeWidgetItem* szulo, const QString& felirat, const QString& szoveg) {
  auto* n = szulo ? new QTreeWidgetItem(szulo, {felirat}) : new QTreeWidgetItem(fa, {felirat});
  n->setData(0, kKulcsSzerep, felirat);
  n->setData(0, kValasztoSzerep, szoveg);
  return n;
}

// Typed nodes of one list: caption and type code in pairs.
void tipusosNodeok(QTreeWidgetItem* szulo, const QString& tabla, const QStringList& parok) {
  // The caption doubles as the key here, so a node whose key differs from its caption has to be
  // added with node directly. The bound i + 1 leaves out a last caption that has no code after it.
  for (qsizetype i = 0; i + 1 < parok.size(); i += 2)
    node(szulo, parok[i], parok[i], parok[i + 1], tabla);
}

// The user's own name for a group, read from the settings. For i = 2 and "partnercsoport" the
// setting is "2. partnercsoport név", and "2. csoport" is shown when nothing is stored.
QString csoportNev(int i, const QString& fajta) {
  return BeallitasOlvas(QString::number(i) + QStringLiteral(". ") + fajta + QStringLiteral(" név"),
                        QString::number(i) + QStringLiteral(". csoport"));
}

}  // namespace

// The order of construction matters: the grid needs its model before its selection model is
// connected, the menus need the grid, and the tree is filled once its signal and all the widgets
// nodeValtozas touches exist.
TTorzsfoForm::TTorzsfoForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TorzsfoForm"));
  setWindowTitle(kCim);
  auto* layout = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, layout, kCim);
  auto* osztas = new QSplitter(this);
  fcTreeView1 = new QTreeWidget(osztas);
  fcTreeView1->setObjectName(QStringLiteral("fcTreeView1"));
  fcTreeView1->setHeaderHidden(true);
  auto* jobb = new QWidget(osztas);
  auto* jobbLayout = new QVBoxLayout(jobb);
  jobbLayout->setContentsMargins(0, 0, 0, 0);
  auto* keresoSor = new QHBoxLayout;
  KeresoMezo = new QLineEdit(jobb);
  KeresoMezo->setObjectName(QStringLiteral("KeresoMezo"));
  KeresoMezo->setMaxLength(50);
  // Tab moves past the search box; it takes the focus from the user by a click.
  KeresoMezo->setFocusPolicy(Qt::ClickFocus);
  KeresesInfoLabel = new QLabel(jobb);
  keresoSor->addWidget(KeresoMezo);
  keresoSor->addWidget(KeresesInfoLabel, 1);
  jobbLayout->addLayout(keresoSor);
  ValasztoPanel = new QLabel(jobb);
  ValasztoPanel->setObjectName(QStringLiteral("ValasztoPanel"));
  ValasztoPanel->setWordWrap(true);
  ValasztoPanel->setAlignment(Qt::AlignCenter);
  ValasztoPanel->hide();
  jobbLayout->addWidget(ValasztoPanel, 1);
  // One model serves all the lists. GenerateQuery replaces only the query in it, so the grid, its
  // selection model and the connections made below stay valid when the list changes.
  TorzsQ = new QSqlQueryModel(this);
  wwDBGrid1 = new QTableView(jobb);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setModel(TorzsQ);
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  wwDBGrid1->verticalHeader()->hide();
  Megjelenites = new TTorzsGridMegjelenites(wwDBGrid1);
  wwDBGrid1->setItemDelegate(Megjelenites);
  jobbLayout->addWidget(wwDBGrid1, 1);
  ArfolyamLetoltesPanel = new TArfolyamLetoltesPanel(jobb);
  ArfolyamLetoltesPanel->hide();
  // The rate panel reloads the list through the same path as the refresh button, so the current
  // row is kept.
  ArfolyamLetoltesPanel->Frissites = [this] { FrissitActExecute(); };
  jobbLayout->addWidget(ArfolyamLetoltesPanel);
  osztas->setStretchFactor(1, 1);
  // The tree shows its longest captions.
  osztas->setSizes({230 * logicalDpiX() / 96, 670 * logicalDpiX() / 96});
  layout->addWidget(osztas, 1);

  auto* gombok = new QHBoxLayout;
  UjBtn = KepesGomb(this, QStringLiteral("UjBtn"), QStringLiteral("Új tétel"), QStringLiteral("Uj"));
  ModositBtn = KepesGomb(this, QStringLiteral("ModositBtn"), QStringLiteral("Módosítás"), QStringLiteral("Modosit"));
  TorlesBtn = KepesGomb(this, QStringLiteral("TorlesBtn"), QStringLiteral("Törlés"), QStringLiteral("Torles"));
  FrissitBtn = KepesGomb(this, QStringLiteral("FrissitBtn"), QStringLiteral("Frissítés"), QStringLiteral("Frissit"));
  BeallitBtn =
      KepesGomb(this, QStringLiteral("BeallitBtn"), QStringLiteral("Beállítások"), QStringLiteral("beallitasok"));
  BeallitBtn->setToolTip(QStringLiteral("Alt+B"));
  BeallitBtn->hide();
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  for (QPushButton* b : {UjBtn, ModositBtn, TorlesBtn, FrissitBtn, BeallitBtn})
    gombok->addWidget(b);
  gombok->addStretch();
  gombok->addWidget(MegseBtn);
  layout->addLayout(gombok);

  connect(UjBtn, &QPushButton::clicked, this, &TTorzsfoForm::UjActExecute);
  connect(ModositBtn, &QPushButton::clicked, this, &TTorzsfoForm::ModositActExecute);
  connect(TorlesBtn, &QPushButton::clicked, this, &TTorzsfoForm::TorlesActExecute);
  connect(FrissitBtn, &QPushButton::clicked, this, &TTorzsfoForm::FrissitActExecute);
  connect(BeallitBtn, &QPushButton::clicked, this, &TTorzsfoForm::BeallitBtnClick);
  // The shortcut exists on all lists, hence the test; the button itself is shown only on the
  // product-fee list.
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_B), this, [this] {
    if (termekdijLista())
      BeallitBtnClick();
  });
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(fcTreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) { nodeValtozas(n); });
  connect(wwDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TTorzsfoForm::fejlecKattintas);
  Kereses = new TGridKereses(wwDBGrid1, KeresoMezo, KeresesInfoLabel, QString());
  Kereses->RendezoMezo = [this] { return m_rendezoMezo; };
  // Sorting asked for by the search starts ascending. The field name is put in upper case because
  // fejlecKattintas and GenerateQuery compare it exactly.
  Kereses->RendezesMezore = [this](const QString& mezo) {
    m_rendezoMezo = mezo.toUpper();
    m_irany = QStringLiteral("ASC");
    FrissitActExecute();
  };
  Kereses->EnterMuvelet = [this] { ModositActExecute(); };
  // These keys call the same handlers as the buttons. They work even when a button is disabled, so
  // the handlers check for themselves that the list can be edited.
  new QShortcut(QKeySequence(Qt::Key_Insert), this, [this] { UjActExecute(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { TorlesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { FrissitActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { sugo(); });
  gridMenuKeszites();
  // Must come after setModel, which gives the view a new selection model. The delegate is told the
  // current ID and the whole viewport is repainted, since the view itself would refresh only the
  // rows it knows to be affected.
  connect(wwDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    Megjelenites->AktualisID = AktualisID();
    wwDBGrid1->viewport()->update();
  });
  AblakSzinezes(this);
  TablazatBetuBeallitas(wwDBGrid1);

  faEpites();
  // Room for a list of a dozen rows until the user's own size is stored.
  resize(900 * logicalDpiX() / 96, 520 * logicalDpiY() / 96);
  // Loaded after the default resize, so that a stored size overrides it.
  AblakMeretBetoltes(this);
  setMinimumWidth(760 * logicalDpiX() / 96);
  fcTreeView1->setFocus();
}

void TTorzsfoForm::gridMenuKeszites() {
  GridMenu = new QMenu(this);
  GridMenu->setObjectName(QStringLiteral("GridMenu"));
  // The title has to stay the first action: nodeValtozas switches the actions after it on and off
  // and skips exactly one.
  QAction* cim = GridMenu->addAction(QStringLiteral("Tételhez kapcsolódó műveletek:"));
  QFont f = cim->font();
  f.setBold(true);
  cim->setFont(f);
  cim->setEnabled(false);
  GridMenu->addAction(QStringLiteral("Módosítás"), this, &TTorzsfoForm::ModositActExecute);
  GridMenu->addAction(QStringLiteral("Törlés"), this, &TTorzsfoForm::TorlesActExecute);
  // The menu asks for the ID when it needs it, not when it is built, so it follows the current
  // row; 0 stands for an empty list.
  BeallitMenu = TermekdijBeallitasMenu(
      this, [this] { return TorzsQ->rowCount() > 0 ? AktualisID() : 0; }, [this] { FrissitActExecute(); });
  // The product-fee list's pop-up adds the items of its "Beállítások".
  auto* termekdijMenu = new QMenu(this);
  termekdijMenu->setObjectName(QStringLiteral("TermekdijGridMenu"));
  // Both pop-ups hold the same QAction objects, so enabling or disabling them through GridMenu
  // changes this menu as well.
  termekdijMenu->addActions(GridMenu->actions());
  termekdijMenu->addSeparator();
  termekdijMenu->addActions(BeallitMenu->actions());
  wwDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area the position comes in viewport coordinates, so it is mapped from the
  // viewport and not from the grid, which also has a header.
  connect(wwDBGrid1, &QWidget::customContextMenuRequested, this, [this, termekdijMenu](const QPoint& p) {
    (termekdijLista() ? termekdijMenu : GridMenu)->popup(wwDBGrid1->viewport()->mapToGlobal(p));
  });
}

// The rate panel is visible only on the exchange-rate list, so its visibility picks the topic.
// Without a registered help callback the key does nothing.
void TTorzsfoForm::sugo() {
  if (FoablakFrissitok().SugoTema)
    FoablakFrissitok().SugoTema(ArfolyamLetoltesPanel->isVisible() ? QStringLiteral("torzsadat_arfolyam.htm")
                                                                    : QStringLiteral("torzsadatok.htm"));
}

// Builds the tree once, top to bottom in the order it is shown. The keys given to
// TorzsListaKulcsra must be known to it, because the result is dereferenced at once.
void TTorzsfoForm::faEpites() {
  for (const char* kulcs : {"Raktár", "Pénznem", "Árfolyam", "ÁFA kulcs", "Fizetési mód", "Szállítási mód"}) {
    const QString k = QString::fromUtf8(kulcs);
    node(fcTreeView1->invisibleRootItem(), k, k, QString(), TorzsListaKulcsra(k)->Tabla);
  }
  const QString csoportok = QStringLiteral("Csoportok");
  auto* csop = valaszto(fcTreeView1, nullptr, QStringLiteral("Csoportosítások"), kCsoportValaszto);
  for (const auto& [fajta, kod, nev] : {std::tuple{QStringLiteral("Partnercsoport"), QStringLiteral("P"), QStringLiteral("partnercsoport")},
                                         std::tuple{QStringLiteral("Termékcsoport"), QStringLiteral("T"), QStringLiteral("termékcsoport")}}) {
    // Each of the two kinds gets three numbered groups: the second partner group has the key
    // "Partnercsoport2" and the type "P2". The key does not depend on the caption, so
    // NodeValasztas finds the group whatever name the user gave it.
    auto* szulo = valaszto(fcTreeView1, csop, fajta, kCsoportValaszto);
    for (int i = 1; i <= 3; ++i)
      node(szulo, csoportNev(i, nev), fajta + QString::number(i), kod + QString::number(i), csoportok);
  }
  tipusosNodeok(csop, csoportok,
                {QStringLiteral("Árajánlatcsoport"), QStringLiteral("Á"), QStringLiteral("Átadáscsoport"), QStringLiteral("W"),
                 QStringLiteral("Bejövő számlacsoport"), QStringLiteral("B"), QStringLiteral("Bevételezés csoport"),
                 QStringLiteral("+"), QStringLiteral("Díjbekérőcsoport"), QStringLiteral("D"), QStringLiteral("Gyártáscsoport"),
                 QStringLiteral("G"), QStringLiteral("Kimenő számlacsoport"), QStringLiteral("K"),
                 QStringLiteral("Munkalapcsoport"), QStringLiteral("U"), QStringLiteral("Szállítólevél csoport"),
                 QStringLiteral("Z"), QStringLiteral("Szállítói megrendelés csoport"), QStringLiteral("O"),
                 QStringLiteral("Teljesítési igazolás csoport"), QStringLiteral("I"),
                 QStringLiteral("Vevői megrendelés csoport"), QStringLiteral("M")});
  const QString sablon = QStringLiteral("Megjegysablon");
  auto* sabl = valaszto(fcTreeView1, nullptr, QStringLiteral("Megjegyzés sablonok"), kSablonValaszto);
  tipusosNodeok(sabl, sablon,
                {QStringLiteral("Árajánlat sablon"), QStringLiteral("Á"), QStringLiteral("Átadás sablon"), QStringLiteral("W"),
                 QStringLiteral("Bevételezés sablon"), QStringLiteral("+"), QStringLiteral("Egyenlegközlő sablon"),
                 QStringLiteral("E"), QStringLiteral("Díjbekérő sablon"), QStringLiteral("D"),
                 QStringLiteral("Felszólítás sablon"), QStringLiteral("F")});
  // Added on its own because its key, "Fizetési emlékeztető sablon", is longer than its caption.
  node(sabl, QStringLiteral("Fizetési emlékeztető"), QStringLiteral("Fizetési emlékeztető sablon"), QStringLiteral("1"), sablon);
  tipusosNodeok(sabl, sablon,
                {QStringLiteral("Garancialevél sablon"), QStringLiteral("R"), QStringLiteral("Gyártás sablon"), QStringLiteral("G")});
  auto* munkalap = valaszto(fcTreeView1, sabl, QStringLiteral("Munkalap sablon"), kSablonValaszto);
  tipusosNodeok(munkalap, sablon,
                {QStringLiteral("Hiba/munka leírás"), QStringLiteral("H"), QStringLiteral("Munkalap megjegyzés"), QStringLiteral("U")});
  tipusosNodeok(sabl, sablon,
                {QStringLiteral("Számla sablon"), QStringLiteral("S"), QStringLiteral("Szállítólevél sablon"), QStringLiteral("Z"),
                 QStringLiteral("Szállítói megrendelés sablon"), QStringLiteral("O"),
                 QStringLiteral("Teljesítési igazolás sablon"), QStringLiteral("I"),
                 QStringLiteral("Vevői megrendelés sablon"), QStringLiteral("M")});
  for (const char* kulcs : {"Szállítói profil", "Környezetvédelmi termékdíj", "Irányítószám"}) {
    const QString k = QString::fromUtf8(kulcs);
    node(fcTreeView1->invisibleRootItem(), k, k, QString(), TorzsListaKulcsra(k)->Tabla);
  }
}

// Lets a caller open the dialog at a given list. Making the item current fires nodeValtozas, so
// the list is loaded by the time this returns true. An unknown key leaves the selection as it was
// and gives false.
bool TTorzsfoForm::NodeValasztas(const QString& kulcs) {
  for (QTreeWidgetItemIterator it(fcTreeView1); *it; ++it)
    if ((*it)->data(0, kKulcsSzerep).toString() == kulcs) {
      fcTreeView1->setCurrentItem(*it);
      return true;
    }
  return false;
}

void TTorzsfoForm::nodeValtozas(QTreeWidgetItem* n) {
  // The tree reports a null item when it no longer has a current one.
  if (!n)
    return;
  // Hidden on each change and shown again further down only for the exchange rates, so it cannot
  // linger over another list.
  ArfolyamLetoltesPanel->hide();
  const QString valasztoSzoveg = n->data(0, kValasztoSzerep).toString();
  ValasztoPanel->setText(valasztoSzoveg);
  ValasztoPanel->setVisible(!valasztoSzoveg.isEmpty());
  wwDBGrid1->setVisible(valasztoSzoveg.isEmpty());
  setWindowTitle(kCim + QStringLiteral(" (") + n->text(0) + QLatin1Char(')'));
  if (!valasztoSzoveg.isEmpty()) {
    n->setExpanded(true);
    // A null m_lista is what tells the handlers that a chooser is shown; the model is cleared so
    // that no rows of the previous list remain behind it.
    m_lista = nullptr;
    TorzsQ->clear();
    return;
  }
  m_lista = TorzsListaTablara(n->data(0, kListaSzerep).toString());
  // The supplier and the customer order groups are edited under one common caption: "Vevői
  // megrendelés csoport" becomes "Megrendelés csoport". Other lists pass on the node's own text.
  m_felirat = n->text(0).contains(QStringLiteral("megrendelés csoport")) ? QStringLiteral("Megrendelés csoport") : n->text(0);
  m_tipus = n->data(0, kTipusSzerep).toString();
  // Each list opens in its own default order; a sort chosen by header click is not carried over to
  // the next list.
  m_rendezoMezo = m_lista->Rendezes;
  m_irany = m_lista->Irany;
  const bool panel = szerkesztheto();
  for (QPushButton* b : {UjBtn, ModositBtn, TorlesBtn}) {
    b->setEnabled(panel);
    b->setToolTip(panel ? QString() : QStringLiteral("Hamarosan"));
  }
  for (QAction* a : GridMenu->actions().mid(1))
    a->setEnabled(panel);
  BeallitBtn->setVisible(termekdijLista());
  if (m_lista->Tabla == QLatin1String("Arfolyam")) {
    ArfolyamLetoltesPanel->Betoltes();
    ArfolyamLetoltesPanel->show();
  }
  // The layout key has to change before GenerateQuery, which loads the stored columns through
  // Kereses; otherwise the new list would be handled under the previous list's key.
  Kereses->GridKulcsBeallitas(QStringLiteral("Torzsadatok_") + m_lista->LekerdezesNev);
  GenerateQuery();
  // No row is being looked for here: 0 matches no ordinary ID, so the first row becomes current.
  SorKivalasztas(0);
}

// The order column is one of the list's own or a column the query returned.
void TTorzsfoForm::GenerateQuery() {
  // The type is bound as a parameter, while the table and the order column are pasted into the
  // text, since SQL takes no parameters for names. For a typed list with m_tipus "P1" this gives
  // "where tipus=?" with "P1" bound.
  QString sql = QStringLiteral("select * from ") + m_lista->TablaNev();
  if (m_lista->Tipusos)
    sql += QStringLiteral(" where tipus=?");
  const bool novekvo = m_irany == QLatin1String("ASC");
  sql += QStringLiteral(" order by ") + m_rendezoMezo + (novekvo ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
  // A second key settles ties: rates of one day are listed by currency, and items with the same
  // KTKOD by name. The date's direction does not affect the currencies, which stay ascending.
  if (m_rendezoMezo == QLatin1String("DATUM"))
    sql += QStringLiteral(", DEVIZANEM ASC");
  else if (m_rendezoMezo == QLatin1String("KTKOD"))
    sql += QStringLiteral(", MEGNEVEZES");
  QSqlQuery q(Kapcsolat(MainConnection));
  q.prepare(sql);
  if (m_lista->Tipusos)
    q.addBindValue(m_tipus);
  // The result is not tested here: setQuery takes over the error of a query that failed to run,
  // and the check on the model's lastError then throws.
  q.exec();
  TorzsQ->setQuery(std::move(q));
  if (TorzsQ->lastError().isValid())
    throw AdatbazisHibaKeszites(TorzsQ->lastError(), MainConnection);
  // The model may fetch in portions when the driver cannot tell the size of a result. All rows are
  // pulled in, because rowCount is used to find a row by ID and to see whether the list is empty.
  while (TorzsQ->canFetchMore())
    TorzsQ->fetchMore();
  // The default columns come first and the stored layout after them; the other way round the
  // defaults would overwrite what the user arranged.
  oszlopokBeallitasa();
  Kereses->OszlopokBetoltese();
  Megjelenites->Lista = m_lista;
  // The delegate's field names are rebuilt in the order of the query's columns, so that a column
  // number can be used as an index into them.
  Megjelenites->Mezok.clear();
  for (int o = 0; o < TorzsQ->columnCount(); ++o)
    Megjelenites->Mezok << TorzsQ->record().fieldName(o).toUpper();
  Megjelenites->GepAlapID = GepAlapertelmezettID(m_lista->Tabla);
  wwDBGrid1->horizontalHeader()->setSortIndicatorShown(true);
  wwDBGrid1->horizontalHeader()->setSortIndicator(Kereses->Oszlop(m_rendezoMezo),
                                                  novekvo ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// The list's columns, titled and in its own order, until the user's stored
// layout says else. This is no layout of the user, so the header's moves and
// resizes are not saved meanwhile.
void TTorzsfoForm::oszlopokBeallitasa() {
  QHeaderView* fejlec = wwDBGrid1->horizontalHeader();
  {
    // Kept to this block, so the header signals again as soon as the default layout is in place.
    const QSignalBlocker csend(fejlec);
    for (int o = 0; o < TorzsQ->columnCount(); ++o)
      fejlec->setSectionHidden(o, true);
    // Counts the places already filled from the left. If the query returns ID, KOD, MEGNEVEZES and
    // the list names MEGNEVEZES, KOD, the first moves to place 0 and the second to place 1, while
    // ID stays hidden behind them.
    int hely = 0;
    for (const TTorzsOszlop& o : m_lista->Oszlopok) {
      const int i = Kereses->Oszlop(o.Mezo);
      TorzsQ->setHeaderData(i, Qt::Horizontal, o.Cim);
      fejlec->setSectionHidden(i, false);
      fejlec->moveSection(fejlec->visualIndex(i), hely++);
    }
  }
  // The view heard nothing of the hidden and moved sections while the signals were blocked, so it
  // is told to lay itself out again.
  wwDBGrid1->doItemsLayout();
}

// Reads a field of the current row, including fields whose column is hidden, such as ID and
// BUILDNO. Without a current row it returns an empty string, which makes AktualisID 0.
QString TTorzsfoForm::aktualisErtek(const QString& mezo) const {
  const QModelIndex i = wwDBGrid1->currentIndex();
  return i.isValid() ? TorzsQ->index(i.row(), Kereses->Oszlop(mezo)).data().toString() : QString();
}

int TTorzsfoForm::AktualisID() const { return aktualisErtek(QStringLiteral("ID")).toInt(); }

// Makes the row with this ID current, or the first row when there is none, as after a deletion. It
// expects the columns to be set up, so it is called after GenerateQuery.
void TTorzsfoForm::SorKivalasztas(int id) {
  if (!m_lista || TorzsQ->rowCount() == 0)
    return;
  const int idOszlop = Kereses->Oszlop(QStringLiteral("ID"));
  int sor = 0;
  for (int i = 0; i < TorzsQ->rowCount(); ++i)
    if (TorzsQ->index(i, idOszlop).data().toInt() == id)
      sor = i;
  // Without a current cell the column is -1, and the maximum then gives the list's first own
  // column. This keeps the current cell off a hidden column such as ID when the list opens.
  const int o = std::max(wwDBGrid1->currentIndex().column(), Kereses->Oszlop(m_lista->Oszlopok.front().Mezo));
  wwDBGrid1->setCurrentIndex(TorzsQ->index(sor, o));
}

// A click on the column that is already sorted ascending turns it to descending; any other click
// sorts ascending. Three clicks on a new column thus give ASC, DESC, ASC.
void TTorzsfoForm::fejlecKattintas(int o) {
  if (!m_lista)
    return;
  const QString mezo = GridMezoNev(*wwDBGrid1, o).toUpper();
  m_irany = mezo == m_rendezoMezo && m_irany == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
  m_rendezoMezo = mezo;
  FrissitActExecute();
}

// While a chooser is shown its text is the answer; the rights come next.
bool TTorzsfoForm::inditas(const QString& jogUtotag) {
  if (!m_lista) {
    if (ValasztoPanel->isVisible())
      FigyelmeztetoUzenet(ValasztoPanel->text());
    return false;
  }
  // An empty suffix means an action that needs no right of its own, such as a refresh.
  return jogUtotag.isEmpty() || TorzsJogosultsag(*m_lista, jogUtotag);
}

// Opens the common editor; id 0 starts a new item. A cancelled dialog returns without a reload.
// After a save the callbacks run first, then the list is read again and the saved item, new or
// old, becomes current.
void TTorzsfoForm::szerkesztes(int id) {
  TTorzsModForm ablak(this);
  ablak.TorzsTabla = m_lista->Tabla;
  ablak.TorzsFelirat = m_felirat;
  ablak.TorzsTipus = m_tipus;
  ablak.TorzsID = id;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return;
  valtozasUtan();
  GenerateQuery();
  SorKivalasztas(ablak.MentettID);
}

void TTorzsfoForm::BeallitBtnClick() {
  if (TorzsQ->rowCount() == 0)
    FigyelmeztetoUzenet(QStringLiteral("Rögzítsen fel legalább egy termékdíjtételt!"));
  else
    BeallitMenu->popup(QCursor::pos());
}

bool TTorzsfoForm::termekdijLista() const { return m_lista && m_lista->Tabla == QLatin1String("Termekdij_torzs"); }

// The product-fee items have the editor of their own subsystem.
bool TTorzsfoForm::szerkesztheto() const {
  // An editor belongs either to the list, through its Panel, or to the product-fee subsystem,
  // through a registered service. Calling TermekdijForm relies on this test having passed.
  return m_lista && (termekdijLista() ? bool(TorzsSzolgaltatasok().TermekdijForm) : bool(m_lista->Panel));
}

// A new item may be the first data of the product-fee module, whose
// statement menu the main window then shows.
void TTorzsfoForm::termekdijSzerkesztes(int id) {
  // Gives the ID of the saved item, or 0 when nothing was saved.
  const int mentett = TorzsSzolgaltatasok().TermekdijForm(id, this);
  if (mentett == 0)
    return;
  GenerateQuery();
  SorKivalasztas(mentett);
  if (id == 0 && FoablakFrissitok().TermekdijMenuOnOff)
    FoablakFrissitok().TermekdijMenuOnOff();
}

void TTorzsfoForm::UjActExecute() {
  if (!inditas(QStringLiteral("_UJ")) || !szerkesztheto())
    return;
  if (termekdijLista())
    termekdijSzerkesztes(0);
  else
    szerkesztes(0);
}

void TTorzsfoForm::ModositActExecute() {
  if (!inditas(QStringLiteral("_MODOSIT")) || !szerkesztheto())
    return;
  // With nothing to modify the action turns into adding an item. UjActExecute then asks for its
  // own right too, so "_MODOSIT" alone is not enough on an empty list.
  if (TorzsQ->rowCount() == 0) {
    UjActExecute();
    return;
  }
  // Disabling the grid takes the keyboard focus from it, which is why the focus is set back
  // explicitly at the end.
  wwDBGrid1->setEnabled(false);
  if (termekdijLista())
    termekdijSzerkesztes(AktualisID());
  else
    szerkesztes(AktualisID());
  wwDBGrid1->setEnabled(true);
  wwDBGrid1->setFocus();
}

void TTorzsfoForm::FrissitActExecute() {
  if (!inditas(QString()))
    return;
  // Must be read before GenerateQuery, because resetting the model drops the current row.
  const int id = AktualisID();
  GenerateQuery();
  SorKivalasztas(id);
}

// The refusals that come before the question.
bool TTorzsfoForm::torlesElott(int id) {
  // Looks at the value as it was listed. A default mark set since then is caught by the extra
  // condition in torles.
  if (m_lista->Alapertelmezett && aktualisErtek(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T")) {
    FigyelmeztetoUzenet(QStringLiteral("Alapértelmezettnek kijelölt tétel biztonsági okokból nem törölhető!\rAmennyiben "
                                       "mindenképp szeretné törölni ezt a tételt, úgy szüntesse meg az alapértelmezett "
                                       "kijelölést!"));
    return false;
  }
  const QString tiltas = m_lista->TorlesTiltas ? m_lista->TorlesTiltas(id) : QString();
  if (!tiltas.isEmpty()) {
    FigyelmeztetoUzenet(tiltas);
    return false;
  }
  const QString tabla = m_lista->TablaNev();
  // Counts all currencies, the one to be deleted included, so a count of 1 means it is the last.
  if (m_lista->Tabla == QLatin1String("Devizanem") && RekordSzam(MainConnection, QStringLiteral("ID"), tabla, QString()) <= 1) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a tétel nem törölhető, mert legalább 1 tételnek kell szerepelnie ebben a törzsben!"));
    return false;
  }
  // Counts the other active items. If 3 is active and 5 is hidden, deleting 3 finds none left and
  // is refused, while deleting 5 still finds 3 and may go on.
  if (m_lista->EgyAktivKell && RekordSzam(MainConnection, QStringLiteral("ID"), tabla,
                                          QStringLiteral("torolt is null and id<>") + QString::number(id)) == 0) {
    FigyelmeztetoUzenet(
        QStringLiteral("Ez a tétel nem törölhető, mert legalább 1 aktív tételnek kell szerepelnie ebben a törzsben!"));
    return false;
  }
  return IgenNemKerdes(QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt a tételt?"),
                       QStringLiteral("Törlés"));
}

// A referenced item is hidden where its list hides them, also only as it
// was listed.
void TTorzsfoForm::hivatkozottTorles(int id, int buildno) {
  bool rejtve = false;
  if (m_lista->RejtesHivatkozaskor) {
    TListazottModositas m;
    // The default mark is removed together with hiding, so a hidden item cannot remain the
    // default.
    m.Beallitas = QStringLiteral("torolt='T', alapertelmezett=null");
    const TListazottEredmeny e = ListazottSorModositas(m_lista->TablaNev(), id, buildno, m);
    // The row is no longer as it was listed, so only that is reported; the text about references
    // would describe a state the user has not seen.
    if (e.Allapot == TListazottEredmeny::TAllapot::Valtozott) {
      FigyelmeztetoUzenet(e.Uzenet);
      return;
    }
    rejtve = e.Kesz();
  }
  FigyelmeztetoUzenet(rejtve ? kHivatkozott + QStringLiteral("\rA tétel státusza rejtettre állítva, így alapesetben nem "
                                                             "lesz látható!")
                             : kHivatkozott);
}

// Only the item as listed; its row is locked first: a save that uses it
// holds it until it ends, and the references are read once that save's
// lines are there.
void TTorzsfoForm::torles(int id, int buildno) {
  // Set inside the callback to tell the two failures apart afterwards: a reference leads to
  // hiding, anything else to an error message.
  bool hivatkozva = false;
  TListazottModositas m;
  m.Torles = true;
  // Appended to the statement's own condition, hence the leading " and". An item that has become
  // the default in the meantime no longer matches.
  if (!termekdijLista())
    m.Feltetel = QStringLiteral(" and alapertelmezett is null");
  // Throwing is how the callback stops the deletion. The flag is captured by reference, which is
  // sound because it outlives the call to ListazottSorModositas.
  m.Tiltas = [&](Lekerdezes&) {
    hivatkozva = hivatkozott(id);
    if (hivatkozva)
      throw TNyilvElutasitas{};
  };
  if (m_lista->TorlesMellett)
    m.Munka = [this, id](Lekerdezes& q) { m_lista->TorlesMellett(q, id); };
  m.Hiba = QStringLiteral("A tétel törlése nem sikerült! Próbálja újra!");
  const TListazottEredmeny e = ListazottSorModositas(m_lista->TablaNev(), id, buildno, m);
  // Hiding is a separate change, started only after the deletion has ended, and it uses the same
  // build number.
  if (hivatkozva)
    hivatkozottTorles(id, buildno);
  else if (!e.Kesz())
    FigyelmeztetoUzenet(e.Uzenet);
}

// Two kinds of test, either of which is enough: a search for the ID in the list's referencing
// tables, and the list's own function, which also gets the type. A list with neither counts as
// never referenced.
bool TTorzsfoForm::hivatkozott(int id) const {
  return (!m_lista->HivatkozoTablak.isEmpty() && ErtekHasznalatban(MainConnection, m_lista->HivatkozoTablak,
                                                                   m_lista->HivatkozoOszlop, QString::number(id), false)) ||
         (m_lista->Hivatkozott && m_lista->Hivatkozott(id, m_tipus));
}

void TTorzsfoForm::valtozasUtan() const {
  if (m_lista->ValtozasUtan)
    m_lista->ValtozasUtan();
}

void TTorzsfoForm::TorlesActExecute() {
  // The right is checked last, so a chooser or an empty list ends the action without a message.
  if (!m_lista || TorzsQ->rowCount() == 0 || !szerkesztheto() || !inditas(QStringLiteral("_TOROL")))
    return;
  // Both values are taken from the listed row before any question is asked; the build number later
  // shows whether the item changed since it was listed.
  const int id = AktualisID();
  const int buildno = aktualisErtek(QStringLiteral("BUILDNO")).toInt();
  if (!torlesElott(id))
    return;
  torles(id, buildno);
  valtozasUtan();
  // The list is read again even if the deletion was refused, so changes made elsewhere appear. The
  // item stays current if it is still listed; otherwise the first row is chosen.
  GenerateQuery();
  SorKivalasztas(id);
}

// Closing by button, Escape or the window frame all arrive here. The size is saved and the model
// cleared, which lets go of the query before the dialog ends.
void TTorzsfoForm::done(int r) {
  AblakMeretMentes(this);
  TorzsQ->clear();
  QDialog::done(r);
}

void TorzsadatokKarbantartasa() {
  TTorzsfoForm ablak;
  ModalMutat(&ablak);
}
