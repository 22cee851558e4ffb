/*
 * Builds the rights window from the JogKodok table and moves one user's rights between its check
 * boxes and the JOGOSULTSAGOK rows. The constructor makes the widgets; each showing runs FormShow,
 * which fills the combos and loads a company through CegComboChange and Adatbetoltes. Saving goes
 * through raktarEllenorzottMentes to Adatmentes. BetoltottCegID is the company on screen and the
 * target of the save, while Modositva records changes to ask about before another company is
 * loaded. FelhasznaloID and FelhasznaloNev have to be set before the window is shown.
 */
#include "app/jogosultsagok.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/jogkodok.h"
#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/kozos.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/kepernyo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

const QString kRaktarCsoport = QStringLiteral("Engedélyezett raktárak");
// Item data role of the company's database name in CegCombo; the company id sits in Qt::UserRole,
// so this one starts one higher.
constexpr int kAdatbazisSzerep = Qt::UserRole + 1;

// A group box of check boxes: a plain list, or a grid with row labels and
// column headings that appear as their first code is placed.
struct CsoportElrendezes {
  QGroupBox* doboz = nullptr;
  QVBoxLayout* lista = nullptr;
  QGridLayout* racs = nullptr;
  // Labels and headings in order of arrival. Index + 1 is the grid position, since row 0 holds the
  // headings and column 0 the labels.
  QStringList sorok;
  QStringList oszlopok;

  // The first code decides the layout of the box, and a widget can have only one, so the codes of
  // a group must all have a row label or all lack one. In a grid, a first code with row A and
  // heading X lands at (1,1), a later one with row A and heading Y at (1,2).
  void hozzaad(QCheckBox* pipa, const TJogKod& k) {
    if (k.Sor.isEmpty()) {
      if (!lista) lista = new QVBoxLayout(doboz);
      lista->addWidget(pipa);
      return;
    }
    if (!racs) racs = new QGridLayout(doboz);
    if (!sorok.contains(k.Sor)) {
      sorok << k.Sor;
      // The label was appended just above, so the list size is already its 1-based row.
      racs->addWidget(new QLabel(k.Sor, doboz), static_cast<int>(sorok.size()), 0);
    }
    if (!oszlopok.contains(k.Felirat)) {
      oszlopok << k.Felirat;
      racs->addWidget(new QLabel(k.Felirat, doboz), 0, static_cast<int>(oszlopok.size()), Qt::AlignCenter);
    }
    racs->addWidget(pipa, static_cast<int>(sorok.indexOf(k.Sor)) + 1, static_cast<int>(oszlopok.indexOf(k.Felirat)) + 1,
                    Qt::AlignCenter);
  }
};

void MindetKijelol(QListWidget* lista) {
  for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(Qt::Checked);
}

void KijelolesMegfordit(QListWidget* lista) {
  for (int i = 0; i < lista->count(); ++i) {
    QListWidgetItem* item = lista->item(i);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
}

// Fills a source combo (id, shown field). With exactly one row the combo is
// preset and disabled; otherwise enabled and empty.
void forrasComboFeltoltes(QComboBox* combo, const QString& sql, const QString& mezo) {
  combo->clear();
  Lekerdezes q(RendszerConnection);
  q.Open(sql);
  for (; !q.Eof(); q.Next()) combo->addItem(q.AsString(mezo), q.AsInteger(QStringLiteral("id")));
  q.Close();
  // An empty result leaves the combo enabled with nothing chosen; forrasokBetoltese reads the
  // enabled state to decide whether there is anything to pick.
  combo->setEnabled(combo->count() != 1);
  combo->setCurrentIndex(combo->count() == 1 ? 0 : -1);
}

// Makes one INSERT with a value group per code: company 3, user 7 and two codes give two groups
// that both begin with (3,7, and end with the quoted code. The list must not be empty, or VALUES
// would be followed by nothing.
QString tiltasBeszurasSQL(int cegId, int felhasznaloId, const QStringList& kodok) {
  QStringList sorok;
  const QString elotag =
      QLatin1Char('(') + QString::number(cegId) + QLatin1Char(',') + QString::number(felhasznaloId) + QLatin1Char(',');
  for (const QString& kod : kodok) sorok << elotag + SQLIdezet(kod) + QLatin1Char(')');
  return QStringLiteral("INSERT INTO JOGOSULTSAGOK (CEGID,FELHASZNALOID,LETILTOTTFUNKCIO) VALUES ") +
         sorok.join(QLatin1Char(','));
}

}  // namespace

