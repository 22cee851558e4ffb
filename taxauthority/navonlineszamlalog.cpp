/*
 * Shows the reporting history of one invoice with its current state and the advice for that state,
 * and offers the actions the state permits. AblakUjratoltes() is the centre: it reads the invoice
 * and its log, derives the menu from the state read and selects the newest event. An action
 * compares the database with the state it expects, changes it with a conditional update and
 * reloads the window afterwards, since other code may move the invoice meanwhile. With a list
 * supplied by the opener, the window can also step to neighbouring invoices. Valtozott tells the
 * opener that the invoice may have changed.
 */
#include "taxauthority/navonlineszamlalog.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/gridbeallitas.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret_p.h"
#include "common/sugobillentyu.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/keptar.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navunit.h"

namespace {

const QString kGridKulcs = QStringLiteral("NAV eseménynapló");
const QString kValtozott = QStringLiteral("A számla NAV állapota időközben megváltozott!");
const QString kNavWeb = QStringLiteral("https://onlineszamla.nav.gov.hu");
const QString kNemSzerkesztheto = QStringLiteral("A tartalom nem szerkeszthető!");

// The state changed under the window: nothing was written.
struct AllapotValtozott {};

QString uzemzavarMegjegyzes() {
  return QStringLiteral("Üzemzavar esetén az üzemzavar megszűnését követő 24 órán belül kell adatot szolgáltatni! "
                        "Amennyiben 48 órát meghaladja az üzemzavar, azt be kell jelenteni a NAV-nak és ezt követően "
                        "24 órán belül a számla adatait a ") +
         kNavWeb + QStringLiteral(" oldalon kézzel szükséges rögzíteni!");
}

QString varakozas(const QString& eleje) {
  return eleje + QStringLiteral(" (várható eredmény ") + QStringLiteral("3") + QStringLiteral(" perc múlva)!");
}

// Tells a real identifier from the two markers that merely give the kind of e-invoice:
// "electronic" yields false, some other non-empty text yields true. The menu offers the hash
// annulment on this answer, and eszamlaJelolo() decides on conversion to paper.
bool eszamlaAzonosito(const QString& fajl) {
  const QString f = fajl.trimmed().toUpper();
  return !f.isEmpty() && f != QLatin1String("ELECTRONIC") && f != QLatin1String("EDI-INVOICE");
}

bool eszamlaJelolo(const QString& fajl) {
  const QString f = fajl.toUpper();
  return f == QLatin1String("ELECTRONIC") || f == QLatin1String("EDI-INVOICE");
}

QPlainTextEdit* csakOlvashatoMemo(QWidget* szulo, const char* nev) {
  auto* m = new QPlainTextEdit(szulo);
  m->setObjectName(QLatin1String(nev));
  m->setReadOnly(true);
  m->setToolTip(kNemSzerkesztheto);
  return m;
}

QLabel* billentyuCimke(QWidget* szulo, const QString& nev, const QString& szoveg) {
  auto* c = new QLabel(szoveg, szulo);
  c->setObjectName(nev);
  c->setAlignment(Qt::AlignCenter);
  return c;
}

}  // namespace

TNAVOnlineszamlaLogForm::TNAVOnlineszamlaLogForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NAVOnlineszamlaLogForm"));
  setWindowTitle(QStringLiteral("NAV bekötés eseménynapló"));
  // The model has to exist before felepites(), which hands it to the grid and connects to the
  // selection model that results.
  m_modell = new TNyilvantartasModell(this);
  // Supplies the text of the computed event column, cut to 50 characters. The column name is
  // ignored, since CALCSTATUS is the one computed column that GenerateQuery() defines.
  m_modell->Szamitas = [](const QString&, const QSqlRecord& sor) {
    return EsemenyFelirat(sor.value(QStringLiteral("status")).toString()).left(50);
  };
  m_modell->SorSzin = [this](const QSqlRecord& sor) { return sorSzin(sor); };
  felepites();
  menuFelepites();
  SugoBillentyu(this, QStringLiteral("navonlineszamlalog.htm"));
}

TNAVOnlineszamlaLogForm::~TNAVOnlineszamlaLogForm() = default;

void TNAVOnlineszamlaLogForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigFeladas")));
  fej->addWidget(kep);
  AblakFejFelirat = FejFeliratKeszites(this, fej, windowTitle());
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  fej->addStretch();
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  HelpBtn->setAutoDefault(false);
  connect(HelpBtn, &QPushButton::clicked, this, [] { SugoMegnyitas(QStringLiteral("navonlineszamlalog.htm")); });
  fej->addWidget(HelpBtn, 0, Qt::AlignTop);
  fo->addLayout(fej);

  auto* adatok = new QGridLayout;
  const auto ertekCimke = [this](const char* nev) {
    auto* c = new QLabel(this);
    c->setObjectName(QLatin1String(nev));
    c->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont betu = c->font();
    betu.setBold(true);
    c->setFont(betu);
    return c;
  };
  UgyfelnevLabel = ertekCimke("UgyfelnevLabel");
  SzamlaszamLabel = ertekCimke("SzamlaszamLabel");
  NavAllapotLabel = ertekCimke("NavAllapotLabel");
  TeendoMemo = csakOlvashatoMemo(this, "TeendoMemo");
  // Caps the advice at about six lines of text, so that the log below gets the remaining height.
  TeendoMemo->setMaximumHeight(TeendoMemo->fontMetrics().height() * 6);
  int sor = 0;
  for (const auto& [felirat, mezo] : {std::pair<QString, QWidget*>{QStringLiteral("Partner neve:"), UgyfelnevLabel},
                                      {QStringLiteral("Számlaszám:"), SzamlaszamLabel},
                                      {QStringLiteral("NAV állapot:"), NavAllapotLabel},
                                      {QStringLiteral("Teendő:"), TeendoMemo}}) {
    adatok->addWidget(new QLabel(felirat, this), sor, 0, Qt::AlignTop);
    adatok->addWidget(mezo, sor++, 1);
  }
  adatok->setColumnStretch(1, 1);
  fo->addLayout(adatok);

  auto* naplo = new QGridLayout;
  naplo->addWidget(new QLabel(QStringLiteral("Eddig történt események:"), this), 0, 0);
  naplo->addWidget(new QLabel(QStringLiteral("Megjegyzés az eseményhez:"), this), 0, 1);
  NavLogGrid = new QTableView(this);
  NavLogGrid->setObjectName(QStringLiteral("NavLogGrid"));
  NavLogGrid->setModel(m_modell);
  NavLogGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  NavLogGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  NavLogGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  NavLogGrid->horizontalHeader()->setSectionsMovable(true);
  NavLogGrid->horizontalHeader()->setStretchLastSection(true);
  NavLogGrid->verticalHeader()->hide();
  NavLogGrid->verticalHeader()->setDefaultSectionSize(NavLogGrid->fontMetrics().height() + 6);
  NavLogGrid->installEventFilter(this);
  TablazatBetuBeallitas(NavLogGrid);
  MegjegyzesMemo = csakOlvashatoMemo(this, "MegjegyzesMemo");
  naplo->addWidget(NavLogGrid, 1, 0);
  naplo->addWidget(MegjegyzesMemo, 1, 1);
  naplo->setColumnStretch(0, 3);
  naplo->setColumnStretch(1, 2);
  fo->addLayout(naplo, 1);
  // Must follow setModel(), which gives the view a new selection model; a connection made earlier
  // would be to an object no longer in use.
  connect(NavLogGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TNAVOnlineszamlaLogForm::sorValtas);
  const auto elrendezesMentes = [this] {
    if (isVisible())
      GridOszlopokMentese(*NavLogGrid, kGridKulcs);
  };
  connect(NavLogGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, elrendezesMentes);
  connect(NavLogGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this, elrendezesMentes] {
    // A held mouse button tells a user's drag from widths set by code. Without the test, the
    // default widths that GenerateQuery() applies on a reload would be stored as the user's
    // choice.
    if (NavLogGrid->horizontalHeader()->isVisible() && QApplication::mouseButtons() != Qt::NoButton)
      elrendezesMentes();
  });

  auto* gombok = new QHBoxLayout;
  // Builds a button with its key hint below, stores the button through the reference and returns
  // the hint label. The label is named after the button plus "Billentyu", the name by which
  // showEvent() finds the hints of the two stepping buttons.
  const auto gomb = [this, gombok](QPushButton*& g, const char* nev, const QString& felirat, const char* kep,
                                   const QString& billentyu) {
    auto* oszlop = new QVBoxLayout;
    oszlop->setSpacing(0);
    g = KepesGomb(this, QLatin1String(nev), felirat, QLatin1String(kep));
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then trigger one of
    // them.
    g->setAutoDefault(false);
    QLabel* cimke = billentyuCimke(this, QLatin1String(nev) + QStringLiteral("Billentyu"), billentyu);
    oszlop->addWidget(g);
    oszlop->addWidget(cimke);
    gombok->addLayout(oszlop);
    return cimke;
  };
  gomb(ElozoBtn, "ElozoBtn", QStringLiteral("&Előző"), "ElozoOldal", QStringLiteral("[ Alt+E ]"));
  gomb(KovetkezoBtn, "KovetkezoBtn", QStringLiteral("&Következő"), "KovetkezoOldal", QStringLiteral("[ Alt+K ]"));
  EgyebBillentyu = gomb(EgyebBtn, "EgyebBtn", QStringLiteral("Egyéb"), "MenuKep", QStringLiteral("[ F12 ]"));
  gombok->addStretch();
  gomb(BezarasBtn, "BezarasBtn", QStringLiteral("Bezárás"), "Megse", QStringLiteral("[ Esc ]"));
  fo->addLayout(gombok);

  connect(ElozoBtn, &QPushButton::clicked, this, [this] { Lepes(false); });
  connect(KovetkezoBtn, &QPushButton::clicked, this, [this] { Lepes(true); });
  connect(EgyebBtn, &QPushButton::clicked, this, [this] { MenuGombnal(EgyebMenu, EgyebBtn); });
  connect(BezarasBtn, &QPushButton::clicked, this, &QDialog::reject);
  auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
  connect(f12, &QShortcut::activated, this, [this] {
    // The shortcut belongs to the window and fires even while the button is hidden, so without
    // this test F12 would open a menu with no usable entry.
    if (EgyebBtn->isVisible())
      MenuGombnal(EgyebMenu, EgyebBtn);
  });
}

