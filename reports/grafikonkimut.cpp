/*
 * Shows yearly figures as a column, line, area or pie chart, with up to three earlier years beside
 * the chosen one, and prints, copies or saves the picture. Frissites is the path with a query: it
 * collects the choices, reads the rows into Adatok and calls rajzolas, which builds a new chart
 * from them. Changes of look, such as style, colour or marks, go straight to rajzolas. Two flags
 * hold handlers back: m_megjelenites while the window is being set up, and m_szinkron while the
 * quick filter's combo is set from code. The filter form belongs to the caller, and the choices
 * are kept in the registry for each source.
 */
#include "reports/grafikonkimut.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSaveFile>
#include <QMouseEvent>
#include <QShortcut>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/helyimappak.h"
#include "common/kozos.h"
#include "common/szurtlistajelzok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/felulet.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "reports/grafikonkimutnyomt.h"
#include "reports/grafikonszures.h"
#include "reports/toplista.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"
#include "session/foablakfrissitok.h"

namespace {

const QString kSzakasz = QStringLiteral("Grafikon");
// The order is that of the series slots: index 3 is the chosen year and index 0 the one three
// years before it. The names are part of the registry keys.
const char* const kSlotNevek[] = {"Targyev-3", "Targyev-2", "Targyev-1", "Targyev"};
const int kAlapSzinek[] = {1, 2, 6, 12};
// The position has to match the value of TGrafikonStilus, because saving uses the style as an
// index into this table and loading turns the index back into a menu item.
const char* const kStilusok[] = {"OSZLOP", "VONAL", "TERULET", "KOR"};
const QColor kJeloloHatter(0xFF, 0xFF, 0xB3);

QString olvas(const QString& nev, const QString& alap) { return RegistryOlvas(true, kSzakasz, nev, alap); }
void ir(const QString& nev, const QString& ertek) { RegistryIr(true, kSzakasz, nev, ertek); }
QString logikai(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Colours are kept as blue * 65536 + green * 256 + red.
int bgr(const QColor& c) { return c.blue() * 65536 + c.green() * 256 + c.red(); }
// Undoes bgr: the palette's F9E97B is stored as 123 * 65536 + 233 * 256 + 249 = 8120825, and the
// same three bytes are taken out here. Text that is no number, a negative value or one above
// FFFFFF gives `alap`.
QColor bgrSzin(const QString& ertek, const QColor& alap) {
  bool ok = false;
  const qlonglong n = ertek.trimmed().toLongLong(&ok);
  if (!ok || n < 0 || n > 0xFFFFFF)
    return alap;
  return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

// A kind of the quick filter: its registry word, menu caption, lookup list
// and the criterion of the filter it sets (a name field or a check list).
struct TVillamszures {
  QString Szo;
  QString Felirat;
  QString SQL;
  // One of Mezo and Lista is set for each kind. Code that uses them tests Mezo first and takes a
  // null there to mean that Lista is valid.
  TSzovegMezo* Mezo = nullptr;
  TSzuresCsopLista* Lista = nullptr;
};

QString csoportSQL(const QString& tipus) {
  // The type goes into the statement as it is, so it has to be one of the fixed codes built in
  // this code, such as K or P1, and not text that a user typed.
  return QStringLiteral("select id, megnevezes from csoportok where torolt is null and tipus='") + tipus +
         QStringLiteral("' order by megnevezes");
}

// The list is built anew on each call, so captions and permitted warehouses are current. Its
// entries point into the filter form and are valid as long as that form lives.
QList<TVillamszures> villamszuresek(TGrafikonSzuresForm& s) {
  QString raktar = QStringLiteral("select id, megnevezes from raktar where torolt is null ");
  // A non-empty list of permitted warehouses narrows the lookup to them; an empty one adds no
  // condition.
  if (const QString raktarak = EngedelyezettRaktarakLekerdezes(); !raktarak.isEmpty())
    raktar += QStringLiteral("and id in (") + SQLAzonositoLista(raktarak) + QStringLiteral(") ");
  raktar += QStringLiteral("order by megnevezes");
  const QString bizonylat = s.Forras == kForrasBejovoszamla  ? QStringLiteral("B")
                            : s.Forras == kForrasMegrendeles ? QStringLiteral("M")
                                                             : QStringLiteral("K");
  QList<TVillamszures> l{
      {QStringLiteral("PARTNER NEVE"), QStringLiteral("Partner neve szerint"),
       QStringLiteral("select id, szlanev as megnevezes from ugyfel where torolt is null order by szlanev"), s.ugyfelnev},
      {QStringLiteral("TERMEK NEVE"), QStringLiteral("Termék neve szerint"),
       QStringLiteral("select id, megnevezes from termek where torolt is null order by megnevezes"), s.termeknev},
      {QStringLiteral("RAKTAR"), QStringLiteral("Raktár szerint"), raktar, nullptr, &s.RaktarLista},
      {QStringLiteral("BIZONYLATCSOP"), QStringLiteral("Bizonylat csoportja szerint"), csoportSQL(bizonylat), nullptr,
       &s.BizonylatCsoportLista}};
  // The loop counts from 0 and the names from 1: i = 0 gives the word PARTNERCSOP1 and the group
  // type P1, but takes PartnerCsoportLista[0].
  for (int i = 0; i < 3; ++i)
    l.append({QStringLiteral("PARTNERCSOP") + QString::number(i + 1), s.PartnerCsoportFelirat(i) + QStringLiteral(" szerint"),
              csoportSQL(QStringLiteral("P") + QString::number(i + 1)), nullptr, &s.PartnerCsoportLista[i]});
  for (int i = 0; i < 3; ++i)
    l.append({QStringLiteral("TERMEKCSOP") + QString::number(i + 1), s.TermekCsoportFelirat(i) + QStringLiteral(" szerint"),
              csoportSQL(QStringLiteral("T") + QString::number(i + 1)), nullptr, &s.TermekCsoportLista[i]});
  return l;
}

TVillamszures villamszures(TGrafikonSzuresForm& s, const QString& szo) {
  for (const TVillamszures& v : villamszuresek(s))
    if (v.Szo == szo)
      return v;
  // An unknown word gives the second entry, the product name, so the caller gets a usable kind in
  // every case. A new entry put before it would change this fallback.
  return villamszuresek(s).at(1);
}

// The value mark of a point: a grey-framed pale yellow box over it.
QGraphicsRectItem* jelolo(QGraphicsItem* szulo, const QString& szoveg) {
  auto* doboz = new QGraphicsRectItem(szulo);
  auto* t = new QGraphicsSimpleTextItem(szoveg, doboz);
  QFont betu = t->font();
  betu.setPointSizeF(8);
  t->setFont(betu);
  // The box is drawn around an origin in the middle of its lower edge, so setPos can take the data
  // point itself. A box of 40 by 14 runs from (-20, -14) to (20, 0), with the text starting at
  // (-17, -13).
  const QRectF r = t->boundingRect().adjusted(-3, -1, 3, 1);
  t->setPos(-r.width() / 2 + 3, -r.height() + 1);
  doboz->setRect(QRectF(-r.width() / 2, -r.height(), r.width(), r.height()));
  doboz->setBrush(kJeloloHatter);
  doboz->setPen(QPen(Qt::gray));
  // Lifts the mark above the series, which would otherwise be able to cover it.
  doboz->setZValue(10);
  return doboz;
}

}  // namespace

const std::array<QColor, 16>& TGrafikonKimutForm::Paletta() {
  static const std::array<QColor, 16> p{QColor(0xF9E97B), QColor(0xFFFFB3), QColor(0xD9FDAC), QColor(0x93F7B0),
                                        QColor(0x82C898), QColor(0x7394F7), QColor(0x67ADED), QColor(0x9F74F1),
                                        QColor(0xD8B3F7), QColor(0xF395FB), QColor(0xF271C8), QColor(0xF1363A),
                                        QColor(0xF76757), QColor(0xF87549), QColor(0xFBA075), QColor(0xFDC92D)};
  return p;
}

TGrafikonKimutForm::TGrafikonKimutForm(const QString& forras, TGrafikonSzuresForm* szuro, QWidget* parent)
    : TParbeszedKeret(parent), Forras(forras), SzuresForm(szuro) {
  setObjectName(QStringLiteral("GrafikonKimutForm"));
  ListaAblak(1000);
  for (int i = 0; i < 4; ++i)
    SorozatSzinek[i] = Paletta()[kAlapSzinek[i]];
  // felepites connects buttons to menus that menuk creates afterwards. That works because the
  // handlers read the menu members when they run, not when they are connected.
  felepites();
  menuk();
}

TGrafikonKimutForm::~TGrafikonKimutForm() = default;

void TGrafikonKimutForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  AblakFejFelirat = FejFeliratKeszites(this, fej);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  SzurtListaJelzok(this, szurtlistajelzo, labelszureskikapcs);
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  HelpBtn->setAutoDefault(false);
  fej->addWidget(szurtlistajelzo);
  fej->addWidget(labelszureskikapcs);
  fej->addStretch();
  fej->addWidget(HelpBtn);
  fo->addLayout(fej);

  // The search panel: the chart's choices, and the quick filter beside them
  // or, on a narrow window, under them.
  m_keresoPanel = new QGridLayout;
  // The choices sit in a widget of their own, so that resizeEvent can ask for their width as one
  // piece.
  auto* valasztok = new QWidget(this);
  auto* kereso = new QHBoxLayout(valasztok);
  kereso->setContentsMargins(0, 0, 0, 0);
  const auto combo = [this, kereso](const QString& felirat, const char* nev) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nev));
    auto* cimke = new QLabel(felirat, this);
    cimke->setBuddy(c);
    // The label's name is derived from the combo's; bontasValtozas finds the label of the year
    // combo by it.
    cimke->setObjectName(QString::fromLatin1(nev) + QStringLiteral("Label"));
    kereso->addWidget(cimke);
    kereso->addWidget(c);
    return c;
  };
  EvCombo = combo(QStringLiteral("Tárgyév:"), "EvCombo");
  BontasCombo = combo(QStringLiteral("Időszak:"), "BontasCombo");
  ListaCombo = combo(QStringLiteral("Kimutatás:"), "ListaCombo");
  ListaCombo->setMinimumContentsLength(22);
  TovabbiOpciokBtn = KepesGomb(this, QStringLiteral("TovabbiOpciokBtn"), QStringLiteral("További opciók [ Alt+T ]"),
                               QStringLiteral("MenuKep"));
  TovabbiOpciokBtn->setAutoDefault(false);
  kereso->addWidget(TovabbiOpciokBtn);
  kereso->addStretch();
  m_villamszuresPanel = new QWidget(this);
  // The variable is used again for the second row. `combo` captured its own copy of the old
  // pointer, so it would still add to the first row if it were called after this.
  kereso = new QHBoxLayout(m_villamszuresPanel);
  kereso->setContentsMargins(0, 0, 0, 0);
  kereso->addStretch();
  LabelVillamszures = new LinkCimke(QStringLiteral("Villámszűrés:"), this);
  LabelVillamszures->setObjectName(QStringLiteral("LabelVillamszures"));
  LabelVillamszures->setToolTip(QStringLiteral("Egyszerűsített szűrés típusa [ Ctrl+F4 ] "));
  DBVillamszures = new QComboBox(this);
  DBVillamszures->setObjectName(QStringLiteral("DBVillamszures"));
  DBVillamszures->setMinimumContentsLength(18);
  DBVillamszures->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  KivalasztasTorlesBtn = KepesGomb(this, QStringLiteral("KivalasztasTorlesBtn"), QStringLiteral("Kiválasztás törlése"),
                                   QStringLiteral("ComboClear"));
  KivalasztasTorlesBtn->setAutoDefault(false);
  kereso->addWidget(LabelVillamszures);
  kereso->addWidget(DBVillamszures);
  kereso->addWidget(KivalasztasTorlesBtn);
  m_keresoPanel->addWidget(valasztok, 0, 0);
  m_keresoPanel->addWidget(m_villamszuresPanel, 0, 1);
  fo->addLayout(m_keresoPanel);

  DBChart1 = new QChartView(this);
  DBChart1->setObjectName(QStringLiteral("DBChart1"));
  DBChart1->setRenderHint(QPainter::Antialiasing);
  DBChart1->setContextMenuPolicy(Qt::CustomContextMenu);
  fo->addWidget(DBChart1, 1);
  // The view needs a chart from the start: ElsoMegjelenes sets the background brush on it, and
  // each later chart copies that brush from the one before.
  ujChart();

  auto* gombok = new QHBoxLayout;
  SzuresBtn = ParancsGomb(this, gombok, "SzuresBtn", QStringLiteral("Szűrés"), "Szures", QKeySequence(Qt::Key_F4),
                          [this] { SzuresParancs(); });
  FrissitesBtn = ParancsGomb(this, gombok, "FrissitesBtn", QStringLiteral("Frissítés"), "Frissit", QKeySequence(Qt::Key_F5),
                             [this] { FrissitesParancs(); });
  NyomtatasBtn = ParancsGomb(this, gombok, "NyomtatasBtn", QStringLiteral("Nyomtatás"), "Nyomtatas",
                             QKeySequence(Qt::Key_F9), [this] { Nyomtatas(); });
  ExportalasBtn = ParancsGomb(this, gombok, "ExportalasBtn", QStringLiteral("Exportálás"), "cegmentes",
                              QKeySequence(Qt::SHIFT | Qt::Key_F9), [this] { MentesMenu->popup(QCursor::pos()); });
  NezetBtn = ParancsGomb(this, gombok, "NezetBtn", QStringLiteral("Nézet"), "ForgalmiKimut", QKeySequence(Qt::ALT | Qt::Key_N),
                         [this] { NezetMenu->popup(QCursor::pos()); });
  // Kept hidden, and F12 does nothing.
  EgyebBtn = ParancsGomb(this, gombok, "EgyebBtn", QStringLiteral("Egyéb"), "MenuKep", QKeySequence(Qt::Key_F12), [] {});
  EgyebBtn->hide();
  gombok->addStretch();
  BezarasBtn = ParancsGomb(this, gombok, "BezarasBtn", QStringLiteral("Bezárás"), "Megse", QKeySequence(), [this] { reject(); });
  fo->addLayout(gombok);

  connect(HelpBtn, &QPushButton::clicked, this, [] {
    // Help opens just when the main window has installed a handler; calling an empty std::function
    // would throw.
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(QStringLiteral("grafikonkimut.htm"));
  });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { HelpBtn->click(); });
  new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4), this, [this] { SzuresKikapcsolas(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this, [this] { VillamszuresMenu->popup(QCursor::pos()); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), this, [this] { OsszehasonlitasMenu->popup(QCursor::pos()); });
  connect(labelszureskikapcs, &LinkCimke::Click, this, [this] { SzuresKikapcsolas(); });
  connect(LabelVillamszures, &LinkCimke::Click, this, [this] { VillamszuresMenu->popup(QCursor::pos()); });
  connect(TovabbiOpciokBtn, &QPushButton::clicked, this, [this] { OsszehasonlitasMenu->popup(QCursor::pos()); });
  connect(DBChart1, &QWidget::customContextMenuRequested, this, [this] { NezetMenu->popup(QCursor::pos()); });
  // A graphics view receives its mouse events on the viewport, so the filter is installed there
  // and not on the view.
  DBChart1->viewport()->installEventFilter(this);
  // Filling the combo also changes its index. Without the flag every step of the setup would run a
  // query of its own.
  connect(EvCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_megjelenites)
      Frissites();
  });
  connect(ListaCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_megjelenites)
      Frissites();
  });
  connect(BontasCombo, &QComboBox::currentIndexChanged, this, [this] { bontasValtozas(); });
  // The second flag marks changes made by code to follow the filter. Without it the combo would
  // write its value back into the filter it was just set from.
  connect(DBVillamszures, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_megjelenites && !m_szinkron)
      Villamszures(true);
  });
  connect(KivalasztasTorlesBtn, &QPushButton::clicked, this, [this] {
    // Going to index 0 fires the combo's own handler, which clears the criterion and refreshes.
    // With nothing chosen there is nothing to clear, and no query is run.
    if (DBVillamszures->currentData().toInt() > 0)
      DBVillamszures->setCurrentIndex(0);
  });
}