// The order matters: the tabs are made before the check boxes that are placed on them, and the
// buttons before their signals are connected. No data is read here; the combos and the warehouse
// list stay empty until the window is shown.
TJogosultsagokForm::TJogosultsagokForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("JogosultsagokForm"));
  setWindowTitle(QStringLiteral("Jogosultságok"));
  auto* layout = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, layout);

  auto* felso = new QHBoxLayout;
  GBCegKival = new QGroupBox(QStringLiteral("Cég kiválasztása"), this);
  GBCegKival->setObjectName(QStringLiteral("GBCegKival"));
  auto* cegSor = new QHBoxLayout(GBCegKival);
  CegCombo = new QComboBox(GBCegKival);
  CegCombo->setObjectName(QStringLiteral("CegCombo"));
  CegCombo->setMinimumContentsLength(30);
  cegSor->addWidget(CegCombo, 1);
  felso->addWidget(GBCegKival, 1);

  GBAtvet = new QGroupBox(QStringLiteral("Beállítások átvétele felhasználó és cégnév alapján"), this);
  GBAtvet->setObjectName(QStringLiteral("GBAtvet"));
  auto* atvetSor = new QHBoxLayout(GBAtvet);
  ForrasFelhasznaloCombo = new QComboBox(GBAtvet);
  ForrasFelhasznaloCombo->setObjectName(QStringLiteral("ForrasFelhasznaloCombo"));
  ForrasCegCombo = new QComboBox(GBAtvet);
  ForrasCegCombo->setObjectName(QStringLiteral("ForrasCegCombo"));
  ForrasBtn = KepesGomb(GBAtvet, QStringLiteral("ForrasBtn"), QStringLiteral("&Átvét"), QStringLiteral("Atvetel"));
  atvetSor->addWidget(ForrasFelhasznaloCombo, 1);
  atvetSor->addWidget(ForrasCegCombo, 1);
  atvetSor->addWidget(ForrasBtn);
  felso->addWidget(GBAtvet, 1);
  layout->addLayout(felso);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Maps a tab caption to the widget inside its scroll area, whose grid layout takes the group
  // boxes.
  QHash<QString, QWidget*> lapok;
  for (const QString& lap : JogLapok()) lapok.insert(lap, lapKeszites(lap));
  layout->addWidget(PageControl1, 1);

  // Keyed by tab and group together, so the same group caption on two tabs gives two boxes.
  QHash<QString, CsoportElrendezes> csoportok;
  for (const TJogKod& k : JogKodok()) {
    auto* pipa = new QCheckBox(k.Sor.isEmpty() ? k.Felirat : QString(), this);
    // The object name is the code itself: Pipa finds the box by it and Adatmentes writes it into
    // the database, so it must stay equal to the stored code.
    pipa->setObjectName(k.Kod);
    pipa->setChecked(true);
    // The clicked signal comes from the user's action and not from setChecked, so loading the
    // rights does not mark them as changed.
    connect(pipa, &QCheckBox::clicked, this, &TJogosultsagokForm::CEG_BELEPESClick);
    Pipak << pipa;
    if (k.Lap.isEmpty()) {
      pipa->setParent(GBCegKival);
      cegSor->addWidget(pipa);
      continue;
    }
    // In a grid the box has no text of its own, so the tooltip joins the row label and the column
    // heading.
    if (!k.Sor.isEmpty()) pipa->setToolTip(k.Sor + QStringLiteral(": ") + k.Felirat);
    CsoportElrendezes& cs = csoportok[k.Lap + QLatin1Char('|') + k.Csoport];
    if (!cs.doboz) cs.doboz = csoportKeszites(k.Lap, k.Csoport, lapok.value(k.Lap));
    pipa->setParent(cs.doboz);
    cs.hozzaad(pipa, k);
  }
  CEG_BELEPES = Pipa(QStringLiteral("CEG_BELEPES"));

  // This group is not in the JogKodok table; csoportKeszites counts it as the last group of the
  // last tab.
  QGroupBox* raktarak = csoportKeszites(JogLapok().last(), kRaktarCsoport, lapok.value(JogLapok().last()));
  auto* raktarLayout = new QVBoxLayout(raktarak);
  RaktarCLB = new QListWidget(raktarak);
  RaktarCLB->setObjectName(QStringLiteral("RaktarCLB"));
  raktarLayout->addWidget(RaktarCLB, 1);
  auto* raktarGombok = new QHBoxLayout;
  Mind1 = KepesGomb(raktarak, QStringLiteral("Mind1"), QStringLiteral("Mind kijelöl"), QStringLiteral("MindKijelol"));
  Inverz1 = KepesGomb(raktarak, QStringLiteral("Inverz1"), QStringLiteral("Inverz"), QStringLiteral("Inverz"));
  Inverz1->setToolTip(QStringLiteral("Fordított kijelölés"));
  raktarGombok->addWidget(Mind1);
  raktarGombok->addWidget(Inverz1);
  raktarLayout->addLayout(raktarGombok);

  TeljesJogBtn = KepesGomb(this, QStringLiteral("TeljesJogBtn"), QStringLiteral("&Teljes jog"), QStringLiteral("TeljesJog"));
  MentesMegseSor(this, layout, OKBtn, MegseBtn)->insertWidget(0, TeljesJogBtn);

  connect(CegCombo, &QComboBox::currentIndexChanged, this, &TJogosultsagokForm::CegComboChange);
  connect(Mind1, &QPushButton::clicked, this, &TJogosultsagokForm::Mind1Click);
  connect(Inverz1, &QPushButton::clicked, this, &TJogosultsagokForm::Inverz1Click);
  // Unlike clicked, itemChanged also fires when code sets a check state. Mind1 and Inverz1 rely on
  // this to mark a change, and Adatbetoltes has to block the list's signals while it loads.
  connect(RaktarCLB, &QListWidget::itemChanged, this, [this] { Modositva = true; });
  connect(ForrasBtn, &QPushButton::clicked, this, &TJogosultsagokForm::ForrasBtnClick);
  connect(TeljesJogBtn, &QPushButton::clicked, this, &TJogosultsagokForm::TeljesJogBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &TJogosultsagokForm::MentesActExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { MentesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("felhasznalok_jogosultsag.htm")); });
  resize(1100, 680);
  KepernyonTartas(this);
}