void TNAVOnlineszamlaLogForm::menuFelepites() {
  EgyebMenu = new QMenu(this);
  EgyebMenu->setObjectName(QStringLiteral("EgyebMenu"));
  const auto menupont = [this](const char* nev, const QString& felirat, const std::function<void()>& munka) {
    QAction* a = EgyebMenu->addAction(felirat);
    a->setObjectName(QLatin1String(nev));
    connect(a, &QAction::triggered, this, munka);
    return a;
  };
  MenuUjrakuldes = menupont("MenuUjrakuldes", QStringLiteral("Számla újraküldése a NAV-nak"),
                            [this] { MenuUjrakuldesClick(); });
  MenuNAVAllapotLeker = menupont("MenuNAVAllapotLeker",
                                 QStringLiteral("Adatszolgáltatás NAV állapotának soron kívüli lekérdezése"),
                                 [this] { MenuNAVAllapotLekerClick(); });
  MenuKeziAdatszolg = menupont("MenuKeziAdatszolg",
                               QStringLiteral("Az adatszolgáltatás már megtörtént (pl. kézi adatszolgáltatás)"),
                               [this] { MenuKeziAdatszolgClick(); });
  const auto ervenytelenites = [&](const char* nev, const QString& felirat, const char* ok) {
    // The inner function runs long after this method has returned, so it copies the label and the
    // pointer; the pointer stays valid because the callers pass string literals. The reason code
    // and the label, freed of its mnemonic sign, end up in the log row.
    return menupont(nev, felirat, [this, felirat, ok] {
      if (!helpdeskTiltas())
        Adatszolgaltataservenytelenitese(QLatin1String(ok), QString(felirat).remove(QLatin1Char('&')));
    });
  };
  MenuErvKelte = ervenytelenites("MenuErvKelte",
                                 QStringLiteral("Adatszolgáltatás érvénytelenítése téves kiállítási dátum miatt"),
                                 "INVOICE_ISSUE_DATE");
  MenuErvSzamlaszam = ervenytelenites(
      "MenuErvSzamlaszam", QStringLiteral("Adatszolgáltatás érvénytelenítése téves számlaszám miatt"), "INVOICE_NUMBER");
  MenuErvAdattartalom = ervenytelenites(
      "MenuErvAdattartalom", QStringLiteral("Adatszolgáltatás érvénytelenítése téves adattartalom miatt"), "DATA");
  MenuErvHash = ervenytelenites("MenuErvHash",
                                QStringLiteral("Adatszolgáltatás érvénytelenítése téves e-számla hash érték miatt"),
                                "ELECTRONIC_HASH_VALUE");
  MenuEszamlaAtminosites = menupont("MenuEszamlaAtminosites",
                                    QStringLiteral("Elektronikus számla átminősítése papír számlává"),
                                    [this] { MenuEszamlaAtminositesClick(); });
  // Recomputes the entries right before the menu opens. It uses the state held in memory, so the
  // actions still check the database themselves.
  connect(EgyebMenu, &QMenu::aboutToShow, this, &TNAVOnlineszamlaLogForm::ElerhetoMenukBeallitasa);
}

QString TNAVOnlineszamlaLogForm::EsemenyFelirat(const QString& status) {
  // Each entry holds a state code and a text. With code 0 the text is complete; otherwise it is a
  // prefix to the name that GetNAVStatusAllapot() gives the code, so log and state label use the
  // same wording.
  static const std::map<QString, std::pair<int, QString>> feliratok = {
      {QStringLiteral("ISSUED"), {0, QStringLiteral("Számla lezárása")}},
      {QStringLiteral("TRYSEND"), {0, QStringLiteral("Küldési kísérlet")}},
      {QStringLiteral("XMLGENERROR"), {40, QString()}},
      {QStringLiteral("ERROR"), {0, QStringLiteral("Hiba")}},
      {QStringLiteral("SENT"), {200, QString()}},
      {QStringLiteral("QSTATUSBEGIN"), {0, QStringLiteral("Állapot lekérdezés")}},
      {QStringLiteral("RECEIVED"), {300, QStringLiteral("Állapot: ")}},
      {QStringLiteral("PROCESSING"), {350, QStringLiteral("Állapot: ")}},
      {QStringLiteral("ABORTED"), {500, QString()}},
      {QStringLiteral("DONE"), {1000, QString()}},
      {QStringLiteral("DONEWARN"), {1005, QString()}},
      {QStringLiteral("DONESELECTED"), {1010, QString()}},
      {QStringLiteral("ANNULSELECTED"), {90, QString()}},
      {QStringLiteral("ANNULSENT"), {210, QString()}},
      {QStringLiteral("ANNULWAITING"), {360, QString()}},
      {QStringLiteral("ANNULABORTED"), {510, QString()}},
      {QStringLiteral("ANNULDONE"), {1020, QString()}},
      {QStringLiteral("ANNULCANCEL"), {0, QStringLiteral("Érvénytelenítés visszavonva")}},
      {QStringLiteral("OTHER"), {0, QStringLiteral("Egyéb esemény")}},
  };
  // Case and surrounding blanks do not matter: " received " gives "Állapot: " plus the name of
  // state 300. A status missing from the map gives an empty text, not an error.
  const auto talalat = feliratok.find(status.trimmed().toUpper());
  if (talalat == feliratok.end())
    return {};
  const auto& [kod, szoveg] = talalat->second;
  return kod == 0 ? szoveg : szoveg + GetNAVStatusAllapot(kod);
}

