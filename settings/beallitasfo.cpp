/*
 * Runs the settings window as one dialog that shows a single page at a time: a menu of categories,
 * or one of the settings pages reached from it. The pages are created in the constructor and
 * listed in m_lapok, and PanelMegjelenit switches between them, keeping the current one in
 * m_aktualis, on which the bottom buttons, help and closing depend. Opening goes through
 * lapMegnyitas, which checks the right, shows the page, loads its values and sets the focus.
 * Saving is left to the page itself, and a successful save or a cancel leads back to the menu.
 * Captions are also used to connect document pages with their buttons and menu items.
 */
#include "settings/beallitasfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/keptar.h"
#include "settings/altalanoslap.h"
#include "settings/beallitasblokk.h"
#include "settings/beallitashivasok.h"
#include "settings/beallitaslap.h"
#include "settings/bizonylatlapok.h"
#include "settings/cimadatoklap.h"
#include "settings/kezeleslap.h"
#include "settings/nyomtatolap.h"
#include "settings/szamlazaslap.h"
#include "settings/szinminta.h"
#include "taxauthority/adoszamellenorzes.h"

namespace {

// Serves as the window title and also as the section under which the table font size is stored, so
// rewording the title would lose that setting.
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSzinek = QStringLiteral("Színek");
const QString kMenuSugo = QStringLiteral("beallitasok.htm");

// The categories of the menu page: button, caption, picture; a category
// without a handler is not built yet.
struct TKategoria {
  const char* gomb;
  const char* felirat;
  const char* kep;
  // Null leaves the button disabled with a hint when it is created; bizonylatLapokBekotese can
  // still enable it if a document page has the same caption.
  void (TBeallitasFoForm::*megnyitas)();
};

// The delivery-note entry has no handler here because its page is connected later by caption.
const TKategoria kFoBeallitasok[] = {
    {"CegesBeallBtn", "Céges címadatok", "cegadatok", &TBeallitasFoForm::CegesBeallBtnClick},
    {"AltBeallBtn", "Általános beállítások", "altalanos", &TBeallitasFoForm::AltBeallBtnClick},
    {"SzamlazasBeallBtn", "Számlázási beállítások", "szamlazas", &TBeallitasFoForm::SzamlazasBeallBtnClick},
    {"SzallitolevelBeallBtn", "Szállítólevél beállításai", "szallitolevel", nullptr},
    {"BevetelezesBeallBtn", "Bevételezés beállításai", "bevetelezes", nullptr},
};

const TKategoria kGepBeallitasok[] = {
    {"KezelesBeallBtn", "Kezelési beállítások", "kezeles", &TBeallitasFoForm::KezelesBeallBtnClick},
    {"NyomtBeallBtn", "Nyomtató beállítások", "Nyomtatas", &TBeallitasFoForm::NyomtBeallBtnClick},
    {"SzinBeallBtn", "Színek testre szabása", "szinek", &TBeallitasFoForm::SzinBeallBtnClick},
};

// These texts are compared with page captions, so they must match them to the letter. Entries
// without a matching page stay disabled.
const char* const kEgyebMenu[] = {
    "Árajánlat beállításai",        "Díjbekérő beállításai",          "Garancialevél beállításai",
    "Gyártás beállításai",          "Megrendelés beállításai",        "Munkalap beállításai",
    "Nyugtás eladás beállításai",   "Raktárközi átadás beállításai",  "Teljesítési igazolás beállításai",
};
// Must equal the entry in kEgyebMenu, because m_atadasMenu is found by this text and showEvent
// relies on it having been set.
const QString kAtadasMenu = QStringLiteral("Raktárközi átadás beállításai");

struct TSzinKulcs {
  const char* felirat;
  // Both the stored key of the colour and the object name of its sample.
  const char* nev;
  // Pointer to the colour's member in TSzinek, which lets one loop read the default and the value
  // in force for each row of the table.
  int TSzinek::*mezo;
};

// The order is the order on the page: seven rows on the left, seven on the right. A fifteenth
// entry would get 14 % 7 = 0 and land on top of the eighth, so a longer table needs a new layout
// rule.
const TSzinKulcs kSzinKulcsok[] = {
    {"Nyomtatott számla:", "Számla normál", &TSzinek::SzinSzamlaNormal},
    {"Figyelmeztetések:", "Számla nincs nyomtatva", &TSzinek::SzinSzamlaNincsNyomtatva},
    {"Érvénytelenítő számla:", "Számla storno", &TSzinek::SzinSzamlaStorno},
    {"Módosító számla:", "Számla helyesbítő", &TSzinek::SzinSzamlaHelyesbito},
    {"Kintlévőség:", "Számla kintlévőség", &TSzinek::SzinSzamlaKintlevoseg},
    {"Lejárt kintlévőség:", "Számla lejárt kintlévőség", &TSzinek::SzinSzamlaLejartKintlevoseg},
    {"Késedelmesen kiegyenlített:", "Számla késedelmes fizető", &TSzinek::SzinSzamlaKesedelmesFizeto},
    {"Rejtett (inaktív) tétel:", "GridTörölt", &TSzinek::SzinGridTorolt},
    {"Státusz új:", "Státusz új", &TSzinek::SzinStatuszUj},
    {"Státusz sikeres:", "Státusz sikeres", &TSzinek::SzinStatuszSikeres},
    {"Státusz sikertelen:", "Státusz sikertelen", &TSzinek::SzinStatuszSikertelen},
    {"Házipénztár figyelmeztetés:", "Házipénztár figyelmeztetés", &TSzinek::SzinHazipenztarFigyelmeztetes},
    {"Lezárt időszak/tétel:", "Házipénztár zárás", &TSzinek::SzinHazipenztarZaras},
    {"Aktuális sor kijelölése:", "Aktuális sor", &TSzinek::SzinAktualisSor},
};

// The fixed size keeps the grid even whatever the length of the caption.
QToolButton* kategoriaGomb(const TKategoria& k, TBeallitasFoForm* ablak, QWidget* szulo) {
  auto* b = new QToolButton(szulo);
  b->setObjectName(QString::fromLatin1(k.gomb));
  b->setText(QString::fromUtf8(k.felirat));
  b->setIcon(TKepTarForm::Ikon(QString::fromLatin1(k.kep)));
  b->setIconSize(QSize(32, 32));
  b->setFixedSize(178, 70);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  if (k.megnyitas)
    QObject::connect(b, &QToolButton::clicked, ablak, k.megnyitas);
  else
    Hamarosan(b);
  return b;
}

// name() gives the colour as #rrggbb, the form style sheets accept; the stored integer cannot be
// put into them directly.
QString css(int bgr) { return WinSzin(bgr).name(); }

}  // namespace