// Covers a window destroyed without passing through done, which closes the same connection.
TJogosultsagokForm::~TJogosultsagokForm() { KapcsolatBontas(RaktarConnection); }

// Returns the inner widget rather than the scroll area, and gives it the grid layout that
// csoportKeszites casts to.
QWidget* TJogosultsagokForm::lapKeszites(const QString& lap) {
  auto* gorgeto = new QScrollArea(PageControl1);
  gorgeto->setWidgetResizable(true);
  auto* lapWidget = new QWidget(gorgeto);
  new QGridLayout(lapWidget);
  gorgeto->setWidget(lapWidget);
  PageControl1->addTab(gorgeto, lap);
  return lapWidget;
}

// The group boxes of a tab stand in columns: two when it has four groups,
// otherwise one column per group.
QGroupBox* TJogosultsagokForm::csoportKeszites(const QString& lap, const QString& csoport, QWidget* szulo) {
  auto* doboz = new QGroupBox(csoport, szulo);
  // The cast is unchecked, so szulo must be a widget made by lapKeszites.
  auto* racs = static_cast<QGridLayout*>(szulo->layout());
  QStringList lapCsoportjai;
  for (const TJogKod& k : JogKodok())
    if (k.Lap == lap && !lapCsoportjai.contains(k.Csoport)) lapCsoportjai << k.Csoport;
  if (lap == JogLapok().last()) lapCsoportjai << kRaktarCsoport;
  // The place comes from the full list of the tab's groups, not from what has been added so far.
  // With four groups, index 3 goes to row 1, column 1; with three groups, index 2 goes to row 0,
  // column 2.
  const int oszlopok = lapCsoportjai.size() == 4 ? 2 : static_cast<int>(lapCsoportjai.size());
  const int hely = static_cast<int>(lapCsoportjai.indexOf(csoport));
  racs->addWidget(doboz, hely / oszlopok, hely % oszlopok, Qt::AlignTop);
  return doboz;
}

