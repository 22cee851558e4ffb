/*
 * Shows the user accounts in a sortable, searchable grid and starts the creating, editing,
 * deleting and restricting of them. GenerateQuery reads the whole list again in the order held in
 * RendezoMezo and RendezesIrany, so both must be set before it runs, as FormShow does. Changes put
 * the wanted id in PozicioID and go through lekerdezesPozicioval, which rebuilds the list and
 * finds that row again. Typing in the grid is led by eventFilter to the search box, and kereses
 * then moves the grid's cursor by the sort field, so the searched column and the sorted one are
 * kept the same.
 */
#include "app/felhasznalok.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/felhasznalokmod.h"
#include "app/jogosultsagok.h"
#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/gridbeallitas.h"
#include "common/nyilvantartaskeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Column positions in the select of GenerateQuery; a change to the order there must be made here
// too. ID and BUILDNO are read for the operations and stay hidden in the grid.
enum Oszlop { kID = 0, kLoginName = 1, kFullName = 2, kBuildno = 3 };

// Besides being the title, this text is passed as the name when the grid's column layout is saved
// and loaded, so both calls must use the same one.
const QString kCim = QStringLiteral("Felhasználói fiókok karbantartása");
const QString kAltalanosSugo = QStringLiteral("(A kereséshez kezdjen el gépelni a táblázat kívánt oszlopában!)");