// Turns the state code into advice without touching the window or the database. A new state needs
// a case here and, where actions apply, an entry in ElerhetoMenukBeallitasa(); otherwise the user
// sees the unknown-state text and an empty menu.
QString TNAVOnlineszamlaLogForm::Teendo(int navstatus) {
  const QString hibaElharitas = QStringLiteral("Az alábbi eseménynaplóban tekintse meg a részletes hibaüzenetet és "
                                               "hárítsa el a hiba okát!");
  switch (navstatus) {
    case 1:
      return QStringLiteral("Folytassa a munkát, a program automatikusan el fogja küldeni a számlát!");
    case 40:
      return QStringLiteral("A program automatikusan majd újra megpróbálja elküldeni a számlát, de amennyiben az üzenet "
                            "nem tűnik el, úgy hívja a TERVANIX ügyfélszolgálatot! ") +
             uzemzavarMegjegyzes();
    // Both states get the same advice: remove the cause, the program retries by itself. State 40
    // above differs in sending the user to support, not to the log.
    case 60:
    case 80:
      return hibaElharitas + QStringLiteral(" A program automatikusan majd újra megpróbálja elküldeni a számlát. ") +
             uzemzavarMegjegyzes();
    case 90:
      return QStringLiteral("Folytassa a munkát, a program automatikusan el fogja küldeni a technikai érvénytelenítést! "
                            "Abban az esetben, ha az alábbi eseménynaplóban olyan hibát lát, ami a küldést gátolja, úgy "
                            "hárítsa el a hiba okát! A program hiba esetén is automatikusan újra megpróbálja elküldeni az "
                            "érvénytelenítési kérelmet.");
    case 200:
      return varakozas(QStringLiteral("Folytassa a munkát, a számla vizsgálatra be lett küldve a NAV-hoz"));
    case 210:
      return varakozas(
          QStringLiteral("Folytassa a munkát, a technikai érvénytelenítés vizsgálatra be lett küldve a NAV-hoz"));
    case 300:
      return varakozas(QStringLiteral("Folytassa a munkát, a NAV megkapta a számla adatait"));
    case 350:
      return varakozas(QStringLiteral("Folytassa a munkát, a NAV már vizsgálja a beküldött számlát"));
    // Here the user has to act on the authority's site, so no automatic result is promised as in
    // 200 to 350.
    case 360:
      // The status poll moves the invoice on once the annulment is approved.
      return QStringLiteral("1. Lépjen be a NAV Online Számla felületre és a Nyilatkozatok\\Adatszolgáltatás "
                            "érvénytelenítése menüpont alatt hagyja jóvá az adatszolgáltatás technikai "
                            "érvénytelenítését!");
    case 500:
      return QStringLiteral("A NAV nem fogadta el a beküldött számlát! ") + hibaElharitas +
             QStringLiteral(" Maximum 3 munkanapja van, hogy a hibát elhárítsa! Amennyiben a hibát nem tudja elhárítani, "
                            "úgy a számla adatait a ") +
             kNavWeb + QStringLiteral(" oldalon kézzel szükséges rögzíteni!");
    case 510:
      return QStringLiteral("A NAV nem fogadta el a beküldött érvénytelenítést! ") + hibaElharitas;
    case 1000:
      return QStringLiteral("Nincs további teendője ezzel a számlával, az adatszolgáltatást sikeresen teljesítette.");
    case 1005:
      return QStringLiteral(
          "A kötelező adatszolgáltatást sikeresen teljesítette. Az ellenőrzést kísérő kiegészítő üzenetekre vonatkozóan "
          "a jogszabály nem ír elő kötelezően követendő eljárást, így ha a kinyomtatott számlán nem lát hibát, akkor "
          "nincs további teendője. A NAV gépi feldolgozásából adódóan elképzelhető, hogy akkor is kaphat kísérő "
          "üzeneteket, amikor az adott információ az ember számára egyértelműen leolvasható a számláról (pl. szabadon "
          "begépelt számlázási cím, megjegyzésben feltüntetett feliratok, stb.).");
    case 1010:
      return QStringLiteral("Nincs további teendője ezzel a számlával, az adatszolgáltatás sikerességét Ön, mint a számla "
                            "kiállítója saját maga ellenőrizte (pl. kézi adatszolgáltatás).");
    // The new report mentioned here is the resend entry, which the menu offers in state 1020.
    case 1020:
      return QStringLiteral("A korábbi adatszolgáltatást sikeresen érvénytelenítette. Jelenleg nem rendelkezik érvényes "
                            "adatszolgáltatással erről a számláról. Az Egyéb gombra kattintva tud új adatszolgáltatást "
                            "beküldeni!");
    default:
      return QStringLiteral("Ismeretlen NAV állapot, hívja a TERVANIX ügyfélszolgálatot");
  }
}

void TNAVOnlineszamlaLogForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Scales the minimum width with the screen: 800 pixels at 96 dpi become 1000 at 120 dpi. Without
  // a screen, 96 is assumed.
  const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96;
  setMinimumWidth(qRound(800 * dpi / 96));
  AblakMeretBetoltes(this);
  AblakSzinezes(this);
  // Without a list there is nowhere to step to, so the two stepping buttons disappear together
  // with their key hints.
  const bool lepheto = Lista != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{ElozoBtn, KovetkezoBtn, findChild<QLabel*>(QStringLiteral("ElozoBtnBillentyu")),
                                                    findChild<QLabel*>(QStringLiteral("KovetkezoBtnBillentyu"))})
    w->setVisible(lepheto);
  Valtozott = false;
  AblakUjratoltes();
  NavLogGrid->setFocus();
}