// Ignores case, so a stored code matches its box however it is cased; an unknown code gives null,
// which the caller must check.
QCheckBox* TJogosultsagokForm::Pipa(const QString& kod) const {
  for (QCheckBox* p : Pipak)
    if (p->objectName().compare(kod, Qt::CaseInsensitive) == 0) return p;
  return nullptr;
}

void TJogosultsagokForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TJogosultsagokForm::FormShow() {
  FormPozicioVisszaallitas(this);
  FejFelirat->setText(QStringLiteral("Jogosultságok (") + FelhasznaloNev + QLatin1Char(')'));
  const bool enterNav = Foablak().EnterNavigacio;
  // When Enter steps between the fields, OK must not be the default button, or Enter would save.
  // Auto-default is switched off on every button for the same reason.
  OKBtn->setDefault(!enterNav);
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  EnterNavigacioBeallitas(this, enterNav);
  // Both are reset before the companies are filled in: CegComboChange skips a company that is
  // already loaded and asks about saving when Modositva is set, so a second showing would
  // otherwise keep old data or put a needless question.
  BetoltottCegID = 0;
  Modositva = false;
  cegekBetoltese();
  forrasokBetoltese();
  PageControl1->setCurrentIndex(0);
  CegCombo->setFocus();
}

// The companies by name, positioned on the current company (or the first);
// choosing it loads the rights.
void TJogosultsagokForm::cegekBetoltese() {
  {
    // The first item added to an empty combo becomes current and would start a load, so signals
    // are held back until the right company is selected.
    const QSignalBlocker blokk(CegCombo);
    CegCombo->clear();
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select id,cegnev,adatbazis from cegek order by cegnev"));
    for (; !q.Eof(); q.Next()) {
      CegCombo->addItem(q.AsString(QStringLiteral("cegnev")), q.AsInteger(QStringLiteral("id")));
      CegCombo->setItemData(CegCombo->count() - 1, q.AsString(QStringLiteral("adatbazis")), kAdatbazisSzerep);
    }
    q.Close();
    const int aktualis = CegCombo->findData(Foablak().CegID);
    CegCombo->setCurrentIndex(aktualis >= 0 ? aktualis : (CegCombo->count() > 0 ? 0 : -1));
  }
  // Called by hand because the selection was made with signals blocked. With no companies the
  // current data is 0 and nothing is loaded.
  CegComboChange();
}

void TJogosultsagokForm::forrasokBetoltese() {
  forrasComboFeltoltes(ForrasFelhasznaloCombo,
                       QStringLiteral("select id,fullname from felhasznalok where id<>1 and "
                                      "LOGINNAME not like '%-DELETED-%' order by fullname"),
                       QStringLiteral("fullname"));
  forrasComboFeltoltes(ForrasCegCombo, QStringLiteral("select id,cegnev from cegek order by cegnev"),
                       QStringLiteral("cegnev"));
  // Hidden when both combos have exactly one row, as there is then no other source to choose.
  GBAtvet->setVisible(ForrasFelhasznaloCombo->isEnabled() || ForrasCegCombo->isEnabled());
}