void TGrafikonKimutForm::menuk() {
  const auto radio = [this](QMenu* menu, const QString& felirat, QActionGroup* csoport, const std::function<void()>& munka) {
    QAction* a = menu->addAction(felirat);
    a->setCheckable(true);
    csoport->addAction(a);
    // The handlers hang on `triggered`, which a click sends and setChecked does not. Restoring a
    // tick from the registry therefore neither redraws nor queries.
    connect(a, &QAction::triggered, this, munka);
    return a;
  };
  NezetMenu = new QMenu(this);
  NezetMenu->setObjectName(QStringLiteral("NezetMenu"));
  Menu3D = NezetMenu->addAction(QStringLiteral("3D megjelenítés"));
  Menu3D->setCheckable(true);
  Menu3D->setChecked(true);
  QMenu* tipus = NezetMenu->addMenu(QStringLiteral("Eredmény típusa"));
  auto* tipusok = new QActionGroup(this);
  MenuErtek = radio(tipus, QStringLiteral("Érték"), tipusok, [this] { JeloloFajta(false); });
  MenuSzazalek = radio(tipus, QStringLiteral("Százalék"), tipusok, [this] { JeloloFajta(true); });
  MenuErtek->setChecked(true);
  QMenu* stilus = NezetMenu->addMenu(QStringLiteral("Stílus"));
  auto* stilusok = new QActionGroup(this);
  MenuStilusOszlop = radio(stilus, QStringLiteral("Oszlop"), stilusok, [this] { StilusValasztas(TGrafikonStilus::Oszlop); });
  MenuStilusVonal = radio(stilus, QStringLiteral("Vonal"), stilusok, [this] { StilusValasztas(TGrafikonStilus::Vonal); });
  MenuStilusTerulet = radio(stilus, QStringLiteral("Terület"), stilusok, [this] { StilusValasztas(TGrafikonStilus::Terulet); });
  MenuStilusKor = radio(stilus, QStringLiteral("Kör"), stilusok, [this] { StilusValasztas(TGrafikonStilus::Kor); });
  MenuStilusOszlop->setChecked(true);
  MenuAlapertelmezett = NezetMenu->addAction(QStringLiteral("Alapértelmezett beállítások visszaállítása"));
  connect(MenuAlapertelmezett, &QAction::triggered, this, [this] { AlapertelmezettBeallitasok(); });

  OsszehasonlitasMenu = new QMenu(this);
  OsszehasonlitasMenu->setObjectName(QStringLiteral("OsszehasonlitasMenu"));
  auto* osszehasonlitas = new QActionGroup(this);
  const char* const feliratok[] = {"Előző tárgyév megjelenítése", "Előző 2 tárgyév megjelenítése",
                                   "Előző 3 tárgyév megjelenítése", "Összehasonlítás kikapcsolása"};
  for (int i = 0; i < 4; ++i) {
    // The first three items stand for 1 to 3 earlier years and the last for 0. Osszehasonlitas
    // goes the other way with evek - 1, or 3 for 0.
    const int evek = i < 3 ? i + 1 : 0;
    MenuElozo[i] = OsszehasonlitasMenu->addAction(QString::fromUtf8(feliratok[i]));
    MenuElozo[i]->setCheckable(true);
    osszehasonlitas->addAction(MenuElozo[i]);
    // The group ticks the item itself: the handler decides on the tick.
    connect(MenuElozo[i], &QAction::triggered, this, [this, evek] { Osszehasonlitas(evek); });
  }
  MenuElozo[3]->setChecked(true);

  SorozatMenu = new QMenu(this);
  SorozatMenu->setObjectName(QStringLiteral("SorozatMenu"));
  MenuJeloles = SorozatMenu->addAction(QStringLiteral("Eredmény elrejtése"));
  connect(MenuJeloles, &QAction::triggered, this, [this] {
    // The index is negative until a series has been clicked. The flag is turned over and the chart
    // redrawn from the rows already read.
    if (KattintottSorozat >= 0) {
      SorozatJelolok[KattintottSorozat] = !SorozatJelolok[KattintottSorozat];
      rajzolas();
    }
  });
  MenuSzinValasztas = SorozatMenu->addAction(QStringLiteral("Szín választása"));
  connect(MenuSzinValasztas, &QAction::triggered, this, [this] { sorozatSzin(false); });
  SzinMenu = SorozatMenu->addMenu(QStringLiteral("Szín választása"));
  auto* szinek = new QActionGroup(this);
  MenuAutomatikus = radio(SzinMenu, QStringLiteral("Automatikus (több szín használata)"), szinek, [this] {
    MenuAutomatikus->setChecked(true);
    SzinesPontok = true;
    rajzolas();
  });
  MenuEgySzin = radio(SzinMenu, QStringLiteral("Egy megadott szín használata"), szinek, [this] {
    // The click has already ticked this item, but the colour dialog may still be cancelled. The
    // ticks are put back to the present state first, and sorozatSzin moves them after an OK.
    MenuEgySzin->setChecked(!SzinesPontok);
    MenuAutomatikus->setChecked(SzinesPontok);
    sorozatSzin(true);
  });
  MenuAutomatikus->setChecked(true);

  VillamszuresMenu = new QMenu(this);
  VillamszuresMenu->setObjectName(QStringLiteral("VillamszuresMenu"));

  MentesMenu = new QMenu(this);
  MentesMenu->setObjectName(QStringLiteral("MentesMenu"));
  MenuMasolas = MentesMenu->addAction(QStringLiteral("Grafikon másolása Windows vágólapra"));
  MenuMasolas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(MenuMasolas, &QAction::triggered, this, [this] { Masolas(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { Masolas(); });
  MenuKepMentes = MentesMenu->addAction(QStringLiteral("Grafikon mentése képként"));
  connect(MenuKepMentes, &QAction::triggered, this, [this] { KepMentes(); });
}

void TGrafikonKimutForm::ElsoMegjelenes() {
  // Holds back the queries of the combo handlers while they are filled and restored; one Frissites
  // at the end reads the data once. The guard clears the flag on every way out, an exception
  // included.
  m_megjelenites = true;
  const auto vege = qScopeGuard([this] { m_megjelenites = false; });
  MinimalisMeretBeallitas(this, 1000, 600);
  // The chart's table goes with a lost connection: the window closes then.
  MunkatablasAblak(this);
  m_chart->setBackgroundBrush(palette().color(QPalette::Window));
  Adatok = {};
  const QString felirat = Forras == kForrasBejovoszamla  ? QStringLiteral("bejövő számlák alapján")
                          : Forras == kForrasMegrendeles ? QStringLiteral("megrendelések alapján")
                                                         : QStringLiteral("eladások alapján");
  setWindowTitle(QStringLiteral("Grafikonos kimutatások ") + felirat);
  AblakFejFelirat->setText(windowTitle());
  VillamszuresMenu->clear();
  VillamszuresMenu->addAction(QStringLiteral("Egyszerűsített szűrés típusa:"))->setEnabled(false);
  VillamszuresMenu->addSeparator();
  auto* csoport = new QActionGroup(VillamszuresMenu);
  for (const TVillamszures& v : villamszuresek(*SzuresForm)) {
    // Without a visible warehouse criterion the kind is left out of the menu, and so
    // beallitasokBetoltese will not accept it from the registry either.
    if (v.Szo == QLatin1String("RAKTAR") && !SzuresForm->RaktarLathato())
      continue;
    QAction* a = VillamszuresMenu->addAction(v.Felirat);
    a->setCheckable(true);
    // The action carries the word of its kind. The heading and the separator have no data, so
    // comparing with a word passes over them.
    a->setData(v.Szo);
    csoport->addAction(a);
    connect(a, &QAction::triggered, this, [this, szo = v.Szo] { VillamszuresTipus(szo); });
  }
  for (int ev : GrafikonEvek(Forras))
    EvCombo->addItem(QString::number(ev));
  EvCombo->setCurrentIndex(EvCombo->count() - 1);
  BontasCombo->addItems(GrafikonBontasok());
  ListaCombo->addItems(GrafikonMertekek(Forras));
  // Saved choices are looked up by their text, so the combos have to be filled before this.
  beallitasokBetoltese();
  Frissites();
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  ListaCombo->setFocus();
}

void TGrafikonKimutForm::beallitasokBetoltese() {
  // The source is the ending of most keys, so each kind of chart remembers its own choices. The
  // series colours are read and written without it and are shared by all sources.
  const QString k = QLatin1Char(' ') + Forras;
  const QString lista = olvas(QStringLiteral("Lista") + k, QString());
  int index = ListaCombo->findText(lista);
  // With no measure saved yet, the company's setting for gross prices decides between the first
  // two entries. A saved text that is no longer in the list gives -1, and the max below turns that
  // into the first entry.
  if (lista.isEmpty())
    index = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1") ? 1 : 0;
  ListaCombo->setCurrentIndex(std::max(index, 0));
  index = BontasCombo->findText(olvas(QStringLiteral("Bontás") + k, QStringLiteral("Havi")));
  BontasCombo->setCurrentIndex(index >= 0 ? index : static_cast<int>(TGrafikonBontas::Havi));
  bontasValtozas();
  Menu3D->setChecked(olvas(QStringLiteral("3D") + k, QStringLiteral("1")) == QLatin1String("1"));
  (olvas(QStringLiteral("Mark") + k, QStringLiteral("smsValue")) == QLatin1String("smsPercent") ? MenuSzazalek : MenuErtek)
      ->setChecked(true);
  for (int i = 0; i < 4; ++i) {
    const QString slot = QString::fromLatin1(kSlotNevek[i]);
    const QColor alap = Paletta()[kAlapSzinek[i]];
    SorozatSzinek[i] = bgrSzin(olvas(slot + QStringLiteral(" Color"), QString::number(bgr(alap))), alap);
    SorozatJelolok[i] = olvas(slot + QStringLiteral(" MarkOn") + k, QStringLiteral("1")) == QLatin1String("1");
  }
  const QString stilus = olvas(QStringLiteral("Stilus") + k, QStringLiteral("OSZLOP"));
  const QList<QAction*> stilusok{MenuStilusOszlop, MenuStilusVonal, MenuStilusTerulet, MenuStilusKor};
  // Column style is the starting value, and it stays for a stored word that matches none of the
  // other three.
  int s = 0;
  for (int i = 1; i < 4; ++i)
    if (stilus == QLatin1String(kStilusok[i]))
      s = i;
  stilusok[s]->setChecked(true);
  SzinesPontok = olvas(QStringLiteral("ColorEachPoint") + k, QStringLiteral("1")) == QLatin1String("1");
  (SzinesPontok ? MenuAutomatikus : MenuEgySzin)->setChecked(true);
  QString villam = olvas(QStringLiteral("Villamszures") + k, QStringLiteral("TERMEK NEVE"));
  bool ismert = false;
  // The stored kind counts just when the menu offers it now. A stored RAKTAR with the warehouse
  // criterion hidden falls back to the product name.
  for (QAction* a : VillamszuresMenu->actions())
    ismert = ismert || a->data().toString() == villam;
  VillamszuresTipus(ismert ? villam : QStringLiteral("TERMEK NEVE"));
  const QString elozo = olvas(QStringLiteral("Hason targyevek") + k, QStringLiteral("Targyev"));
  // This comes after the style, because Osszehasonlitas asks for it and turns a comparison down
  // for a pie. During setup the call sets the tick and the number of years without a query.
  for (int i = 1; i <= 3; ++i)
    if (elozo == QStringLiteral("Targyev-") + QString::number(i) && BontasCombo->currentIndex() != 4)
      Osszehasonlitas(i);
}

void TGrafikonKimutForm::beallitasokMentese() {
  // The keys and words have to be the same as in beallitasokBetoltese, the ending and the
  // fallbacks included; a key changed on one side loses the choice without a message.
  const QString k = QLatin1Char(' ') + Forras;
  ir(QStringLiteral("Lista") + k, ListaCombo->currentText());
  ir(QStringLiteral("Bontás") + k, BontasCombo->currentText());
  const int elozo = ElozoEvek();
  ir(QStringLiteral("Hason targyevek") + k, elozo ? QStringLiteral("Targyev-") + QString::number(elozo) : QStringLiteral("Targyev"));
  ir(QStringLiteral("3D") + k, logikai(Menu3D->isChecked()));
  ir(QStringLiteral("Mark") + k, MenuSzazalek->isChecked() ? QStringLiteral("smsPercent") : QStringLiteral("smsValue"));
  for (int i = 0; i < 4; ++i) {
    const QString slot = QString::fromLatin1(kSlotNevek[i]);
    ir(slot + QStringLiteral(" MarkOn") + k, logikai(SorozatJelolok[i]));
    ir(slot + QStringLiteral(" Color"), QString::number(bgr(SorozatSzinek[i])));
  }
  ir(QStringLiteral("Stilus") + k, QString::fromLatin1(kStilusok[static_cast<int>(Stilus())]));
  ir(QStringLiteral("ColorEachPoint") + k, logikai(SzinesPontok));
  ir(QStringLiteral("Villamszures") + k, m_villamszuresSzo);
}

void TGrafikonKimutForm::resizeEvent(QResizeEvent* e) {
  TParbeszedKeret::resizeEvent(e);
  QWidget* valasztok = m_keresoPanel->itemAtPosition(0, 0)->widget();
  // The two parts go under each other when their wished widths and 40 pixels do not fit: with 620
  // and 300 the limit is 960, so a window of 950 puts the quick filter in the second row.
  const bool ketSor = width() < valasztok->sizeHint().width() + m_villamszuresPanel->sizeHint().width() + 40;
  // The panel is taken out of its cell before it is placed again; otherwise the grid would hold it
  // twice.
  m_keresoPanel->removeWidget(m_villamszuresPanel);
  m_keresoPanel->addWidget(m_villamszuresPanel, ketSor ? 1 : 0, ketSor ? 0 : 1);
}

// The series' click signals come while the release is handled: a click
// that none of them took by the time the events are done hit the
// background.
bool TGrafikonKimutForm::eventFilter(QObject* o, QEvent* e) {
  if (o == DBChart1->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    // A press starts a new click and clears the mark that SorozatMenuMegnyitas sets. The release
    // keeps the cursor's place, since the pointer may have moved by the time the timer runs.
    if (e->type() == QEvent::MouseButtonPress)
      m_sorozatKattintva = false;
    else
      QTimer::singleShot(0, this, [this, hely = QCursor::pos()] {
        if (!m_sorozatKattintva)
          NezetMenu->popup(hely);
      });
  }
  return TParbeszedKeret::eventFilter(o, e);
}

void TGrafikonKimutForm::done(int r) {
  // Closing with the button, Escape or the window frame ends here, so the choices are saved in
  // each case.
  beallitasokMentese();
  try {
    TempTablaTorles(MainConnection, QStringLiteral("tempgrafikon"));
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
  TParbeszedKeret::done(r);
}

int TGrafikonKimutForm::ElozoEvek() const { return m_elozoEvek; }

TGrafikonStilus TGrafikonKimutForm::Stilus() const {
  if (MenuStilusVonal->isChecked())
    return TGrafikonStilus::Vonal;
  if (MenuStilusTerulet->isChecked())
    return TGrafikonStilus::Terulet;
  if (MenuStilusKor->isChecked())
    return TGrafikonStilus::Kor;
  return TGrafikonStilus::Oszlop;
}

void TGrafikonKimutForm::Frissites() {
  HomokoraKurzor kurzor;
  TGrafikonKeres k;
  k.Forras = Forras;
  k.Ev = EvCombo->currentText().toInt();
  // An empty combo has the index -1, which is no value of the enumeration, so the first one is
  // taken. The combo entries have to stand in the order of the enumeration.
  k.Bontas = static_cast<TGrafikonBontas>(std::max(0, BontasCombo->currentIndex()));
  k.Mertek = static_cast<TGrafikonMertek>(std::max(0, ListaCombo->currentIndex()));
  k.ElozoEvek = ElozoEvek();
  // The rows stay in Adatok after this, and redrawing works from them until the next refresh.
  Adatok = GrafikonAdatokLekerdezes(k, *SzuresForm);
  szurtlistajelzo->setVisible(Adatok.Szurt);
  szurtlistajelzo->setToolTip(Adatok.Szurt ? QStringLiteral("Szűrőfeltételek:\r") + Adatok.SzuresLeiras.join(QLatin1Char('\n'))
                                           : QString());
  labelszureskikapcs->setVisible(Adatok.Szurt);
  rajzolas();
}

void TGrafikonKimutForm::FrissitesParancs() {
  // Writes the quick filter's choice into the filter form first. The `false` keeps it from
  // refreshing on its own, so the data is read once.
  Villamszures(false);
  Frissites();
}

void TGrafikonKimutForm::bontasValtozas() {
  // True for every breakdown but the yearly one. A yearly chart has no chosen year and nothing to
  // compare it with, so the year combo, its label and the comparison button are hidden together.
  const bool evek = BontasCombo->currentIndex() != static_cast<int>(TGrafikonBontas::Eves);
  for (QWidget* w : {static_cast<QWidget*>(EvCombo), findChild<QWidget*>(QStringLiteral("EvComboLabel")),
                     static_cast<QWidget*>(TovabbiOpciokBtn)})
    w->setVisible(evek);
  // The comparison is ended before the refresh, so that the query no longer asks for earlier
  // years.
  if (!evek && ElozoEvek() > 0)
    Osszehasonlitas(0);
  if (!m_megjelenites)
    Frissites();
}

// The menu's group ticks an item before its handler runs: the state is
// m_elozoEvek, the ticks follow it.
void TGrafikonKimutForm::Osszehasonlitas(int evek) {
  if (evek > 0 && Stilus() == TGrafikonStilus::Kor) {
    // Puts the tick back on the state still in force: with two years shown that is item 1, with
    // none item 3.
    MenuElozo[m_elozoEvek ? m_elozoEvek - 1 : 3]->setChecked(true);
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció kördiagram esetén nem elérhető!"));
    return;
  }
  MenuElozo[evek ? evek - 1 : 3]->setChecked(true);
  if (evek == 0) {
    m_elozoEvek = 0;
    // Switching off needs no query: the earlier years' slots 0 to 2 are marked inactive, the title
    // is made for the single year again, and slot 3 is drawn from the rows already there.
    for (int i = 0; i < 3; ++i)
      Adatok.Sorozatok[i].Aktiv = false;
    Adatok.GrafikonCim = GrafikonCimEvvel(Adatok.GrafikonCim, EvCombo->currentText().toInt());
    rajzolas();
    return;
  }
  // Choosing the number already shown costs no query.
  if (m_elozoEvek == evek)
    return;
  m_elozoEvek = evek;
  if (!m_megjelenites)
    FrissitesParancs();
}

void TGrafikonKimutForm::StilusValasztas(TGrafikonStilus stilus) {
  const QList<QAction*> stilusok{MenuStilusOszlop, MenuStilusVonal, MenuStilusTerulet, MenuStilusKor};
  // The tick is set first, because Stilus() reads the ticks and everything drawn below depends on
  // it.
  stilusok[static_cast<int>(stilus)]->setChecked(true);
  if (stilus == TGrafikonStilus::Kor) {
    // A pie shows slot 3 alone, and its labels are the sole sign of what a slice is, so they are
    // switched on. Ending a comparison already redraws the chart, hence the return.
    SorozatJelolok[3] = true;
    if (ElozoEvek() > 0) {
      Osszehasonlitas(0);
      return;
    }
  }
  rajzolas();
}

void TGrafikonKimutForm::JeloloFajta(bool szazalek) {
  (szazalek ? MenuSzazalek : MenuErtek)->setChecked(true);
  rajzolas();
}

void TGrafikonKimutForm::AlapertelmezettBeallitasok() {
  // The comparison is ended first, while the number of years is still known. Everything else is
  // just set, and StilusValasztas at the end draws the result.
  if (ElozoEvek() > 0)
    Osszehasonlitas(0);
  Menu3D->setChecked(true);
  for (int i = 0; i < 4; ++i) {
    SorozatJelolok[i] = true;
    SorozatSzinek[i] = Paletta()[kAlapSzinek[i]];
  }
  MenuErtek->setChecked(true);
  SzinesPontok = true;
  MenuAutomatikus->setChecked(true);
  StilusValasztas(TGrafikonStilus::Oszlop);
}

void TGrafikonKimutForm::SorozatMenuMegnyitas(int slot, const QPoint& hely) {
  // Tells the timer started in eventFilter that a series took this click, so the view menu does
  // not open over this one.
  m_sorozatKattintva = true;
  KattintottSorozat = slot;
  MenuJeloles->setText(SorozatJelolok[slot] ? QStringLiteral("Eredmény elrejtése") : QStringLiteral("Eredmény megjelenítése"));
  const bool kor = Stilus() == TGrafikonStilus::Kor;
  // In a comparison each year has one colour, so a plain colour item is enough. With one year the
  // submenu also offers the colouring of each point. A pie takes its colours from the palette and
  // gets neither.
  MenuSzinValasztas->setVisible(!kor && ElozoEvek() > 0);
  SzinMenu->menuAction()->setVisible(!kor && ElozoEvek() == 0);
  SorozatMenu->popup(hely);
}

void TGrafikonKimutForm::sorozatSzin(bool egySzin) {
  if (KattintottSorozat < 0)
    return;
  QColorDialog dialog(SorozatSzinek[KattintottSorozat], this);
  dialog.setObjectName(QStringLiteral("ColorDialog1"));
  if (ModalMutat(&dialog) != QDialog::Accepted)
    return;
  // Reached after OK alone; a cancel leaves the colour, SzinesPontok and the ticks untouched.
  SorozatSzinek[KattintottSorozat] = dialog.currentColor();
  if (egySzin) {
    SzinesPontok = false;
    MenuEgySzin->setChecked(true);
  }
  rajzolas();
}

QString TGrafikonKimutForm::jeloloSzoveg(int slot, double ertek) const {
  if (MenuSzazalek->isChecked()) {
    double osszeg = 0;
    // The share is taken within the mark's own series, not across the years: 30 in a series of 30,
    // 50 and 120 is 30 * 100 / 200 = 15 percent. A sum of zero gives 0 instead of a division by
    // zero.
    for (const TGrafikonPont& p : Adatok.Sorozatok[slot].Pontok)
      osszeg += p.Ertek;
    return GrafikonSzazalekSzoveg(osszeg == 0 ? 0 : ertek * 100 / osszeg);
  }
  QString s = GrafikonErtekSzoveg(ertek, Adatok.ErtekTizedes);
  // A pie has no axis title to name the unit, so the unit goes into the text.
  if (Stilus() == TGrafikonStilus::Kor && !Adatok.ErtekEgyseg.isEmpty())
    s += QLatin1Char(' ') + Adatok.ErtekEgyseg;
  return s;
}

// A fresh chart for every drawing: series and axes of the old one go with
// it.
void TGrafikonKimutForm::ujChart() {
  QChart* regi = m_chart;
  // The marks belong to the old chart and the placing function holds its series. Both are dropped
  // before that chart goes, so that no layout signal can reach a deleted object.
  m_jelolok.clear();
  m_jeloloHelyek = nullptr;
  m_chart = new QChart;
  m_chart->setLocalizeNumbers(true);
  m_chart->setLocale(QLocale(QLocale::Hungarian));
  m_chart->setTitleFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
  m_chart->legend()->setAlignment(Qt::AlignRight);
  m_chart->legend()->hide();
  if (regi)
    m_chart->setBackgroundBrush(regi->backgroundBrush());
  // The view lets go of the old chart when it takes the new one and does not delete it, so it is
  // deleted here, after the exchange.
  DBChart1->setChart(m_chart);
  delete regi;
  // The marks are placed in pixels, so they have to be placed again whenever the plot area moves
  // or changes size.
  connect(m_chart, &QChart::plotAreaChanged, this, [this] { jelolokElhelyezese(); });
}

// Builds the series anew from the rows read: no query.
void TGrafikonKimutForm::rajzolas() {
  ujChart();
  m_jeloloSzovegek.clear();
  // The title is put together as HTML, so each text is escaped; a partner name with < or & in it
  // would otherwise break the markup.
  QStringList cim{Adatok.GrafikonCim.toHtmlEscaped()};
  for (const QString& sor : Adatok.CimSorok)
    cim << QStringLiteral("<span style=\"font-weight:normal; font-size:9pt\">") + sor.toHtmlEscaped() + QStringLiteral("</span>");
  m_chart->setTitle(cim.join(QStringLiteral("<br>")));
  const TGrafikonStilus stilus = Stilus();
  const TGrafikonSorozat& fo = Adatok.Sorozatok[3];
  // The slots that will be drawn, in ascending order, so the chosen year comes last. More than one
  // of them means a comparison and brings in the legend.
  QList<int> aktivak;
  for (int i = 0; i < 4; ++i)
    if (Adatok.Sorozatok[i].Aktiv && (stilus != TGrafikonStilus::Kor || i == 3))
      aktivak << i;
  const bool osszehasonlitas = aktivak.size() > 1;
  m_chart->legend()->setVisible(osszehasonlitas);

  if (stilus == TGrafikonStilus::Kor) {
    korRajzolas();
    return;
  }

  auto* x = new QBarCategoryAxis;
  for (const TGrafikonPont& p : fo.Pontok)
    x->append(p.Felirat.trimmed());
  // More than 12 labels get a smaller font, so that they have a better chance to fit beside each
  // other.
  if (fo.Pontok.size() > 12) {
    QFont betu = x->labelsFont();
    betu.setPointSizeF(7.5);
    x->setLabelsFont(betu);
  }
  x->setTitleText(Adatok.AlsoTengelyCim);
  auto* y = new QValueAxis;
  y->setTitleText(Adatok.BalTengelyCim);
  double min = 0, max = 0;
  for (int slot : aktivak)
    for (const TGrafikonPont& p : Adatok.Sorozatok[slot].Pontok) {
      min = std::min(min, p.Ertek);
      max = std::max(max, p.Ertek);
    }
  // Leaves 12 percent above the highest value for its mark: 100 gives 112. Without a positive
  // value the top is 10, so the axis has a height. The bottom is 0, or lower when a value is
  // negative.
  y->setRange(min, max > 0 ? max * 1.12 : 10);
  y->applyNiceNumbers();
  y->setLabelFormat(QStringLiteral("%.") + QString::number(Adatok.ErtekTizedes) + QLatin1Char('f'));
  // Whole units step by at least one.
  const double lepes = (y->max() - y->min()) / std::max(1, y->tickCount() - 1);
  // Values without decimals would show the same label twice on half steps. A range from 0 to 2
  // with five ticks has a step of 0.5; here n becomes 2, and three ticks give 0, 1 and 2.
  if (Adatok.ErtekTizedes == 0 && lepes < 1) {
    const int n = std::max(1, int(std::ceil(y->max() - y->min())));
    y->setRange(y->min(), y->min() + n);
    y->setTickCount(n + 1);
  }
  m_chart->addAxis(x, Qt::AlignBottom);
  m_chart->addAxis(y, Qt::AlignLeft);

  // Where each mark stands: its series and its point in the axes' values.
  struct THely {
    QAbstractSeries* sorozat;
    QPointF pont;
  };
  // Shared, because the placing function kept in m_jeloloHelyek uses the list long after this
  // method has returned.
  auto helyek = std::make_shared<std::vector<THely>>();
  const auto jelolok = [&](QAbstractSeries* sorozat, int slot, double eltolas) {
    // A hidden series gets no marks, but the series itself is drawn all the same.
    if (!SorozatJelolok[slot])
      return;
    const QList<TGrafikonPont>& pontok = Adatok.Sorozatok[slot].Pontok;
    for (int i = 0; i < pontok.size(); ++i) {
      const QString szoveg = jeloloSzoveg(slot, pontok[i].Ertek);
      m_jeloloSzovegek << szoveg;
      m_jelolok << jelolo(m_chart, szoveg);
      helyek->push_back({sorozat, QPointF(i + eltolas, pontok[i].Ertek)});
    }
  };
  const auto kapcsolas = [&](QAbstractSeries* s) {
    // The order is Qt's rule: a series can be attached to an axis after both have been added to
    // the chart.
    m_chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
  };

  if (stilus == TGrafikonStilus::Oszlop && !osszehasonlitas && SzinesPontok) {
    // One set a point, so that every bar takes its palette colour.
    auto* oszlop = new QStackedBarSeries;
    oszlop->setBarWidth(0.6);
    for (int i = 0; i < fo.Pontok.size(); ++i) {
      auto* set = new QBarSet(fo.Cim);
      // Values of 5, 7 and 9 give the sets (5, 0, 0), (0, 7, 0) and (0, 0, 9). Stacked, the zeros
      // take no height, so each bar stands alone at the middle of its category.
      for (int j = 0; j < fo.Pontok.size(); ++j)
        *set << (i == j ? fo.Pontok[j].Ertek : 0.0);
      set->setColor(Paletta()[i % 16]);
      set->setBorderColor(Paletta()[i % 16]);
      oszlop->append(set);
    }
    kapcsolas(oszlop);
    connect(oszlop, &QStackedBarSeries::clicked, this, [this] { SorozatMenuMegnyitas(3, QCursor::pos()); });
    jelolok(oszlop, 3, 0);
  } else if (stilus == TGrafikonStilus::Oszlop) {
    auto* oszlop = new QBarSeries;
    const double szelesseg = 0.7;
    oszlop->setBarWidth(szelesseg);
    for (int slot : aktivak) {
      auto* set = new QBarSet(Adatok.Sorozatok[slot].Cim);
      for (const TGrafikonPont& p : Adatok.Sorozatok[slot].Pontok)
        *set << p.Ertek;
      set->setColor(SorozatSzinek[slot]);
      set->setBorderColor(SorozatSzinek[slot]);
      // The click signal hands over the set and not the slot, so the slot travels with it as a
      // property. The position among the sets would not do, since inactive years are left out.
      set->setProperty("slot", slot);
      oszlop->append(set);
    }
    kapcsolas(oszlop);
    connect(oszlop, &QBarSeries::clicked, this,
            [this](int, QBarSet* set) { SorozatMenuMegnyitas(set->property("slot").toInt(), QCursor::pos()); });
    for (int j = 0; j < aktivak.size(); ++j)
      jelolok(oszlop, aktivak[j], -szelesseg / 2 + (j + 0.5) * szelesseg / aktivak.size());
  } else {
    // A line or area from point `eleje` to point `vege` of the slot.
    const auto vonalSorozat = [&](int slot, int eleje, int vege, const QColor& szin) -> QAbstractSeries* {
      auto* vonal = new QLineSeries;
      const QList<TGrafikonPont>& pontok = Adatok.Sorozatok[slot].Pontok;
      for (int i = eleje; i <= vege; ++i)
        vonal->append(i, pontok[i].Ertek);
      if (stilus == TGrafikonStilus::Vonal) {
        vonal->setPen(QPen(szin, 3));
        connect(vonal, &QLineSeries::clicked, this, [this, slot] { SorozatMenuMegnyitas(slot, QCursor::pos()); });
        return vonal;
      }
      auto* terulet = new QAreaSeries(vonal);
      QColor c = szin;
      // In a comparison the areas overlap, so they are partly transparent and the ones behind stay
      // visible.
      c.setAlpha(osszehasonlitas ? 170 : 255);
      terulet->setBrush(c);
      terulet->setPen(QPen(Qt::gray));
      connect(terulet, &QAreaSeries::clicked, this, [this, slot] { SorozatMenuMegnyitas(slot, QCursor::pos()); });
      return terulet;
    };
    for (int slot : aktivak) {
      const int utolso = static_cast<int>(Adatok.Sorozatok[slot].Pontok.size()) - 1;
      // Colouring each point: the stretch that ends at point i in palette
      // entry i.
      const bool pontonkent = slot == 3 && !osszehasonlitas && SzinesPontok && utolso > 0;
      QAbstractSeries* sorozat = nullptr;
      // Without colouring by point the loop runs once, from point 0 to the last. For an empty
      // series that is one pass with i = -1, which gives a line without points.
      for (int i = pontonkent ? 1 : utolso; i <= utolso; ++i) {
        QAbstractSeries* szakasz = vonalSorozat(slot, pontonkent ? i - 1 : 0, i,
                                                pontonkent ? Paletta()[i % 16] : SorozatSzinek[slot]);
        szakasz->setName(Adatok.Sorozatok[slot].Cim);
        kapcsolas(szakasz);
        // The marks need one series to turn values into pixels. All stretches share the same axes,
        // so the first will do for every point.
        sorozat = sorozat ? sorozat : szakasz;
      }
      if (sorozat)
        jelolok(sorozat, slot, 0);
    }
  }
  m_jeloloHelyek = [this, helyek] {
    // Mark i belongs to place i, as both lists were filled together. The mark stands 3 pixels
    // above its point.
    for (int i = 0; i < m_jelolok.size() && i < static_cast<int>(helyek->size()); ++i)
      m_jelolok[i]->setPos(m_chart->mapToPosition((*helyek)[i].pont, (*helyek)[i].sorozat) - QPointF(0, 3));
  };
  jelolokElhelyezese();
}

// The slices by value, ascending, point n in palette entry n; the biggest
// moved out. Positions without a positive value have no slice.
void TGrafikonKimutForm::korRajzolas() {
  QList<TGrafikonPont> pontok = Adatok.Sorozatok[3].Pontok;
  // Works on a copy, so Adatok keeps the order of time for the other styles. The sort is stable,
  // and equal values stay in that order too.
  std::stable_sort(pontok.begin(), pontok.end(),
                   [](const TGrafikonPont& a, const TGrafikonPont& b) { return a.Ertek < b.Ertek; });
  auto* kor = new QPieSeries;
  kor->setPieSize(0.65);
  QPieSlice* legnagyobb = nullptr;
  for (int i = 0; i < pontok.size(); ++i) {
    const TGrafikonPont& p = pontok[i];
    if (p.Ertek <= 0)
      continue;
    const QString szoveg = p.Felirat.trimmed() + QLatin1Char(' ') + jeloloSzoveg(3, p.Ertek);
    QPieSlice* szelet = kor->append(szoveg, p.Ertek);
    // The palette index counts the skipped positions as well. They come first after the sort, so
    // with two of them the first slice has entry 2.
    szelet->setColor(Paletta()[i % 16]);
    szelet->setBorderColor(Paletta()[i % 16]);
    szelet->setLabelVisible(SorozatJelolok[3]);
    szelet->setLabelBrush(Qt::black);
    if (SorozatJelolok[3])
      m_jeloloSzovegek << szoveg;
    // The values ascend, so the last slice made is the biggest. With no slice at all the pointer
    // stays null and nothing is moved out.
    legnagyobb = szelet;
  }
  if (legnagyobb)
    legnagyobb->setExploded(true);
  m_chart->addSeries(kor);
  connect(kor, &QPieSeries::clicked, this, [this] { SorozatMenuMegnyitas(3, QCursor::pos()); });
}

void TGrafikonKimutForm::jelolokElhelyezese() {
  // Empty for a pie, whose labels are laid out by the chart itself, and while a new chart is being
  // built.
  if (m_jeloloHelyek)
    m_jeloloHelyek();
}

QStringList TGrafikonKimutForm::Jelolok() const { return m_jeloloSzovegek; }

void TGrafikonKimutForm::SzuresParancs() {
  if (ModalMutat(SzuresForm) != QDialog::Accepted)
    return;
  // The combo is brought in line with the filter before the data is read. A stale choice in it
  // would be written back over the filter by the next FrissitesParancs.
  villamszuresSzinkron();
  Frissites();
}

void TGrafikonKimutForm::SzuresKikapcsolas() {
  // Copied before the reset, which clears the currency together with everything else.
  const TSzuresCsopLista devizak = SzuresForm->DevizanemLista;
  const QString penznem = SzuresForm->Penznem;
  SzuresForm->SzuresTorlese();
  if (Forras == kForrasMegrendeles) {
    // The orders keep their one currency.
    SzuresForm->DevizanemLista = devizak;
    SzuresForm->Penznem = penznem;
    if (auto* l = SzuresForm->findChild<QListWidget*>(QStringLiteral("DevizanemCLB")))
      CsoportKijelolesBeallitas(devizak, *l);
    if (devizak.size() > 1)
      TajekoztatoUzenet(QStringLiteral("A pénznem szűrésén kívül minden szűrés kikapcsolva!"));
  }
  // The criterion has already been cleared with the filter. The flag keeps the combo's handler
  // quiet, so the refresh below is the one query.
  m_szinkron = true;
  DBVillamszures->setCurrentIndex(0);
  m_szinkron = false;
  Frissites();
}

QString TGrafikonKimutForm::VillamszuresSzo() const { return m_villamszuresSzo; }

void TGrafikonKimutForm::VillamszuresTipus(const QString& szo) {
  // This has to come before the kind changes: going to index 0 makes the handler clear the
  // criterion of the old kind. After the change it would clear the new one, and the old one would
  // go on filtering.
  if (DBVillamszures->currentData().toInt() != 0)
    DBVillamszures->setCurrentIndex(0);
  const TVillamszures v = villamszures(*SzuresForm, szo);
  m_villamszuresSzo = v.Szo;
  for (QAction* a : VillamszuresMenu->actions())
    if (a->data().toString() == v.Szo)
      a->setChecked(true);
  QString felirat = v.Felirat;
  // The menu caption becomes a label: "Raktár szerint" turns into "Raktár:". A group caption may
  // bring an & for its access key, which is removed as well.
  felirat.remove(QStringLiteral(" szerint")).remove(QLatin1Char('&'));
  LabelVillamszures->setText(felirat + QLatin1Char(':'));
  villamszuresLista();
}

void TGrafikonKimutForm::villamszuresLista() {
  const TVillamszures v = villamszures(*SzuresForm, m_villamszuresSzo);
  // The old value is kept and put back, because villamszuresSzinkron calls this with the flag
  // already set and still needs it afterwards.
  const bool szinkron = m_szinkron;
  m_szinkron = true;
  DBVillamszures->clear();
  // The value 0 stands for no choice; the rest of the quick filter tests for it.
  DBVillamszures->addItem(QStringLiteral("<Nincs megadva>"), 0);
  Lekerdezes q(MainConnection);
  q.Open(v.SQL);
  for (; !q.Eof(); q.Next())
    DBVillamszures->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
  m_szinkron = szinkron;
}

void TGrafikonKimutForm::Villamszures(bool frissites) {
  const TVillamszures v = villamszures(*SzuresForm, m_villamszuresSzo);
  const int ertek = DBVillamszures->currentData().toInt();
  if (v.Mezo) {
    // A choice sets mode, text and id together. villamszuresSzinkron recognises it later by the
    // same mode 3 and an id above 0, so the two places have to change together.
    v.Mezo->Mod->setCurrentIndex(ertek != 0 ? 3 : 0);
    v.Mezo->Szoveg->setText(ertek != 0 ? DBVillamszures->currentText() : QString());
    v.Mezo->TorzsID = ertek;
  } else {
    // A check list may still be empty when its page has not been loaded; without its entries there
    // would be nothing to tick.
    if (v.Lista->isEmpty())
      SzuresForm->ListaFeltoltes(*v.Lista);
    // Ticks the chosen entry and takes the tick off the others; with no choice all ticks go.
    for (TSzuresCsopRecord& r : *v.Lista)
      r.Kijelolve = ertek > 0 && r.Ertek == QString::number(ertek);
  }
  if (frissites)
    Frissites();
}

// The lookup follows the filter's criterion of the quick filter's kind.
void TGrafikonKimutForm::villamszuresSzinkron() {
  const TVillamszures v = villamszures(*SzuresForm, m_villamszuresSzo);
  int ertek = 0;
  if (v.Mezo) {
    if (v.Mezo->Mod->currentIndex() == 3 && v.Mezo->TorzsID > 0)
      ertek = v.Mezo->TorzsID;
  } else {
    int db = 0;
    for (const TSzuresCsopRecord& r : std::as_const(*v.Lista))
      if (r.Kijelolve) {
        ++db;
        ertek = r.Ertek.toInt();
      }
    // The combo can show a single entry. No tick, or two or more, is shown as no choice, while the
    // filter itself keeps its ticks.
    if (db != 1)
      ertek = 0;
  }
  m_szinkron = true;
  int index = DBVillamszures->findData(ertek);
  // The record may be newer than the combo's contents, so the list is read again once. If it is
  // still not found, the max below selects the empty entry.
  if (index < 0) {
    villamszuresLista();
    index = DBVillamszures->findData(ertek);
  }
  DBVillamszures->setCurrentIndex(std::max(index, 0));
  m_szinkron = false;
}

QString TGrafikonKimutForm::GetGrafikonDocumentName() const {
  const QString elotag = Forras == kForrasSzamla         ? QStringLiteral("Eladások - ")
                         : Forras == kForrasBejovoszamla ? QStringLiteral("Bejövő számlák - ")
                                                         : QStringLiteral("Megrendelések - ");
  return elotag + FajlnevTisztitas(Adatok.GrafikonCim);
}

QImage TGrafikonKimutForm::GrafikonKep(bool feherHatter) const {
  // The brush of the living chart is changed for the picture and put back before returning, so a
  // print on white leaves the window as it was.
  const QBrush hatter = m_chart->backgroundBrush();
  if (feherHatter)
    m_chart->setBackgroundBrush(Qt::white);
  QImage kep(DBChart1->size(), QImage::Format_RGB32);
  kep.fill(Qt::white);
  {
    // The block ends the painter before the image is handed on; a painter still open on it would
    // be in the way.
    QPainter festo(&kep);
    festo.setRenderHint(QPainter::Antialiasing);
    DBChart1->render(&festo);
  }
  m_chart->setBackgroundBrush(hatter);
  return kep;
}

bool TGrafikonKimutForm::KepIras(const QString& fajl) const {
  // QSaveFile writes beside the target and replaces it at commit, so an early return leaves an
  // existing file as it was.
  QSaveFile f(fajl);
  if (!f.open(QIODevice::WriteOnly))
    return false;
  const QString kiterjesztes = QFileInfo(fajl).suffix().toLower();
  if (kiterjesztes == QLatin1String("svg")) {
    QSvgGenerator rajz;
    rajz.setOutputDevice(&f);
    rajz.setSize(DBChart1->size());
    rajz.setViewBox(QRect(QPoint(0, 0), DBChart1->size()));
    rajz.setTitle(Adatok.GrafikonCim);
    QPainter festo(&rajz);
    festo.fillRect(QRect(QPoint(0, 0), DBChart1->size()), Qt::white);
    DBChart1->render(&festo);
    // The SVG is complete when the painter has ended, so it is ended here by hand, before the
    // commit.
    if (!festo.end())
      return false;
  } else if (!GrafikonKep(false).save(&f, kiterjesztes == QLatin1String("png") ? "PNG" : "BMP")) {
    return false;
  }
  return f.commit();
}

void TGrafikonKimutForm::KepMentes() {
  const QString mappa = ExportMappa(olvas(QStringLiteral("Grafikon path"), QString()));
  const QString fajl =
      Felulet().fajlMentes(this, QStringLiteral("Fájlnév megadása"),
                           QDir::cleanPath(mappa + QLatin1Char('/') + GetGrafikonDocumentName() + QStringLiteral(".bmp")),
                           QStringLiteral("Bitmap kép fájlok (*.bmp);;PNG kép fájlok (*.png);;SVG rajz fájlok (*.svg)"));
  if (fajl.isEmpty())
    return;
  // The folder is remembered as soon as a name has been chosen, even if writing the file fails
  // after that.
  ir(QStringLiteral("Grafikon path"), FajlKonyvtar(fajl));
  if (KepIras(fajl))
    TajekoztatoUzenet(QStringLiteral("A kép mentése sikeresen befejeződött!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("A kép mentése nem sikerült!"));
}

void TGrafikonKimutForm::Masolas() { QApplication::clipboard()->setImage(GrafikonKep(false)); }

void TGrafikonKimutForm::Nyomtatas() {
  TGrafikonKimutNyomtForm nyomtatas(this);
  ModalMutat(&nyomtatas);
}

void GrafikonMegnyitas(const QString& forras) {
  // The filter is declared before the window that points to it, so it is destroyed after it.
  TGrafikonSzuresForm szuro(forras);
  szuro.DatumCombo->setCurrentIndex(
      RegistryOlvas(true, kSzakasz, QStringLiteral("Datum mezo ") + forras, QStringLiteral("KELT")) == QLatin1String("KELT") ? 0 : 1);
  // The reset comes before the currency: in the other order it would wipe the one currency that an
  // order chart has to start with.
  szuro.SzuresTorlese();
  if (forras == kForrasMegrendeles)
    szuro.AlapPenznemreSzures();
  TGrafikonKimutForm ablak(forras, &szuro);
  ModalMutat(&ablak);
}

void GrafikonTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  const std::pair<const char*, const QString*> parancsok[] = {
      {"Eladsokalapjn1", &kForrasSzamla}, {"M1", &kForrasMegrendeles}, {"Bejvszmlkalapjn3", &kForrasBejovoszamla}};
  // The source is copied into each command, which runs long after this loop. The table is local to
  // the function, so a reference to its entry would be left hanging.
  for (const auto& [parancs, forras] : parancsok)
    parancsBeallitas(QString::fromLatin1(parancs), [f = *forras] { GrafikonMegnyitas(f); });
}