// The order matters: lapokLetrehozasa lists FoPanel and connects pages to items of EgyebMenu, so
// both must exist first. The bottom bar is added last to sit below the pages.
TBeallitasFoForm::TBeallitasFoForm(QWidget* szulo) : QDialog(szulo) {
  setObjectName(QStringLiteral("BeallitasFoForm"));
  setWindowTitle(kBeallitasok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Ties the window to the size its visible page asks for, so it grows or shrinks with each page
  // and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(fejlecLetrehozas());
  foPanelLetrehozas();
  layout->addWidget(FoPanel);
  egyebMenuLetrehozas();
  lapokLetrehozasa(layout);
  layout->addWidget(alsoSavLetrehozas());
}

QFrame* TBeallitasFoForm::fejlecLetrehozas() {
  m_fejlec = new QFrame(this);
  // The name is used by the style-sheet selector in SzinekBeallitasa; the same holds for AlsoPanel
  // and FigyelemShape.
  m_fejlec->setObjectName(QStringLiteral("FejlecPanel"));
  auto* sor = new QHBoxLayout(m_fejlec);
  Image1 = new QLabel(m_fejlec);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(32, 32);
  Image1->setScaledContents(true);
  AblakFejFelirat = new QLabel(m_fejlec);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  QFont f = AblakFejFelirat->font();
  f.setPointSize(14);
  f.setBold(true);
  AblakFejFelirat->setFont(f);
  sor->addWidget(Image1);
  sor->addWidget(AblakFejFelirat, 1);
  // Holds the header and the thin stripe below it as one widget for the main layout. Adding
  // m_fejlec to its layout also makes keret its parent.
  auto* keret = new QFrame(this);
  auto* oszlop = new QVBoxLayout(keret);
  oszlop->setContentsMargins(0, 0, 0, 0);
  oszlop->setSpacing(0);
  oszlop->addWidget(m_fejlec);
  m_fejlecCsik = new QFrame(keret);
  m_fejlecCsik->setObjectName(QStringLiteral("FejlecCsik"));
  m_fejlecCsik->setFixedHeight(4);
  oszlop->addWidget(m_fejlecCsik);
  return keret;
}

void TBeallitasFoForm::foPanelLetrehozas() {
  FoPanel = new QFrame(this);
  FoPanel->setObjectName(QStringLiteral("FoPanel"));
  auto* layout = new QVBoxLayout(FoPanel);
  auto* cim = new QLabel(QStringLiteral("Válasszon kategóriát!"), FoPanel);
  QFont f = cim->font();
  f.setPointSize(12);
  f.setBold(true);
  cim->setFont(f);
  layout->addWidget(cim);

  auto* fo = new QGroupBox(QStringLiteral("Fő beállítási lehetőségek"), FoPanel);
  auto* foRacs = new QGridLayout(fo);
  int i = 0;
  for (const TKategoria& k : kFoBeallitasok) {
    // Three buttons to a row: the five categories fill (0,0) to (1,1), and the "Egyéb" button
    // after the loop takes i = 5, which is (1,2).
    foRacs->addWidget(kategoriaGomb(k, this, fo), i / 3, i % 3);
    ++i;
  }
  // Has no page of its own, so it is built with a null handler; the disabling that comes with it
  // is undone just below and the click opens the pop-up menu instead.
  const TKategoria egyebKategoria{"EgyebBeallBtn", "Egyéb beállítások", "BigBeallitasok", nullptr};
  QToolButton* egyeb = kategoriaGomb(egyebKategoria, this, fo);
  egyeb->setEnabled(true);
  egyeb->setToolTip(QString());
  connect(egyeb, &QToolButton::clicked, this, [this, egyeb] { MenuGombnal(EgyebMenu, egyeb); });
  foRacs->addWidget(egyeb, i / 3, i % 3);
  layout->addWidget(fo);

  auto* gep = new QGroupBox(QStringLiteral("Gépre vonatkozó (egyéni) beállítások"), FoPanel);
  auto* gepSor = new QHBoxLayout(gep);
  for (const TKategoria& k : kGepBeallitasok)
    gepSor->addWidget(kategoriaGomb(k, this, gep));
  layout->addWidget(gep);

  m_figyelem = new QFrame(FoPanel);
  m_figyelem->setObjectName(QStringLiteral("FigyelemShape"));
  auto* figyelemSor = new QHBoxLayout(m_figyelem);
  figyelemSor->addWidget(
      new QLabel(QStringLiteral("A beállítások érvénybe lépéséhez nincs szükség a program újraindítására!"), m_figyelem));
  layout->addWidget(m_figyelem);
}

void TBeallitasFoForm::egyebMenuLetrehozas() {
  EgyebMenu = new QMenu(this);
  EgyebMenu->setObjectName(QStringLiteral("EgyebMenu"));
  EgyebMenu->setToolTipsVisible(true);
  QAction* cim = EgyebMenu->addAction(QStringLiteral("Kattintson a kívánt beállításra:"));
  QFont f = cim->font();
  f.setBold(true);
  cim->setFont(f);
  // Items start disabled with a hint and are switched on by egyebMenuPont once a page for them is
  // known.
  for (const char* felirat : kEgyebMenu) {
    QAction* a = EgyebMenu->addAction(QString::fromUtf8(felirat));
    a->setEnabled(false);
    a->setToolTip(QStringLiteral("Hamarosan"));
    if (a->text() == kAtadasMenu)
      m_atadasMenu = a;
  }
  EgyebMenu->addSeparator();
  QAction* penztar = EgyebMenu->addAction(QStringLiteral("Házipénztár beállítások"));
  penztar->setEnabled(false);
  penztar->setToolTip(QStringLiteral("Hamarosan"));
  // These two pages belong to the window itself and are connected here; the document pages follow
  // in bizonylatLapokBekotese.
  egyebMenuPont(QStringLiteral("Nyugtás eladás beállításai"), [this] { Blokkbelltsok1Click(); });
  egyebMenuPont(QStringLiteral("Házipénztár beállítások"), [this] { Hzipnztrbelltsok1Click(); });
}

// Finds the item by its full text and enables it. A text with no item is passed over silently,
// which lets bizonylatLapokBekotese call this for pages that have a button instead. Calling it
// twice for one caption would connect the item twice.
void TBeallitasFoForm::egyebMenuPont(const QString& felirat, const std::function<void()>& megnyitas) {
  for (QAction* a : EgyebMenu->actions())
    if (a->text() == felirat) {
      a->setEnabled(true);
      a->setToolTip(QString());
      connect(a, &QAction::triggered, this, megnyitas);
    }
}

QFrame* TBeallitasFoForm::alsoSavLetrehozas() {
  m_alsoSav = new QFrame(this);
  m_alsoSav->setObjectName(QStringLiteral("AlsoPanel"));
  auto* sor = new QHBoxLayout(m_alsoSav);
  HelpBtn = new QPushButton(QStringLiteral("Segítség [F1]"), m_alsoSav);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  HelpBtn->setFlat(true);
  HelpBtn->setAutoDefault(false);
  connect(HelpBtn, &QPushButton::clicked, this, &TBeallitasFoForm::HelpBtnClick);
  sor->addWidget(HelpBtn);
  sor->addStretch(1);

  // Stacks a button over its shortcut hint and returns the hint, so that callers can hide or
  // reword it together with the button.
  const auto gombOszlop = [this, sor](QPushButton* gomb, const QString& tipp) {
    auto* oszlop = new QVBoxLayout;
    oszlop->setSpacing(0);
    gomb->setAutoDefault(false);
    oszlop->addWidget(gomb);
    auto* cimke = new QLabel(tipp, m_alsoSav);
    cimke->setAlignment(Qt::AlignHCenter);
    oszlop->addWidget(cimke);
    sor->addLayout(oszlop);
    return cimke;
  };
  AlsoButton1 = new QPushButton(QStringLiteral("&NAV bekötés"), m_alsoSav);
  AlsoButton1->setObjectName(QStringLiteral("AlsoButton1"));
  AlsoButton1->setIcon(TKepTarForm::Ikon(QStringLiteral("NavBekotes")));
  connect(AlsoButton1, &QPushButton::clicked, this, &TBeallitasFoForm::AlsoButton1Click);
  m_alsoGombCimke = gombOszlop(AlsoButton1, QStringLiteral("[ Alt+N ]"));
  OkBtn = new QPushButton(QStringLiteral("&Mentés"), m_alsoSav);
  OkBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Rendben")));
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  m_f10 = gombOszlop(OkBtn, QStringLiteral("[ F10 ]"));
  MegseBtn = new QPushButton(QStringLiteral("Bezárás"), m_alsoSav);
  MegseBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Megse")));
  MegseBtn->setObjectName(QStringLiteral("MegseBtn"));
  gombOszlop(MegseBtn, QStringLiteral("[ Esc ]"));

  // F10 and the save button both go through this action, so disabling it on the menu page is
  // enough to stop both.
  RendbenAct = new QAction(this);
  RendbenAct->setObjectName(QStringLiteral("RendbenAct"));
  RendbenAct->setShortcut(Qt::Key_F10);
  RendbenAct->setShortcutContext(Qt::WindowShortcut);
  addAction(RendbenAct);
  connect(RendbenAct, &QAction::triggered, this, &TBeallitasFoForm::RendbenActExecute);
  connect(OkBtn, &QPushButton::clicked, RendbenAct, &QAction::trigger);
  connect(MegseBtn, &QPushButton::clicked, this, &TBeallitasFoForm::MegseBtnClick);
  auto* sugo = new QAction(this);
  sugo->setShortcut(Qt::Key_F1);
  addAction(sugo);
  connect(sugo, &QAction::triggered, this, &TBeallitasFoForm::HelpBtnClick);
  return m_alsoSav;
}

// A page must be in m_lapok to be placed in the layout and to be hidden when another page is
// shown.
void TBeallitasFoForm::lapokLetrehozasa(QLayout* layout) {
  szinPanelLetrehozas();
  CimadatokPanel = new TCimadatokLap(this);
  SzamlazasPanel = new TSzamlazasLap(this);
  AltBeallPanel = new TAltalanosLap(this);
  KezelesPanel = new TKezelesLap(this);
  NyomtPanel = new TNyomtatoLap(this);
  BlokkBeallPanel = new TBlokkLap(this);
  HazipenztarPanel = new THazipenztarLap(this);
  m_lapok = {FoPanel, CimadatokPanel, AltBeallPanel, SzamlazasPanel, KezelesPanel, SzinPanel,
             NyomtPanel, BlokkBeallPanel, HazipenztarPanel};
  // Runs before the loop below, because it appends the document pages to m_lapok and they have to
  // be placed as well.
  bizonylatLapokBekotese();
  for (QWidget* lap : m_lapok)
    layout->addWidget(lap);
}

// The document pages open from the menu button or pop-up item of their
// caption.
void TBeallitasFoForm::bizonylatLapokBekotese() {
  for (const TLapMegnyito& m : BizonylatLapok(this)) {
    m_lapok.push_back(m.lap);
    // m is copied, since the closure outlives the list that the loop runs over.
    const auto megnyitas = [this, m] { lapMegnyitas(m.lap, m.kep, m.felirat); };
    // The caption is looked for among the buttons first and then in the pop-up menu:
    // "Szállítólevél beállításai" is a button, "Munkalap beállításai" a menu item.
    for (QToolButton* b : FoPanel->findChildren<QToolButton*>())
      if (b->text() == m.felirat) {
        b->setEnabled(true);
        b->setToolTip(QString());
        connect(b, &QToolButton::clicked, this, megnyitas);
      }
    egyebMenuPont(m.felirat, megnyitas);
  }
}

void TBeallitasFoForm::szinPanelLetrehozas() {
  SzinPanel = new TBeallitasLap(QStringLiteral("SzinPanel"), QStringLiteral("BEALLIT_SZINEK"),
                                QStringLiteral("beallitasok_szinek.htm"), this);
  auto* racs = new QGridLayout(SzinPanel);
  int sor = 0;
  for (const TSzinKulcs& k : kSzinKulcsok) {
    auto* minta = new TSzinMinta(SzinPanel);
    minta->setObjectName(QString::fromUtf8(k.nev));
    // The label goes into column 0 or 2 and the sample next to it: entry 9, for example, gets row
    // 9 % 7 = 2 and column 2.
    const int oszlop = sor < 7 ? 0 : 2;
    racs->addWidget(new QLabel(QString::fromUtf8(k.felirat), SzinPanel), sor % 7, oszlop);
    racs->addWidget(minta, sor % 7, oszlop + 1);
    const auto mezo = k.mezo;
    // The default comes from a freshly constructed TSzinek, so it is kept in one place. The last
    // closure gives the colour now in force, which can differ from both the default and the
    // sample.
    SzinPanel->Kulcsok.push_back({TBeallitasTarolo::Felhasznalo, kSzinek, QString::fromUtf8(k.nev),
                                  QString::number(TSzinek{}.*mezo),
                                  [minta](const QString& v) { minta->SzinBeallitas(v.toInt()); },
                                  [minta] { return QString::number(minta->Szin()); },
                                  [mezo] { return QString::number(Szinek().*mezo); }});
    ++sor;
  }
  TablazatBetumeretEdit = new QLineEdit(SzinPanel);
  TablazatBetumeretEdit->setObjectName(QStringLiteral("TablazatBetumeretEdit"));
  TablazatBetumeretEdit->setFixedWidth(30);
  SzamMezo(TablazatBetumeretEdit, 2);
  // Row 7 is the first one below the colour rows 0 to 6.
  racs->addWidget(new QLabel(QStringLiteral("Táblázat betűmérete:"), SzinPanel), 7, 0);
  auto* meretSor = new QHBoxLayout;
  meretSor->addWidget(TablazatBetumeretEdit);
  meretSor->addWidget(new QLabel(QStringLiteral("(állítható 7-14-ig, javasolt méret: 8)"), SzinPanel), 1);
  racs->addLayout(meretSor, 7, 1, 1, 3);
  SzinPanel->Szam(TBeallitasTarolo::Felhasznalo, kBeallitasok, QStringLiteral("Táblázat betűméret"),
                  QStringLiteral("8"), TablazatBetumeretEdit);
  // back() is the key just added by Szam, so nothing may be added between the two statements.
  SzinPanel->Kulcsok.back().ErvenyesErtek = [] { return QString::number(Foablak().TablazatBetumeret); };
  // findChild returns the first sample created, which is the one for the first entry of
  // kSzinKulcsok.
  SzinPanel->ElsoMezo = SzinPanel->findChild<TSzinMinta*>();
  SzinPanel->Ellenorzes = [this] {
    const int meret = SzamMezoErtek(TablazatBetumeretEdit).toInt();
    // Both limits count as valid, the same range the hint beside the field gives.
    if (meret >= 7 && meret <= 14)
      return true;
    return Elutasitas(QStringLiteral("A táblázat betűméretének 7 és 14 között kell lennie!"), TablazatBetumeretEdit);
  };
  // Puts the new values to use in the running program: the font size and the colours are updated
  // first, so the refresh hook already works with them.
  SzinPanel->Utomunka = [this] {
    Foablak().TablazatBetumeret = TablazatBetumeretEdit->text().toInt();
    SzinekBetoltese();
    if (const auto& frissites = FoablakFrissitok().SzinekBeallitasa)
      frissites();
  };
}

void TBeallitasFoForm::showEvent(QShowEvent* e) {
  SzinekBeallitasa();
  // Save is the default button only when Enter does not step between fields; otherwise Enter would
  // save instead of moving on.
  OkBtn->setDefault(!Foablak().EnterNavigacio);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  m_atadasMenu->setVisible(TobbRaktarVan(true));
  // Each showing starts from the menu, whichever page was open before.
  PanelMegjelenit(FoPanel);
  QDialog::showEvent(e);
  FormKozepre(this);
  // Comes after the centring so that a remembered position can override it.
  FormPozicioVisszaallitas(this);
  if (auto* ceges = findChild<QToolButton*>(QStringLiteral("CegesBeallBtn")); ceges && ceges->isEnabled())
    ceges->setFocus();
}

void TBeallitasFoForm::PanelMegjelenit(QWidget* lap) {
  // Taken before the switch, because the window changes size with the page and is later placed
  // around this old centre.
  const QPoint kozep = FormKozeppontja(this);
  for (QWidget* p : m_lapok)
    p->setVisible(p == lap);
  // Set before alsoGombBeallitas, which decides by it what the extra button is.
  m_aktualis = lap;
  const bool menu = lap == FoPanel;
  MegseBtn->setText(menu ? QStringLiteral("Bezárás") : QStringLiteral("Mégse"));
  // Only the menu sets its header here; for the other pages lapMegnyitas does it after this call.
  if (menu)
    AblakFejFrissites(QStringLiteral("beallitasok"), kBeallitasok);
  OkBtn->setVisible(!menu);
  m_f10->setVisible(!menu);
  // Hiding the button would not stop F10, so the action is disabled too.
  RendbenAct->setEnabled(!menu);
  alsoGombBeallitas();
  // Forces the new size to be worked out now; otherwise the centring below would use the size of
  // the previous page.
  layout()->activate();
  if (isVisible())
    FormKozepreHelyezes(this, kozep);
}

void TBeallitasFoForm::AblakFejFrissites(const QString& kep, const QString& felirat) {
  Image1->setPixmap(TKepTarForm::Kep(kep));
  AblakFejFelirat->setText(QString(felirat).remove(QLatin1Char('&')));
}

// Without the right, the page now shown stays as it is. Loading runs on each opening, and this
// matters because MegseBtnClick resets no fields. The focus comes last, since a hidden field could
// not take it.
void TBeallitasFoForm::lapMegnyitas(TBeallitasLap* lap, const QString& kep, const QString& felirat) {
  if (!lap->JogEllenorzes())
    return;
  PanelMegjelenit(lap);
  AblakFejFrissites(kep, felirat);
  lap->Betoltes();
  if (lap->ElsoMezo)
    lap->ElsoMezo->setFocus();
}

// The picture and the caption repeat the category's row in the table, here and in the handlers
// that follow, so the header matches the button that was pressed.
void TBeallitasFoForm::SzinBeallBtnClick() {
  lapMegnyitas(SzinPanel, QStringLiteral("szinek"), QStringLiteral("Színek testre szabása"));
}

void TBeallitasFoForm::CegesBeallBtnClick() {
  lapMegnyitas(CimadatokPanel, QStringLiteral("cegadatok"), QStringLiteral("Céges címadatok"));
}

void TBeallitasFoForm::SzamlazasBeallBtnClick() {
  lapMegnyitas(SzamlazasPanel, QStringLiteral("szamlazas"), QStringLiteral("Számlázási beállítások"));
}

void TBeallitasFoForm::AltBeallBtnClick() {
  lapMegnyitas(AltBeallPanel, QStringLiteral("altalanos"), QStringLiteral("Általános beállítások"));
}

void TBeallitasFoForm::KezelesBeallBtnClick() {
  lapMegnyitas(KezelesPanel, QStringLiteral("kezeles"), QStringLiteral("Kezelési beállítások"));
}

void TBeallitasFoForm::NyomtBeallBtnClick() {
  lapMegnyitas(NyomtPanel, QStringLiteral("Nyomtatas"), QStringLiteral("Nyomtató beállítások"));
}

void TBeallitasFoForm::Blokkbelltsok1Click() {
  lapMegnyitas(BlokkBeallPanel, QStringLiteral("Ertekesites"), QStringLiteral("Nyugtás eladás beállításai"));
}

void TBeallitasFoForm::Hzipnztrbelltsok1Click() {
  lapMegnyitas(HazipenztarPanel, QStringLiteral("safe"), QStringLiteral("Házipénztár beállítások"));
}

// The extra bottom button shows on the company and the receipt-sale page;
// until the window it opens is installed it is disabled with the hint.
void TBeallitasFoForm::alsoGombBeallitas() {
  const bool ceges = m_aktualis == CimadatokPanel;
  const bool blokk = m_aktualis == BlokkBeallPanel;
  AlsoButton1->setVisible(ceges || blokk);
  m_alsoGombCimke->setVisible(ceges || blokk);
  // The letter after & sets the Alt shortcut, so the hint label has to change along with the
  // caption.
  AlsoButton1->setText(blokk ? QStringLiteral("&Pénztárgép") : QStringLiteral("&NAV bekötés"));
  AlsoButton1->setIcon(TKepTarForm::Ikon(blokk ? QStringLiteral("Ertekesites") : QStringLiteral("NavBekotes")));
  m_alsoGombCimke->setText(blokk ? QStringLiteral("[ Alt+P ]") : QStringLiteral("[ Alt+N ]"));
  // Each page depends on a different hook, and the state is worked out anew at each page change,
  // so a hook installed later is picked up.
  const bool van = blokk ? bool(BeallitasHivasok().PenztargepBeallForm) : bool(FoablakAblakok().NavBekotesForm);
  AlsoButton1->setEnabled(van);
  AlsoButton1->setToolTip(van ? QString() : QStringLiteral("Hamarosan"));
}

void TBeallitasFoForm::AlsoButton1Click() {
  // One button serves two pages, so the click is sent on by the page now shown.
  if (m_aktualis == BlokkBeallPanel)
    BlokkBeallPanel->PenztargepBtnClick();
  else
    NavBekotesBtnClick();
}

void TBeallitasFoForm::NavBekotesBtnClick() {
  const auto& keszito = FoablakAblakok().NavBekotesForm;
  // A missing hook ends this before any rights check.
  if (!keszito || !JogosultsagEllenorzes(QStringLiteral("NAVBEKOTES")))
    return;
  CimadatokPanel->EditAdoszam->setText(CimadatokPanel->EditAdoszam->text().trimmed());
  // The number is checked before the window is created, so a wrong one costs only a warning and
  // the focus returns to the field.
  if (!ValosAdoszamEllenorzes(CimadatokPanel->EditAdoszam->text(), false, true)) {
    FigyelmeztetoUzenet(QStringLiteral("A NAV Online Számla fiók beállítása előtt adja meg valós adószámát!"));
    CimadatokPanel->EditAdoszam->setFocus();
    return;
  }
  std::unique_ptr<QDialog> ablak = keszito();
  if (!ablak)
    return;
  // The test and the save take the tax number shown here, saved or not.
  ablak->setProperty("CegAdoszam", CimadatokPanel->EditAdoszam->text());
  if (ModalMutat(ablak.get()) == QDialog::Accepted) {
    // Read back from the store, because it can differ from the number in the field, which may not
    // have been saved yet.
    CimadatokPanel->RegiAdoszam = BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()).trimmed();
    if (const auto& info = FoablakFrissitok().InfoPanelFrissites)
      info();
  }
}