// Offers to save pending changes under the old company before loading the new one. Answering no
// drops them; answering yes with a save that does not succeed puts the combo back to the old
// company and keeps the edits on screen.
void TJogosultsagokForm::CegComboChange() {
  const int uj = CegCombo->currentData().toInt();
  if (uj <= 0 || uj == BetoltottCegID) return;
  if (Modositva &&
      IgenNemKerdes(QStringLiteral("Szeretné elmenteni az eddig megadott beállításokat?"),
                    QStringLiteral("Figyelem, az adatok megváltoztak!")) &&
      !raktarEllenorzottMentes()) {
    cegVisszaallitas();
    return;
  }
  // The save and the copy mode both go by this id, so it moves to the new company only after the
  // old one has been dealt with.
  BetoltottCegID = uj;
  Adatbetoltes(uj, FelhasznaloID, false);
}

void TJogosultsagokForm::cegVisszaallitas() {
  // Keeps the reset of the combo from running CegComboChange again.
  const QSignalBlocker blokk(CegCombo);
  CegCombo->setCurrentIndex(CegCombo->findData(BetoltottCegID));
}

// Everything allowed is the starting state; tiltasokAlkalmazasa then takes away what the rows
// deny.
void TJogosultsagokForm::MindenPipaBekapcs() {
  for (QCheckBox* p : Pipak) p->setChecked(true);
  Mind1Click();
}

// A stored code that has no check box is passed over.
void TJogosultsagokForm::PipaKikapcs(const QString& nev) {
  if (QCheckBox* p = Pipa(nev)) p->setChecked(false);
}

// Loads the rights of the user in the company. In copy mode the warehouse
// list of the company on screen stays, and the source's warehouse rows apply
// only when the source company is that company.
void TJogosultsagokForm::Adatbetoltes(int cegId, int felhasznaloId, bool masolas) {
  // Filling and ticking the list here is not a change by the user, so its itemChanged handler must
  // not run.
  const QSignalBlocker blokk(RaktarCLB);
  MindenPipaBekapcs();
  if (masolas) {
    // MindenPipaBekapcs has just ticked the whole list; it is cleared so that only the source's
    // warehouses end up ticked. The other branch rebuilds the list unticked.
    for (int i = 0; i < RaktarCLB->count(); ++i) RaktarCLB->item(i)->setCheckState(Qt::Unchecked);
  } else {
    raktarakBetoltese(cegId);
  }
  // No matching warehouse row means no restriction, so the whole list is ticked. With five
  // warehouses, two matching rows leave two ticked and none leave all five. Copying from another
  // company skips its warehouse rows and so ends with all ticked as well.
  if (tiltasokAlkalmazasa(cegId, felhasznaloId, !masolas || cegId == BetoltottCegID) == 0) MindetKijelol(RaktarCLB);
  Modositva = false;
}