void TNAVOnlineszamlaLogForm::done(int r) {
  // QDialog leads the close button, Esc and the window frame through done(), so the size is saved
  // in this one place.
  AblakMeretMentes(this);
  QDialog::done(r);
}

bool TNAVOnlineszamlaLogForm::eventFilter(QObject* o, QEvent* e) {
  if (o == NavLogGrid && e->type() == QEvent::KeyPress) {
    const int billentyu = static_cast<QKeyEvent*>(e)->key();
    // In a table these keys normally move within the row; here they jump to the oldest or newest
    // event and keep the column. With no current cell the column is -1, hence the lower bound of
    // 0. Returning true keeps the table from handling the key again.
    if ((billentyu == Qt::Key_Home || billentyu == Qt::Key_End) && m_modell->rowCount() > 0) {
      const int sor = billentyu == Qt::Key_Home ? 0 : m_modell->rowCount() - 1;
      NavLogGrid->setCurrentIndex(m_modell->index(sor, std::max(0, NavLogGrid->currentIndex().column())));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TNAVOnlineszamlaLogForm::AblakUjratoltes() {
  // The order matters: the menu is derived from the state and e-invoice value that GenerateQuery()
  // has just read.
  GenerateQuery();
  ElerhetoMenukBeallitasa();
  // The log is sorted by id, so the last row is the newest event, and selecting it fills the
  // remark through sorValtas(). An empty log has no row to select, so an old remark must be
  // cleared here.
  if (m_modell->rowCount() > 0)
    NavLogGrid->setCurrentIndex(m_modell->index(m_modell->rowCount() - 1, 0));
  else
    MegjegyzesMemo->clear();
}

void TNAVOnlineszamlaLogForm::GenerateQuery() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,szamlaszam,ugyfelnev,navstatus,eszamlafile from szamla where id=?"), {SzamlaID});
  // If the invoice is gone, the labels and members keep their former values. m_szamlaVan records
  // this, and the menu then treats the state as 0.
  m_szamlaVan = !q.Eof();
  if (m_szamlaVan) {
    m_navstatus = q.AsInteger(QStringLiteral("navstatus"));
    m_eszamlaFajl = q.AsString(QStringLiteral("eszamlafile"));
    m_szamlaszam = q.AsString(QStringLiteral("szamlaszam"));
    UgyfelnevLabel->setText(q.AsString(QStringLiteral("ugyfelnev")));
    SzamlaszamLabel->setText(m_szamlaszam);
    NavAllapotLabel->setText(GetNAVStatusAllapot(m_navstatus));
    TeendoMemo->setPlainText(Teendo(m_navstatus));
  }
  QSqlQuery naplo(Kapcsolat(MainConnection));
  naplo.prepare(QStringLiteral("select id, to_char(logdatum, 'YYYY.MM.DD. HH24:MI:SS') logdatum, status, transactionid, "
                               "szamlaid, megjegyzes from navlog where szamlaid=? order by id"));
  naplo.addBindValue(SzamlaID);
  naplo.exec();
  m_modell->setQuery(std::move(naplo));
  // QSqlQueryModel may load a long result in blocks. Fetching to the end makes rowCount() the true
  // count, on which the jump to the last event and the End key rely.
  while (m_modell->canFetchMore())
    m_modell->fetchMore();
  // Widths in characters; the event takes the rest of the grid.
  const QList<TNyilvOszlop> oszlopok = {{QStringLiteral("ID"), QStringLiteral("Azonosító"), 10},
                                        {QStringLiteral("LOGDATUM"), QStringLiteral("Időpont"), 22},
                                        {QStringLiteral("CALCSTATUS"), QStringLiteral("Esemény"), 30}};
  m_modell->Oszlopok(oszlopok);
  const QColor aktualis = WinSzin(Szinek().SzinAktualisSor);
  // White stands for no highlight and is passed on as an invalid colour.
  m_modell->AktualisSorSzin = aktualis == QColor(Qt::white) ? QColor() : aktualis;
  const int betu = std::max(1, NavLogGrid->fontMetrics().averageCharWidth());
  QHeaderView* fejlec = NavLogGrid->horizontalHeader();
  // Columns without a definition, such as the remark and the raw status, are hidden but stay in
  // the query: sorValtas(), sorSzin() and the computed event text read them from the record.
  for (int i = 0; i < m_modell->columnCount(); ++i)
    NavLogGrid->setColumnHidden(i, m_modell->Oszlop(i) == nullptr);
  int hely = 0;
  for (const TNyilvOszlop& o : oszlopok) {
    const int logikai = m_modell->OszlopIndex(o.Mezo);
    // moveSection() works with positions on screen, not with model columns, so the current
    // position is looked up each time round; earlier moves may have shifted it.
    fejlec->moveSection(fejlec->visualIndex(logikai), hely++);
    // At an average character width of 7 pixels, the time column gets 22 * 7 + 8 = 162 pixels.
    fejlec->resizeSection(logikai, o.Szelesseg * betu + 8);
  }
  // The stored layout comes after the defaults, which would otherwise overwrite it.
  GridOszlopokBetoltese(*NavLogGrid, kGridKulcs);
}

// Classifies a log row by its own status, not by the invoice's present state. A status in neither
// list, DONEWARN among them, gets an invalid colour, meaning no status colouring.
QColor TNAVOnlineszamlaLogForm::sorSzin(const QSqlRecord& sor) const {
  const QString status = sor.value(QStringLiteral("status")).toString().toUpper();
  static const QStringList sikertelen = {QStringLiteral("XMLGENERROR"), QStringLiteral("ERROR"), QStringLiteral("ABORTED"),
                                         QStringLiteral("ANNULABORTED")};
  static const QStringList sikeres = {QStringLiteral("DONE"), QStringLiteral("DONESELECTED"), QStringLiteral("ANNULDONE")};
  if (sikertelen.contains(status))
    return WinSzin(Szinek().SzinStatuszSikertelen);
  if (sikeres.contains(status))
    return WinSzin(Szinek().SzinStatuszSikeres);
  return {};
}

void TNAVOnlineszamlaLogForm::sorValtas() {
  // The row is -1 when nothing is selected, and the remark is then emptied.
  const int sor = NavLogGrid->currentIndex().row();
  m_modell->AktualisSorID = m_modell->SorID(sor);
  MegjegyzesMemo->setPlainText(sor < 0 ? QString() : m_modell->record(sor).value(QStringLiteral("megjegyzes")).toString());
  // The highlight follows AktualisSorID, so the whole view is repainted: both the row left and the
  // row entered change their look.
  NavLogGrid->viewport()->update();
}

void TNAVOnlineszamlaLogForm::ElerhetoMenukBeallitasa() {
  // State 0 is in none of the lists below, so a missing invoice hides every entry and with them
  // the button.
  const int s = m_szamlaVan ? m_navstatus : 0;
  const auto kozte = [s](std::initializer_list<int> allapotok) {
    return std::find(allapotok.begin(), allapotok.end(), s) != allapotok.end();
  };
  MenuUjrakuldes->setText(s == 510 ? QStringLiteral("Érvénytelenítés újraküldése a NAV-nak")
                                   : QStringLiteral("Számla újraküldése a NAV-nak"));
  // Resending is offered for an invoice still waiting (1), a refused one (500), a refused
  // annulment (510) and an annulled report (1020). MenuUjrakuldesClick() tells these apart again
  // and has to know any state added here.
  MenuUjrakuldes->setVisible(kozte({1, 500, 510, 1020}));
  MenuNAVAllapotLeker->setVisible(kozte({200, 210, 300, 350}));
  MenuKeziAdatszolg->setVisible(kozte({500, 1020}));
  for (QAction* a : {MenuErvKelte, MenuErvSzamlaszam, MenuErvAdattartalom})
    a->setVisible(kozte({1000, 1005}));
  // Besides an accepted report, this reason needs a real e-invoice identifier; an invoice with a
  // bare marker or an empty value does not get it.
  MenuErvHash->setVisible(kozte({1000, 1005}) && eszamlaAzonosito(m_eszamlaFajl));
  MenuEszamlaAtminosites->setVisible(s == 40 && eszamlaJelolo(m_eszamlaFajl));
  bool van = false;
  // Counts the entries by their own visible flag, which is set even while the menu is closed. With
  // none left, the button and its key hint go too.
  for (QAction* a : EgyebMenu->actions())
    van = van || a->isVisible();
  EgyebBtn->setVisible(van);
  EgyebBillentyu->setVisible(van);
}

// Returns true when the action is blocked, after telling the user; the caller then has to stop at
// once.
bool TNAVOnlineszamlaLogForm::helpdeskTiltas() {
  if (!Foablak().HelpdeskGep)
    return false;
  FigyelmeztetoUzenet(QStringLiteral("Ez a művelet ezen a számítógépen nem engedélyezett!"), QStringLiteral("Figyelmeztetés"));
  return true;
}

// The condition is joined into the SQL as text, so callers pass fixed text or a number, never user
// input. This is an early check and holds no lock: the state can still change afterwards, which is
// why the updates that follow repeat the condition.
bool TNAVOnlineszamlaLogForm::allapotValtozatlan(const QString& feltetel) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,navstatus from szamla where id=? and ") + feltetel, {SzamlaID});
  if (q.RecordCount() == 1)
    return true;
  FigyelmeztetoUzenet(kValtozott);
  return false;
}

// Runs a blocking task with the window disabled and a notice shown. The progress bar is hidden
// because the task reports no progress, and it is shown again afterwards, as the notice form is
// shared and outlives this call.
void TNAVOnlineszamlaLogForm::kuldesKozben(const QString& szoveg, const std::function<void()>& munka) {
  HomokoraKurzor kurzor;
  setEnabled(false);
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->hide();
    FolyamatbanForm->Mutat(szoveg);
  }
  // Lets the notice be painted before the task occupies the thread.
  QCoreApplication::processEvents();
  // Restores the window even if the task throws; otherwise it would remain disabled.
  const auto vege = qScopeGuard([this] {
    if (FolyamatbanForm) {
      FolyamatbanForm->Bezar();
      FolyamatbanForm->ProgressBar1->show();
    }
    setEnabled(true);
  });
  munka();
}