QPushButton* gomb(QWidget* szulo, const char* nev, const QString& felirat, const char* kep) {
  auto* b = KepesGomb(szulo, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one of them; here Enter belongs to the grid and the search box.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFelhasznalokForm::TFelhasznalokForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FelhasznalokForm"));
  setWindowTitle(kCim);
  auto* layout = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, layout, kCim);

  auto* keresoSor = new QHBoxLayout;
  KeresoMezo = new QLineEdit(this);
  KeresoMezo->setObjectName(QStringLiteral("KeresoMezo"));
  KeresoMezo->setMaxLength(50);
  KeresesSugo = new QLabel(kAltalanosSugo, this);
  KeresesSugo->setObjectName(QStringLiteral("KeresesSugo"));
  keresoSor->addWidget(KeresoMezo);
  keresoSor->addWidget(KeresesSugo, 1);
  layout->addLayout(keresoSor);

  FelhasznalokQ = new QSqlQueryModel(this);
  DBGrid1 = new QTableView(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setModel(FelhasznalokQ);
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid1->verticalHeader()->hide();
  DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(DBGrid1, 1);

  auto* gombok = new QHBoxLayout;
  UjBtn = gomb(this, "UjBtn", QStringLiteral("Új fiók"), "Uj");
  ModositBtn = gomb(this, "ModositBtn", QStringLiteral("Módosítás"), "Modosit");
  TorolBtn = gomb(this, "TorolBtn", QStringLiteral("Törlés"), "Torles");
  JogosultsagBtn = gomb(this, "JogosultsagBtn", QStringLiteral("Jogosultság"), "Jogosultsag");
  FrissitBtn = gomb(this, "FrissitBtn", QStringLiteral("Frissítés"), "Frissit");
  BezarBtn = gomb(this, "BezarBtn", QStringLiteral("Bezárás"), "Megse");
  for (QPushButton* b : {UjBtn, ModositBtn, TorolBtn, JogosultsagBtn, FrissitBtn}) gombok->addWidget(b);
  gombok->addStretch();
  gombok->addWidget(BezarBtn);
  layout->addLayout(gombok);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addSection(QStringLiteral("Felhasználóhoz kapcsolódó műveletek:"));
  PopupMenu1->addAction(QStringLiteral("Módosítás"), this, &TFelhasznalokForm::ModositasActExecute);
  PopupMenu1->addAction(QStringLiteral("Törlés"), this, &TFelhasznalokForm::TorlesActExecute);
  PopupMenu1->addAction(QStringLiteral("Jogosultság"), this, &TFelhasznalokForm::JogosultsagActExecute);
  // A scroll area reports the position in its viewport's coordinates, so it is the viewport, not
  // the grid, that maps it to the screen.
  connect(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

  connect(UjBtn, &QPushButton::clicked, this, &TFelhasznalokForm::UjFiokActExecute);
  connect(ModositBtn, &QPushButton::clicked, this, &TFelhasznalokForm::ModositasActExecute);
  connect(TorolBtn, &QPushButton::clicked, this, &TFelhasznalokForm::TorlesActExecute);
  connect(JogosultsagBtn, &QPushButton::clicked, this, &TFelhasznalokForm::JogosultsagActExecute);
  connect(FrissitBtn, &QPushButton::clicked, this, &TFelhasznalokForm::FrissitesActExecute);
  connect(BezarBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFelhasznalokForm::DBGrid1TitleClick);
  // A disabled widget loses the focus, so the grid gets it back once it is enabled again.
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
    DBGrid1->setEnabled(false);
    ModositasActExecute();
    DBGrid1->setEnabled(true);
    DBGrid1->setFocus();
  });
  connect(KeresoMezo, &QLineEdit::textEdited, this, &TFelhasznalokForm::kereses);
  // GenerateQuery sets default column widths, which also fires sectionResized; without the flag
  // those defaults would be saved over the user's own layout.
  const auto oszlopokMentese = [this] {
    if (!m_lekerdezesFolyamatban) GridOszlopokMentese(*DBGrid1, kCim);
  };
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this, oszlopokMentese);
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, oszlopokMentese);
  DBGrid1->installEventFilter(this);
  KeresoMezo->installEventFilter(this);

  new QShortcut(QKeySequence(Qt::Key_Insert), this, [this] { UjFiokActExecute(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { TorlesActExecute(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_J), this, [this] { JogosultsagActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { FrissitesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("felhasznalok.htm")); });
}

void TFelhasznalokForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Runs on every show event and starts afresh: full name ascending, no remembered row.
// GenerateQuery is called directly, so the cursor lands on the first row.
void TFelhasznalokForm::FormShow() {
  AblakMeretBetoltes(this);
  FormPozicioVisszaallitas(this);
  MinimalisMeretBeallitas(this, 601);
  PozicioID = 0;
  KeresesSugo->setText(kAltalanosSugo);
  RendezoMezo = QStringLiteral("FULLNAME");
  RendezesIrany = QStringLiteral("ASC");
  GenerateQuery();
  DBGrid1->setFocus();
}

// Accepting and rejecting both end here, so the size is saved and the query released however the
// window is closed.
void TFelhasznalokForm::done(int r) {
  AblakMeretMentes(this);
  FelhasznalokQ->clear();
  QDialog::done(r);
}

// The sort field and direction are set only from the grid's own columns.
void TFelhasznalokForm::GenerateQuery() {
  // The guard lowers the flag on every way out, including the throw below; otherwise column
  // changes would no longer be saved.
  m_lekerdezesFolyamatban = true;
  const auto vege = qScopeGuard([this] { m_lekerdezesFolyamatban = false; });
  FelhasznalokQ->setQuery(QStringLiteral("select ID, LOGINNAME, FULLNAME, BUILDNO from felhasznalok "
                                         "where loginname not like '%-DELETED-%' order by ") +
                              RendezoMezo + QLatin1Char(' ') + RendezesIrany,
                          Kapcsolat(RendszerConnection));
  // The model reports a failed query only through lastError. It also loads rows in batches, so the
  // loop reads to the end: the search, the End key and the return to PozicioID all rely on
  // rowCount covering the whole list.
  if (FelhasznalokQ->lastError().isValid()) throw AdatbazisHibaKeszites(FelhasznalokQ->lastError(), RendszerConnection);
  while (FelhasznalokQ->canFetchMore()) FelhasznalokQ->fetchMore();
  FelhasznalokQ->setHeaderData(kLoginName, Qt::Horizontal, QStringLiteral("Bejelentkezési név"));
  FelhasznalokQ->setHeaderData(kFullName, Qt::Horizontal, QStringLiteral("Teljes név"));
  DBGrid1->setColumnHidden(kID, true);
  const int betu = DBGrid1->fontMetrics().averageCharWidth();
  // The default widths come before the layout is loaded, so that loaded widths can replace them.
  DBGrid1->setColumnWidth(kLoginName, 30 * betu);
  DBGrid1->setColumnWidth(kFullName, 59 * betu);
  GridOszlopokBetoltese(*DBGrid1, kCim);
  DBGrid1->setColumnHidden(kBuildno, true);
  const int rendezett = RendezoMezo == QLatin1String("LOGINNAME") ? kLoginName : kFullName;
  // The arrow only displays the order; the sorting itself is done by the database in the order by
  // clause.
  DBGrid1->horizontalHeader()->setSortIndicatorShown(true);
  DBGrid1->horizontalHeader()->setSortIndicator(
      rendezett, RendezesIrany == QLatin1String("ASC") ? Qt::AscendingOrder : Qt::DescendingOrder);
  if (FelhasznalokQ->rowCount() > 0) DBGrid1->setCurrentIndex(FelhasznalokQ->index(0, rendezett));
}

// Rebuilds the list and puts the cursor on PozicioID, in the same column.
void TFelhasznalokForm::lekerdezesPozicioval() {
  // Taken before the rebuild, which moves the cursor. Without a current cell column() is -1, and
  // max turns that, like the hidden ID column 0, into the login name column. If PozicioID is no
  // longer listed, for example after a deletion, the cursor stays on the first row, where
  // GenerateQuery put it.
  const int oszlop = std::max(static_cast<int>(kLoginName), DBGrid1->currentIndex().column());
  GenerateQuery();
  for (int sor = 0; sor < FelhasznalokQ->rowCount(); ++sor) {
    if (FelhasznalokQ->index(sor, kID).data().toInt() == PozicioID) {
      DBGrid1->setCurrentIndex(FelhasznalokQ->index(sor, oszlop));
      return;
    }
  }
}

int TFelhasznalokForm::AktualisSorID() const {
  const QModelIndex i = DBGrid1->currentIndex();
  return i.isValid() ? FelhasznalokQ->index(i.row(), kID).data().toInt() : 0;
}

// Whatever the column, the result is one of two fixed literals, and it is joined into the query
// text as it stands, since a column name cannot be a bound parameter.
QString TFelhasznalokForm::aktualisMezo(int oszlop) const {
  return oszlop == kLoginName ? QStringLiteral("LOGINNAME") : QStringLiteral("FULLNAME");
}

// The current row's id for deleting or restricting: 0 without rows, and 0
// after the warning on the administrator's row.
int TFelhasznalokForm::kezelhetoSorID(const QString& rendszergazdaUzenet) const {
  const int id = AktualisSorID();
  const QString login = FelhasznalokQ->index(DBGrid1->currentIndex().row(), kLoginName).data().toString();
  // The administrator is recognised by id 1 or by the login name in any letter case. With an empty
  // list the row is -1, the name is empty and the id is 0, so 0 is returned without a warning.
  if (id == 1 || login.compare(QStringLiteral("Rendszergazda"), Qt::CaseInsensitive) == 0) {
    FigyelmeztetoUzenet(rendszergazdaUzenet);
    return 0;
  }
  return id;
}

void TFelhasznalokForm::FrissitesActExecute() {
  PozicioID = AktualisSorID();
  lekerdezesPozicioval();
}

void TFelhasznalokForm::DBGrid1TitleClick(int oszlop) {
  const QString mezo = aktualisMezo(oszlop);
  // The comparison needs the old RendezoMezo, so it is overwritten only afterwards. From FULLNAME
  // ASC, a click on the full name gives FULLNAME DESC, and a click on the login name gives
  // LOGINNAME ASC.
  if (mezo == RendezoMezo)
    RendezesIrany = RendezesIrany == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
  else
    RendezesIrany = QStringLiteral("ASC");
  RendezoMezo = mezo;
  FrissitesActExecute();
}

// Id 0 stands for a new account. MentettID comes back from the dialog, so a newly created account
// is also found and selected; after a cancel the list is not read again.
void TFelhasznalokForm::szerkesztes(int felhasznaloId) {
  TFelhasznalokModForm ablak(this);
  ablak.FelhasznaloID = felhasznaloId;
  if (ModalMutat(&ablak) != QDialog::Accepted) return;
  PozicioID = ablak.MentettID;
  lekerdezesPozicioval();
}

void TFelhasznalokForm::UjFiokActExecute() { szerkesztes(0); }

void TFelhasznalokForm::ModositasActExecute() { szerkesztes(AktualisSorID()); }

// A deleted account keeps its row, so documents keep their owner: its login
// name gets "-DELETED-" and its id, which frees the name for a new account.
// Only the account as listed. Like every change of accounts and rights, it
// asks for the administrator where it runs, whoever opened the window.
void TFelhasznalokForm::TorlesActExecute() {
  if (!RendszergazdaJogosultsag())
    return;
  const int id = kezelhetoSorID(QStringLiteral("A Rendszergazda felhasználói fiók nem törölhető!"));
  if (id == 0)
    return;
  // The build number as it was read with the list, handed on with the id to identify the listed
  // state of the row.
  const int buildno = FelhasznalokQ->index(DBGrid1->currentIndex().row(), kBuildno).data().toInt();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a felhasználói fiókot?"),
                     QStringLiteral("Törlés")))
    return;
  TListazottModositas m;
  // The new name is at most 30 characters long: with id 57 the first 19 characters are kept, then
  // come the 9 of "-DELETED-" and the 2 digits. The id at the end keeps two deleted accounts with
  // the same beginning apart.
  m.Beallitas = QStringLiteral("loginname = left(loginname, 21 - length(id::text)) || '-DELETED-' || id");
  m.Feltetel = QStringLiteral(" and id<>1 and loginname not like '%-DELETED-%'");
  // The rights of the account are removed as part of the same operation, while its own row
  // remains.
  m.Munka = [id](Lekerdezes& q) { q.ExecSQL(QStringLiteral("delete from jogosultsagok where felhasznaloid=?"), {id}); };
  m.Hiba = QStringLiteral("Hiba történt a felhasználói fiók eltávolítása közben! A felhasználói fiók törlése nem "
                          "sikerült!");
  const TListazottEredmeny e =
      ListazottSorModositas(QStringLiteral("felhasznalok"), id, buildno, m, RendszerConnection);
  if (!e.Kesz())
    FigyelmeztetoUzenet(e.Uzenet);
  // The list is read again after a failure too, so the user sees the current state of the
  // accounts.
  FrissitesActExecute();
}