// The company's warehouses, not ticked: through the company connection for
// the current company, otherwise through a connection of their own.
void TJogosultsagokForm::raktarakBetoltese(int cegId) {
  RaktarCLB->clear();
  const TMainFormAdatok& f = Foablak();
  QString kapcsolat = MainConnection;
  if (cegId == f.CegID) {
    // The current company needs no second connection, so one left from another company is closed.
    KapcsolatBontas(RaktarConnection);
  } else {
    kapcsolat = RaktarConnection;
    const QString adatbazis = CegCombo->itemData(CegCombo->findData(cegId), kAdatbazisSzerep).toString();
    if (!AdatbazisKapcsolodas(RaktarConnection, f.SQLJelszo, f.SQLFelhasznalo, adatbazis, f.Adatforras, false)) {
      FigyelmeztetoUzenet(QStringLiteral("Kapcsolathiba miatt a raktárra vonatkozó beállítás betöltése nem sikerült!"));
      // The list stays empty, which also blocks the save, because raktarEllenorzottMentes wants at
      // least one ticked warehouse. The stored warehouse rows are thus not replaced on the
      // strength of a list that was never read.
      return;
    }
  }
  try {
    Lekerdezes q(kapcsolat);
    q.Open(QStringLiteral("select id,megnevezes from raktar order by torolt nulls first, megnevezes"));
    for (; !q.Eof(); q.Next()) {
      auto* item = new QListWidgetItem(q.AsString(QStringLiteral("megnevezes")), RaktarCLB);
      item->setData(Qt::UserRole, q.AsInteger(QStringLiteral("id")));
      // A list item shows a check box only once its check state has been set.
      item->setCheckState(Qt::Unchecked);
    }
  } catch (const AdatbazisHiba& e) {
    // Losing the main connection concerns the whole program and is passed on. Other errors cost
    // only this list, which is emptied so that a partly read one cannot be saved.
    if (e.kapcsolatMegszakadt() && kapcsolat == MainConnection) throw;
    RaktarCLB->clear();
    FigyelmeztetoUzenet(QStringLiteral("Kapcsolathiba miatt a raktárra vonatkozó beállítás betöltése nem sikerült!"));
  }
}

// Unticks the denied codes; with warehouse rows, ticks the warehouses they
// allow. Returns the number of warehouse rows that matched a listed
// warehouse (rows of warehouses gone since allow nothing).
int TJogosultsagokForm::tiltasokAlkalmazasa(int cegId, int felhasznaloId, bool raktarSorok) {
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select letiltottfunkcio from jogosultsagok where cegid=? and felhasznaloid=?"),
         {cegId, felhasznaloId});
  int alkalmazott = 0;
  for (; !q.Eof(); q.Next()) {
    const QString sor = q.AsString(QStringLiteral("letiltottfunkcio"));
    if (!sor.contains(RaktarJogElotag, Qt::CaseInsensitive)) {
      PipaKikapcs(sor);
      continue;
    }
    // The skipped rows are not counted, so the caller gets 0 and ticks everything.
    if (!raktarSorok) continue;
    bool szam = false;
    // A row ending in "|12" gives warehouse 12. If the part after the bar is not a number, szam
    // stays false, the loop does not run and the row counts as unmatched.
    const int raktarId = KarakterUtaniResz(sor, QLatin1Char('|')).trimmed().toInt(&szam);
    bool talalt = false;
    for (int i = 0; szam && i < RaktarCLB->count(); ++i) {
      if (RaktarCLB->item(i)->data(Qt::UserRole).toInt() == raktarId) {
        RaktarCLB->item(i)->setCheckState(Qt::Checked);
        talalt = true;
      }
    }
    if (talalt) ++alkalmazott;
  }
  q.Close();
  return alkalmazott;
}

void TJogosultsagokForm::CEG_BELEPESClick() { Modositva = true; }

void TJogosultsagokForm::TeljesJogBtnClick() {
  MindenPipaBekapcs();
  // Set explicitly, since setChecked does not emit clicked. Nothing is stored until the user
  // saves.
  Modositva = true;
}

void TJogosultsagokForm::Mind1Click() { MindetKijelol(RaktarCLB); }

void TJogosultsagokForm::Inverz1Click() { KijelolesMegfordit(RaktarCLB); }