void TNAVOnlineszamlaLogForm::MenuUjrakuldesClick() {
  if (helpdeskTiltas())
    return;
  // Keeps the state the user saw when choosing the entry. The question, the check and the update
  // refer to this value, even if the database has moved on while the question was open.
  const int allapot = m_navstatus;
  const bool ervenytelenites = allapot == 510;
  const QString elso = ervenytelenites ? QStringLiteral("Az érvénytelenítést") : QStringLiteral("A számlát");
  const QString masodik = ervenytelenites ? QStringLiteral("Érvénytelenítés") : QStringLiteral("Számla");
  const QString harmadik = ervenytelenites ? QStringLiteral("az érvénytelenítés") : QStringLiteral("a számla");
  const QString kerdes =
      allapot == 1020
          ? QStringLiteral("FIGYELEM!\r\rA számlát csak akkor küldje be újra a NAV-nak, ha a korábbi technikai "
                           "érvénytelenítés eredeti okát már elhárította!\rBiztos benne, hogy újraküldi most az "
                           "adatszolgáltatást?")
          : QStringLiteral("FIGYELEM!\r\r") + elso +
                QStringLiteral(" csak akkor küldje be újra a NAV-nak, ha már a hibát elhárította, ellenkező esetben az "
                               "újraküldés sem jár majd sikerrel!\rBiztos benne, hogy elhárította a NAV által jelzett "
                               "hibát?");
  // State 1 is already waiting to be sent, so there is no earlier failure to confirm.
  if (allapot != 1 && !IgenNemKerdes(kerdes, QStringLiteral("Kérdés")))
    return;
  // Set up after the question, so a refusal leaves the window as it is, while each exit from here
  // on shows the fresh state.
  const auto ujratoltes = qScopeGuard([this] { AblakUjratoltes(); });
  if (!allapotValtozatlan(QStringLiteral("navstatus=") + QString::number(allapot)))
    return;
  kuldesKozben(masodik + QStringLiteral(" küldése a NAV-nak..."), [&] {
    // Set before the work starts, so the opener is told of a possible change even when sending
    // fails halfway.
    Valtozott = true;
    try {
      // A refused annulment goes from 510 back to 90, a refused or annulled invoice from 500 or
      // 1020 back to 1. State 1 needs no update and goes straight to sending.
      if (allapot != 1) {
        Lekerdezes q(MainConnection);
        // The old state in the condition makes the check and the change one step. If the invoice
        // has moved on, no row matches, the count is 0 and nothing is sent.
        if (q.ExecSQL(QStringLiteral("update szamla set navstatus=?, buildno=buildno+1 where id=? and navstatus=?"),
                      {ervenytelenites ? 90 : 1, SzamlaID, allapot}) != 1) {
          FigyelmeztetoUzenet(kValtozott);
          return;
        }
      }
      SzamlaFeladas(SzamlaID, true);
    } catch (const std::exception&) {
      FigyelmeztetoUzenet(QStringLiteral("Hiba történt ") + harmadik + QStringLiteral(" újraküldés alatt, próbálja újra!"),
                          QStringLiteral("Figyelmeztetés"));
    }
  });
}