void TFelhasznalokForm::JogosultsagActExecute() {
  if (!RendszergazdaJogosultsag())
    return;
  const int id = kezelhetoSorID(QStringLiteral("A Rendszergazda jogosultságai nem korlátozhatóak!"));
  if (id == 0) return;
  TJogosultsagokForm ablak(this);
  ablak.FelhasznaloID = id;
  ablak.FelhasznaloNev = FelhasznalokQ->index(DBGrid1->currentIndex().row(), kFullName).data().toString();
  ModalMutat(&ablak);
}

// Entering the search box makes the grid's current column the sort field.
void TFelhasznalokForm::KeresoMezoEnter() {
  const int oszlop = std::max(static_cast<int>(kLoginName), DBGrid1->currentIndex().column());
  const QString mezo = aktualisMezo(oszlop);
  if (mezo != RendezoMezo) {
    RendezoMezo = mezo;
    RendezesIrany = QStringLiteral("ASC");
    // Sorting again keeps the current account selected, because the refresh stores its id first.
    FrissitesActExecute();
  }
  KeresesSugo->setText(QStringLiteral("(Keresés ") + FelhasznalokQ->headerData(oszlop, Qt::Horizontal).toString() +
                       QStringLiteral(" szerint.)"));
}

void TFelhasznalokForm::KeresoMezoExit() {
  // Every name begins with an empty text, so searching with an empty box would throw the cursor
  // back to the first row.
  if (!KeresoMezo->text().isEmpty()) kereses();
  KeresesSugo->setText(kAltalanosSugo);
}