// Copies the chosen source's rights onto the screen only; a later save writes them for the edited
// user and the company in BetoltottCegID.
void TJogosultsagokForm::ForrasBtnClick() {
  if (ForrasFelhasznaloCombo->currentIndex() < 0) {
    ForrasFelhasznaloCombo->setFocus();
    FigyelmeztetoUzenet(
        QStringLiteral("Kérem, adja meg annak a felhasználónak a nevét, akinek a jogosultságait át szeretné venni!"));
    return;
  }
  if (ForrasCegCombo->currentIndex() < 0) {
    ForrasCegCombo->setFocus();
    FigyelmeztetoUzenet(QStringLiteral("Kérem, válassza ki azt a céget, melyből a jogosultságokat át szeretné venni!"));
    return;
  }
  Adatbetoltes(ForrasCegCombo->currentData().toInt(), ForrasFelhasznaloCombo->currentData().toInt(), true);
  // Must follow Adatbetoltes, which clears the flag at its end.
  Modositva = true;
}

int TJogosultsagokForm::kijeloltRaktarSzam() const {
  int db = 0;
  for (int i = 0; i < RaktarCLB->count(); ++i)
    if (RaktarCLB->item(i)->checkState() == Qt::Checked) ++db;
  return db;
}

// An empty selection cannot be stored: it would write no warehouse rows, and the next load reads
// that as every warehouse allowed. The user is taken to the last tab, where the list is.
bool TJogosultsagokForm::raktarEllenorzottMentes() {
  if (kijeloltRaktarSzam() == 0) {
    PageControl1->setCurrentIndex(PageControl1->count() - 1);
    FigyelmeztetoUzenet(QStringLiteral("Legalább 1 engedélyezett raktárt válasszon ki!"));
    return false;
  }
  return Adatmentes();
}

void TJogosultsagokForm::MentesActExecute() {
  // The right is tested before the warehouse check, and the window closes only after a successful
  // save.
  if (RendszergazdaJogosultsag() && raktarEllenorzottMentes()) accept();
}

// Replaces the user's rows of the company in one transaction, for the
// administrator only, whoever opened the window: the denied codes, and the
// allowed warehouses unless every warehouse is ticked. The
// user's row is locked first, so two saves of his rights cannot interleave.
bool TJogosultsagokForm::Adatmentes() {
  OKBtn->setFocus();
  // Tested here too, because CegComboChange reaches the save without going through
  // MentesActExecute.
  if (!RendszergazdaJogosultsag())
    return false;
  QStringList sorok;
  for (QCheckBox* p : Pipak)
    if (!p->isChecked()) sorok << p->objectName();
  // Five of five ticked writes no warehouse row, and a warehouse added later then loads as allowed
  // too; three of five writes three rows.
  if (kijeloltRaktarSzam() < RaktarCLB->count()) {
    for (int i = 0; i < RaktarCLB->count(); ++i)
      if (RaktarCLB->item(i)->checkState() == Qt::Checked)
        sorok << RaktarJogElotag + QString::number(RaktarCLB->item(i)->data(Qt::UserRole).toInt());
  }
  const int cegId = BetoltottCegID;
  const int felhasznaloId = FelhasznaloID;
  // The rows are collected beforehand and the delete comes before the insert, so running the block
  // again leaves the same result.
  const bool ok = TranzakcioHaromProbalkozas(RendszerConnection, [&] {
    Lekerdezes q(RendszerConnection);
    q.ExecSQL(QStringLiteral("select id from felhasznalok where id=? for update"), {felhasznaloId});
    q.ExecSQL(QStringLiteral("delete from jogosultsagok where cegid=? and felhasznaloid=?"), {cegId, felhasznaloId});
    // With no denials and no warehouse limit the delete alone is enough: having no rows means full
    // rights.
    if (!sorok.isEmpty()) q.ExecSQL(tiltasBeszurasSQL(cegId, felhasznaloId, sorok));
  });
  if (!ok)
    FigyelmeztetoUzenet(
        QStringLiteral("Hiba történt a jogosultságok elmentése közben! A beállítások nem lettek elmentve!"));
  return ok;
}

// Accepting and rejecting both end here, so the position is stored and the warehouse connection
// closed either way.
void TJogosultsagokForm::done(int r) {
  FormPozicioMegjegyzes(this);
  KapcsolatBontas(RaktarConnection);
  QDialog::done(r);
}