void TNAVOnlineszamlaLogForm::MenuKeziAdatszolgClick() {
  if (helpdeskTiltas())
    return;
  if (!IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rEzt a funkciót csak akkor használja, amennyiben a NAV Online számla "
                                    "rendszerben meggyőződött arról, hogy a számla adatszolgáltatása megtörtént!\rBiztos "
                                    "benne, hogy sikeresnek jelöli az adatszolgáltatást?"),
                     QStringLiteral("Kérdés")))
    return;
  // From here the window reloads on each way out, including the early return after a changed
  // state.
  const auto ujratoltes = qScopeGuard([this] { AblakUjratoltes(); });
  const int allapot = m_navstatus;
  if (!allapotValtozatlan(QStringLiteral("navstatus=") + QString::number(allapot)))
    return;
  HomokoraKurzor kurzor;
  setEnabled(false);
  const auto vege = qScopeGuard([this] { setEnabled(true); });
  try {
    // The new state and its log row are written as one unit. Throwing when no row matched leaves
    // before the log row is added, so the log gets no event for a change that did not happen.
    if (EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
          if (q.ExecSQL(QStringLiteral("update szamla set navstatus=1010, buildno=buildno+1 where id=? and navstatus=?"),
                        {SzamlaID, allapot}) != 1)
            throw AllapotValtozott{};
          NAVLOGBejegyzes(MainConnection, 0, QString(), SzamlaID, QStringLiteral("DONESELECTED"), QString());
        })) {
      Valtozott = true;
      return;
    }
  } catch (const AllapotValtozott&) {
    FigyelmeztetoUzenet(kValtozott);
    return;
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller. Other database errors fall through to the
    // message at the end, as does a false result.
    if (e.kapcsolatMegszakadt())
      throw;
  }
  FigyelmeztetoUzenet(QStringLiteral("A számla NAV állapotának átállítása nem sikerült, próbálja újra!"));
}