// The first row, in the list's order, whose sort field begins with the text.
void TFelhasznalokForm::kereses() {
  const QString szoveg = KeresoMezo->text();
  const int oszlop = RendezoMezo == QLatin1String("LOGINNAME") ? kLoginName : kFullName;
  for (int sor = 0; sor < FelhasznalokQ->rowCount(); ++sor) {
    if (FelhasznalokQ->index(sor, oszlop).data().toString().startsWith(szoveg, Qt::CaseInsensitive)) {
      DBGrid1->setCurrentIndex(FelhasznalokQ->index(sor, oszlop));
      return;
    }
  }
}

bool TFelhasznalokForm::gridBillentyu(QKeyEvent* e) {
  const int oszlop = std::max(static_cast<int>(kLoginName), DBGrid1->currentIndex().column());
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ModositasActExecute();
      return true;
    case Qt::Key_Home:
      if (FelhasznalokQ->rowCount() > 0) DBGrid1->setCurrentIndex(FelhasznalokQ->index(0, oszlop));
      return true;
    case Qt::Key_End:
      if (FelhasznalokQ->rowCount() > 0)
        DBGrid1->setCurrentIndex(FelhasznalokQ->index(FelhasznalokQ->rowCount() - 1, oszlop));
      return true;
    default:
      break;
  }
  const QString szoveg = e->text();
  if (!GepeltKarakter(e))
    return false;
  // The focus comes first: entering the box may sort the list by the current column, and the
  // search must run on that order and field.
  KeresoMezo->setFocus();
  KeresoMezo->setText(szoveg);
  KeresoMezo->setCursorPosition(static_cast<int>(szoveg.size()));
  // setText does not emit textEdited, so the first typed character has to start the search itself.
  kereses();
  return true;
}

bool TFelhasznalokForm::eventFilter(QObject* o, QEvent* e) {
  if (o == DBGrid1 && e->type() == QEvent::KeyPress) return gridBillentyu(static_cast<QKeyEvent*>(e));
  if (o == KeresoMezo) {
    if (e->type() == QEvent::FocusIn)
      KeresoMezoEnter();
    else if (e->type() == QEvent::FocusOut)
      KeresoMezoExit();
    else if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      // These keys only lead back to the grid. They are consumed here because the dialog would
      // otherwise close on Escape; the focus events above are passed on, as the box needs them
      // itself.
      if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        DBGrid1->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

// The right is checked before the window is built, so a refusal shows no accounts.
void FelhasznaloiFiokok() {
  if (!RendszergazdaJogosultsag())
    return;
  TFelhasznalokForm ablak;
  ModalMutat(&ablak);
}