void TBeallitasFoForm::RendbenActExecute() {
  // The menu is a plain QFrame, so the cast gives null there and nothing is saved.
  auto* lap = qobject_cast<TBeallitasLap*>(m_aktualis);
  if (!lap)
    return;
  // Takes the focus out of the field being edited, so that whatever it does on losing focus is
  // finished before the save reads it.
  OkBtn->setFocus();
  const bool kesz = lap->Mentes();
  // Runs after a refused save as well, so the window then shows the colours in force.
  if (lap == SzinPanel)
    SzinekBeallitasa();
  // This page can change how Enter behaves, so the two steps from showEvent are repeated to make
  // the change work at once.
  if (kesz && lap == KezelesPanel) {
    OkBtn->setDefault(!Foablak().EnterNavigacio);
    EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  }
  // A refused save leaves the page open with what was typed.
  if (kesz)
    PanelMegjelenit(FoPanel);
}

void TBeallitasFoForm::MegseBtnClick() {
  if (m_aktualis == SzinPanel)
    SzinekBeallitasa();
  // The qualified call is essential: plain reject() is overridden to call this method and would
  // recurse without end.
  if (m_aktualis == FoPanel)
    QDialog::reject();
  else
    PanelMegjelenit(FoPanel);
}

// Esc reaches a dialog as reject(), so on a settings page it goes back to the menu and only from
// the menu does it close the window.
void TBeallitasFoForm::reject() { MegseBtnClick(); }