void TNAVOnlineszamlaLogForm::Adatszolgaltataservenytelenitese(const QString& ok, const QString& felirat) {
  if (!IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rA funkció használatával semmissé teheti a korábbi adatszolgáltatást, de "
                                    "ezt követően a számlára vonatkozóan új adatszolgáltatást kell tennie!\rBiztos benne, "
                                    "hogy érvényteleníteni kívánja a korábbi sikeres adatszolgáltatást?"),
                     QStringLiteral("Kérdés")))
    return;
  {
    // An invoice that others refer to can be annulled after those are in state 1020. "is distinct
    // from" also counts a referring invoice whose state is NULL, which a plain <> would miss.
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from szamla where hivatkozasiszam=? and navstatus is distinct from 1020"),
           {m_szamlaszam});
    if (q.AsInteger(QStringLiteral("db")) > 0) {
      FigyelmeztetoUzenet(QStringLiteral("A helyesbítéssel/stornózással érintett számlák technikai érvénytelenítése csak "
                                         "az erre a számlára hivatkozó helyesbítő/stornó számlák technikai "
                                         "érvénytelenítését követően végezhető el!"));
      return;
    }
  }
  const auto ujratoltes = qScopeGuard([this] { AblakUjratoltes(); });
  // One text serves both the early check and the update, so the two cannot drift apart. It matches
  // the states in which the menu offers the annulment.
  const QString feltetel = QStringLiteral("(navstatus=1000 or navstatus=1005)");
  if (!allapotValtozatlan(feltetel))
    return;
  kuldesKozben(QStringLiteral("Érvénytelenítés küldése a NAV-nak..."), [&] {
    try {
      if (!EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
            if (q.ExecSQL(QStringLiteral("update szamla set navstatus=90, buildno=buildno+1 where id=? and ") + feltetel,
                          {SzamlaID}) != 1)
              throw AllapotValtozott{};
            // The reason code is logged in the transactionid column and the menu text as the
            // remark, so the choice can be read back from the log.
            NAVLOGBejegyzes(MainConnection, 0, ok, SzamlaID, QStringLiteral("ANNULSELECTED"), felirat);
          })) {
        FigyelmeztetoUzenet(QStringLiteral("Hiba történt a számla újraküldés alatt, próbálja újra!"));
        return;
      }
    } catch (const AllapotValtozott&) {
      FigyelmeztetoUzenet(kValtozott);
      return;
    }
    // Reached after the change to 90 has been stored; the earlier returns leave the flag alone
    // because this action wrote nothing.
    Valtozott = true;
    SzamlaFeladas(SzamlaID, true);
  });
}

void TNAVOnlineszamlaLogForm::MenuEszamlaAtminositesClick() {
  bool atminositve = false;
  try {
    atminositve = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      // Clears the marker if it is still one of the two kinds and the invoice is still in state
      // 40. A real identifier does not match and is therefore not erased. The state stays 40;
      // sending follows as a separate step.
      if (q.ExecSQL(QStringLiteral("update szamla set eszamlafile=null, buildno=buildno+1 where (eszamlafile='ELECTRONIC' "
                                   "or eszamlafile='EDI-INVOICE') and navstatus=40 and id=?"),
                    {SzamlaID}) != 1)
        throw AllapotValtozott{};
      NAVLOGBejegyzes(MainConnection, 0, QString(), SzamlaID, QStringLiteral("OTHER"),
                      QStringLiteral("Elektronikus számla átminősítése papír számlává"));
    });
  } catch (const AllapotValtozott&) {
    FigyelmeztetoUzenet(kValtozott);
    AblakUjratoltes();
    return;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  // Covers a false result as well as a database error swallowed above, since the flag is still
  // false in both cases.
  if (!atminositve) {
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt az elektronikus számla átminősítése alatt, próbálja újra!"));
    return;
  }
  Valtozott = true;
  // Reloads before sending, so that the cleared marker and the new log row are visible meanwhile;
  // the second reload picks up the result of the sending.
  AblakUjratoltes();
  kuldesKozben(QStringLiteral("Számla küldése a NAV-nak..."), [this] { SzamlaFeladas(SzamlaID, true); });
  AblakUjratoltes();
}

void TNAVOnlineszamlaLogForm::MenuNAVAllapotLekerClick() {
  kuldesKozben(QStringLiteral("NAV számla lekérdezés..."), [this] {
    // Set before the query, because a failure may come after part of the result has been stored.
    Valtozott = true;
    try {
      NAVSTATUSLekerdezesFrissites(SzamlaID, false, true);
    } catch (const std::exception&) {
      // The next poll asks again.
    }
  });
  // Runs after kuldesKozben() has enabled the window again, and also when the query failed, since
  // the exception ends inside the task.
  AblakUjratoltes();
}

void TNAVOnlineszamlaLogForm::Lepes(bool kovetkezo) {
  if (!Lista)
    return;
  (kovetkezo ? KovetkezoBtn : ElozoBtn)->setFocus();
  setEnabled(false);
  if (Lista->Engedelyezes)
    Lista->Engedelyezes(false);
  // Walks the opener's list past rows with a state below 1 and past the invoice already shown.
  // From the current invoice, neighbours with states 0, 0 and 500 lead to the third. At the end of
  // the list the loop stops wherever the cursor is.
  while (Lista->Lepes(kovetkezo))
    if (Lista->AktualisNavStatus() >= 1 && Lista->AktualisID() != SzamlaID)
      break;
  if (Lista->Engedelyezes)
    Lista->Engedelyezes(true);
  setEnabled(true);
  const int id = Lista->AktualisID();
  if (id == SzamlaID)
    return;
  // The list ran out on a row that cannot be shown here. The cursor returns to the displayed
  // invoice, so list and window stay together.
  if (Lista->AktualisNavStatus() < 1) {
    Lista->SorraAllas(SzamlaID);
    return;
  }
  SzamlaID = id;
  QCoreApplication::processEvents();
  AblakUjratoltes();
}

bool NAVOnlineszamlaLogMegnyitas(int szamlaId, const TNavNaploLista* lista) {
  TNAVOnlineszamlaLogForm ablak(QApplication::activeWindow());
  ablak.SzamlaID = szamlaId;
  // The pointer is kept, not copied, so the list has to live until the window closes. Null is
  // allowed and removes the stepping buttons.
  ablak.Lista = lista;
  ModalMutat(&ablak);
  return ablak.Valtozott;
}