void TBeallitasFoForm::closeEvent(QCloseEvent* e) {
  // On a settings page the title-bar close is refused, so unsaved input cannot vanish that way;
  // the page has to be saved or cancelled first.
  if (m_aktualis != FoPanel) {
    e->ignore();
    return;
  }
  // Done before the base class closes the window, while its position is still current.
  FormPozicioMegjegyzes(this);
  QDialog::closeEvent(e);
}

void TBeallitasFoForm::HelpBtnClick() {
  const auto* lap = qobject_cast<const TBeallitasLap*>(m_aktualis);
  // Each page brings its own topic; the menu, which is not a TBeallitasLap, falls back to the
  // general one.
  if (const auto& sugo = FoablakFrissitok().SugoTema)
    sugo(lap ? lap->Sugo : kMenuSugo);
}

void TBeallitasFoForm::SzinekBeallitasa() {
  const TSzinek& sz = Szinek();
  // The general colouring comes first and the parts with colours of their own are set after it.
  AblakSzinezes(this);
  // Naming the frame in the selector keeps the background from spreading to the labels inside it.
  m_fejlec->setStyleSheet(QStringLiteral("QFrame#FejlecPanel { background: %1; }").arg(css(sz.SzinFejlec)));
  AblakFejFelirat->setStyleSheet(QStringLiteral("color: %1;").arg(css(sz.SzinFejlecSzoveg)));
  m_fejlecCsik->setStyleSheet(QStringLiteral("background: %1;").arg(css(sz.SzinFejlecCsik)));
  m_alsoSav->setStyleSheet(QStringLiteral("QFrame#AlsoPanel { background: %1; }").arg(css(sz.SzinGombPanel)));
  HelpBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(css(sz.SzinLink)));
  m_figyelem->setStyleSheet(QStringLiteral("QFrame#FigyelemShape { background: %1; border: 1px dotted %2; }")
                                .arg(css(sz.SzinFigyelemHatter), css(sz.SzinFigyelemKeret)));
  GombokFormazasa(this);
}
