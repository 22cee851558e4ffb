/*
 * Lists the companies of the system database in a grid and creates, edits, deletes, backs up and
 * restores them from there. GenerateQuery reads the list into CegekQ, and AktualisCeg and Cegek
 * turn its rows into the TCegAdat values that the backup and restore functions take. RendezoMezo
 * and RendezesIrany hold the order and MentettCegID the row to return to, so an action sets these
 * first and then has frissites read the list again. CegAdatbazisBelepesElott stands apart from the
 * window and decides whether a company can be entered when its database is not on the server.
 */
#include "app/cegek.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/cegekmod.h"
#include "app/kilepes.h"
#include "app/mainform.h"
#include "app/sugo.h"
#include "app/visszatoltes.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/gridbeallitas.h"
#include "common/gridkereses.h"
#include "common/kozos.h"
#include "common/nyilvantartaskeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/felulet.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"

namespace {

const QString kCim = QStringLiteral("Cégek karbantartása");
const QString kGridKulcs = QStringLiteral("Cégek karbantartása V2");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kMentesPath = QStringLiteral("Mentés path");
const QString kCegSzuro = QStringLiteral("Összes cégadat mentés fájl (*.grm)");
const QString kRendszerSzuro = QStringLiteral("Összes rendszermentés fájl (*.grs)");
const QString kSikeresVisszatoltes = QStringLiteral("A visszatöltés sikeresen befejeződött!");
const QString kUjrainditas = QStringLiteral("A visszatöltés után a program azonnali újraindítása szükséges!");

QPushButton* gomb(QWidget* szulo, const char* nev, const QString& felirat, const char* kep) {
  auto* b = KepesGomb(szulo, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
  // Auto-default buttons of a dialog would take Enter; with it off, Enter stays free for the grid
  // and the search, where it opens the company.
  b->setAutoDefault(false);
  return b;
}

// The last folder of a backup or restore; at first the user's data folder.
QString mentesMappa() {
  const QString mappa = RegistryOlvas(true, kBeallitasok, kMentesPath, QString());
  if (!mappa.isEmpty())
    return mappa;
  // mkpath also succeeds when the folder is already there, so no test is needed before it.
  QDir().mkpath(FelhasznaloiAdatMappa());
  return FelhasznaloiAdatMappa();
}

// Called as soon as a file is chosen, so the folder is remembered even if the backup or restore
// then fails.
void mentesMappaTarolas(const QString& fajl) { RegistryIr(true, kBeallitasok, kMentesPath, FajlKonyvtar(fajl)); }

// Disables the window for the time of the work, then enables and raises it.
auto ablakLetiltas(QWidget* ablak) {
  ablak->setEnabled(false);
  // The caller must keep the guard in a named variable, since an unnamed one would enable the
  // window again at once. It also runs on an early return and when an exception leaves the
  // function.
  return qScopeGuard([ablak] {
    ablak->setEnabled(true);
    ablak->raise();
  });
}

}  // namespace

TCegekForm::TCegekForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CegekForm"));
  setWindowTitle(kCim);
  auto* layout = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, layout, kCim);

  auto* keresoSor = new QHBoxLayout;
  auto* keresoKep = new QLabel(this);
  keresoKep->setPixmap(TKepTarForm::Ikon(QStringLiteral("SMKereses")).pixmap(16));
  KeresoMezo = new QLineEdit(this);
  KeresoMezo->setObjectName(QStringLiteral("KeresoMezo"));
  KeresoMezo->setMaxLength(50);
  // Tab passes over the search field; it takes the focus by a click.
  KeresoMezo->setFocusPolicy(Qt::ClickFocus);
  KeresesInfoLabel = new QLabel(this);
  KeresesInfoLabel->setObjectName(QStringLiteral("KeresesInfoLabel"));
  keresoSor->addWidget(keresoKep);
  keresoSor->addWidget(KeresoMezo);
  keresoSor->addWidget(KeresesInfoLabel, 1);
  layout->addLayout(keresoSor);

  CegekQ = new QSqlQueryModel(this);
  wwDBGrid1 = new QTableView(this);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setModel(CegekQ);
  wwDBGrid1->setItemDelegate(new DatumosMegjelenites(wwDBGrid1));
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  wwDBGrid1->verticalHeader()->hide();
  layout->addWidget(wwDBGrid1, 1);

  auto* gombok = new QHBoxLayout;
  UjBtn = gomb(this, "UjBtn", QStringLiteral("Új cég"), "Uj");
  ModositBtn = gomb(this, "ModositBtn", QStringLiteral("Módosítás"), "Modosit");
  TorlesBtn = gomb(this, "TorlesBtn", QStringLiteral("Törlés"), "Torles");
  CegMentBtn = gomb(this, "CegMentBtn", QStringLiteral("Mentés"), "cegmentes");
  CegToltBtn = gomb(this, "CegToltBtn", QStringLiteral("Visszatöltés"), "cegtoltes");
  FrissitBtn = gomb(this, "FrissitBtn", QStringLiteral("Frissítés"), "Frissit");
  HelpBtn = gomb(this, "HelpBtn", QStringLiteral("Segítség [F1]"), "smhelp16");
  MegseBtn = gomb(this, "MegseBtn", QStringLiteral("Bezárás"), "Megse");
  for (QPushButton* b : {UjBtn, ModositBtn, TorlesBtn, CegMentBtn, CegToltBtn, FrissitBtn})
    gombok->addWidget(b);
  gombok->addStretch();
  gombok->addWidget(HelpBtn);
  gombok->addWidget(MegseBtn);
  layout->addLayout(gombok);

  MentMenu = new QMenu(this);
  MentMenu->setObjectName(QStringLiteral("MentMenu"));
  Kivlasztottcgmentse1 = MentMenu->addAction(QStringLiteral("Kiválasztott cég adatainak elmentése"), this,
                                             &TCegekForm::Kivlasztottcgmentse1Click);
  Teljesrendszersszescgmentse1 = MentMenu->addAction(QStringLiteral("Aktuális rendszerállapot (összes cég) elmentése"),
                                                     this, &TCegekForm::Teljesrendszersszescgmentse1Click);
  MentMenu->setDefaultAction(Kivlasztottcgmentse1);
  ToltMenu = new QMenu(this);
  ToltMenu->setObjectName(QStringLiteral("ToltMenu"));
  Kivlasztottcgvisszatltse1 = ToltMenu->addAction(QStringLiteral("Kiválasztott cég adatainak visszatöltése"), this,
                                                  &TCegekForm::Kivlasztottcgvisszatltse1Click);
  Teljesrendszervisszatltse1 = ToltMenu->addAction(QStringLiteral("Korábbi rendszerállapot (összes cég) helyreállítása"),
                                                   this, &TCegekForm::Teljesrendszervisszatltse1Click);
  ToltMenu->setDefaultAction(Kivlasztottcgvisszatltse1);

  connect(UjBtn, &QPushButton::clicked, this, &TCegekForm::UjActExecute);
  connect(ModositBtn, &QPushButton::clicked, this, &TCegekForm::ModositActExecute);
  connect(TorlesBtn, &QPushButton::clicked, this, &TCegekForm::TorlesActExecute);
  connect(CegMentBtn, &QPushButton::clicked, this, &TCegekForm::MentActExecute);
  connect(CegToltBtn, &QPushButton::clicked, this, &TCegekForm::VisszatoltesActExecute);
  connect(FrissitBtn, &QPushButton::clicked, this, &TCegekForm::FrissitActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("cegek.htm")); });
  connect(wwDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TCegekForm::wwDBGrid1TitleClick);
  // Has to exist before the first FormShow, because oszlop and GenerateQuery both go through it.
  Kereses = new TGridKereses(wwDBGrid1, KeresoMezo, KeresesInfoLabel, kGridKulcs);
  Kereses->RendezoMezo = [this] { return RendezoMezo; };
  // Moving the search to another column sorts the list by that column, ascending;
  // FrissitActExecute keeps the current company selected meanwhile.
  Kereses->RendezesMezore = [this](const QString& mezo) {
    RendezoMezo = mezo.toUpper();
    RendezesIrany = QStringLiteral("ASC");
    FrissitActExecute();
  };
  Kereses->EnterMuvelet = [this] { ModositActExecute(); };

  new QShortcut(QKeySequence(Qt::Key_Insert), this, [this] { UjActExecute(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { TorlesActExecute(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), this, [this] { MentActExecute(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_V), this, [this] { VisszatoltesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { FrissitActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("cegek.htm")); });
}

void TCegekForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TCegekForm::FormShow() {
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 661);
  KeresesInfoLabel->setText(TGridKereses::AltalanosSugo);
  // Both order fields go into the SQL text, so they must be set before GenerateQuery. Every show
  // starts again from the name, ascending.
  RendezoMezo = QStringLiteral("CEGNEV");
  RendezesIrany = QStringLiteral("ASC");
  GenerateQuery();
  sorKivalasztas(Foablak().CegID);
  wwDBGrid1->setFocus();
}

void TCegekForm::done(int r) {
  AblakMeretMentes(this);
  // The rows are dropped on closing; FormShow reads them again if the window is shown once more.
  CegekQ->clear();
  QDialog::done(r);
}

void TCegekForm::GenerateQuery() {
  const bool novekvo = RendezesIrany == QLatin1String("ASC");
  // A column name cannot be a bound parameter, so RendezoMezo is joined into the text and must
  // name a column of this query. Companies without a value come first in ascending and last in
  // descending order: sorted by UTOLSOMENTES ascending, those with no backup date lead the list.
  CegekQ->setQuery(QStringLiteral("select ID, CEGNEV, ADATBAZIS, UTOLSOMENTES, BUILDNO from cegek \norder by ") +
                       RendezoMezo + (novekvo ? QStringLiteral(" ASC NULLS FIRST") : QStringLiteral(" DESC NULLS LAST")),
                   Kapcsolat(RendszerConnection));
  // QSqlQueryModel only records an error. Throwing it as AdatbazisHiba sends it the way of the
  // other database errors, a lost connection included.
  if (CegekQ->lastError().isValid())
    throw AdatbazisHibaKeszites(CegekQ->lastError(), RendszerConnection);
  // The model may load a long result in portions. Everything is fetched here because rowCount,
  // sorKivalasztas and Cegek work on the loaded rows; without this a system backup could miss
  // companies.
  while (CegekQ->canFetchMore())
    CegekQ->fetchMore();
  CegekQ->setHeaderData(oszlop(QStringLiteral("CEGNEV")), Qt::Horizontal, QStringLiteral("Cég neve"));
  CegekQ->setHeaderData(oszlop(QStringLiteral("UTOLSOMENTES")), Qt::Horizontal, QStringLiteral("Utolsó mentés dátuma"));
  // Hidden columns stay in the model: AktualisCeg reads ID and ADATBAZIS from it, and
  // TorlesActExecute reads BUILDNO.
  for (const char* rejtett : {"ID", "ADATBAZIS", "BUILDNO"})
    wwDBGrid1->setColumnHidden(oszlop(QString::fromLatin1(rejtett)), true);
  QHeaderView* fejlec = wwDBGrid1->horizontalHeader();
  fejlec->setSortIndicatorShown(true);
  // A column is never narrower than its whole title.
  const int betu = wwDBGrid1->fontMetrics().averageCharWidth();
  // With an average character of 7 pixels CEGNEV gets 48 * 7 = 336 and UTOLSOMENTES 23 * 7 = 161,
  // unless the title needs more.
  for (const auto& [mezo, karakterek] : {std::pair{QStringLiteral("CEGNEV"), 48}, {QStringLiteral("UTOLSOMENTES"), 23}}) {
    const int o = oszlop(mezo);
    wwDBGrid1->setColumnWidth(o, std::max(karakterek * betu, fejlec->sectionSizeHint(o)));
  }
  // Comes after the default widths, so that they do not overwrite what it sets.
  Kereses->OszlopokBetoltese();
  // The sorting is done by the query, so the arrow in the header has to be set to match it by
  // hand.
  fejlec->setSortIndicator(oszlop(RendezoMezo), novekvo ? Qt::AscendingOrder : Qt::DescendingOrder);
  if (MainForm)
    MainForm->LabelCegValasztas->setVisible(CegekQ->rowCount() > 1);
}

int TCegekForm::oszlop(const QString& mezo) const { return Kereses->Oszlop(mezo); }

void TCegekForm::sorKivalasztas(int cegId) {
  if (CegekQ->rowCount() == 0)
    return;
  // Keeps a hidden ID column from becoming current. After a new query there is no current cell and
  // column() is -1, so the larger value is the index of CEGNEV, which is 1 in this query.
  const int o = std::max(wwDBGrid1->currentIndex().column(), oszlop(QStringLiteral("CEGNEV")));
  const int idOszlop = oszlop(QStringLiteral("ID"));
  // An ID that is not in the list, such as 0 or a company just deleted, leaves the first row
  // selected.
  int sor = 0;
  for (int i = 0; i < CegekQ->rowCount(); ++i)
    if (CegekQ->index(i, idOszlop).data().toInt() == cegId)
      sor = i;
  wwDBGrid1->setCurrentIndex(CegekQ->index(sor, o));
}

void TCegekForm::frissites() {
  GenerateQuery();
  // The caller stores the wanted ID in MentettCegID beforehand, as the new query drops the grid's
  // current row.
  sorKivalasztas(MentettCegID);
}

// Without a current row the result is an empty TCegAdat; callers recognise it by ID 0 and stop.
TCegAdat TCegekForm::AktualisCeg() const {
  const QModelIndex i = wwDBGrid1->currentIndex();
  if (!i.isValid())
    return {};
  const auto ertek = [&](const char* m) { return CegekQ->index(i.row(), oszlop(QString::fromLatin1(m))).data(); };
  return {ertek("ID").toInt(), ertek("CEGNEV").toString(), ertek("ADATBAZIS").toString()};
}

// Gives the companies as last read and in the grid's order, not as they are in the database now.
// The full backup and the system restore therefore refresh the list just before calling it.
QList<TCegAdat> TCegekForm::Cegek() const {
  QList<TCegAdat> lista;
  for (int sor = 0; sor < CegekQ->rowCount(); ++sor) {
    const auto ertek = [&](const char* m) { return CegekQ->index(sor, oszlop(QString::fromLatin1(m))).data(); };
    lista.append({ertek("ID").toInt(), ertek("CEGNEV").toString(), ertek("ADATBAZIS").toString()});
  }
  return lista;
}

void TCegekForm::FrissitActExecute() {
  // An empty list has no current company, so the ID stored earlier is kept.
  if (CegekQ->rowCount() > 0)
    MentettCegID = AktualisCeg().ID;
  frissites();
}

void TCegekForm::wwDBGrid1TitleClick(int o) {
  // PostgreSQL gives unquoted column names back in lower case, while RendezoMezo is kept in upper
  // case; without toUpper a second click would not be seen as the same column. Clicking CEGNEV
  // while it is ascending turns it to descending, and a click on UTOLSOMENTES then starts
  // ascending.
  const QString m = GridMezoNev(*wwDBGrid1, o).toUpper();
  if (m == RendezoMezo)
    RendezesIrany = RendezesIrany == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
  else
    RendezesIrany = QStringLiteral("ASC");
  RendezoMezo = m;
  FrissitActExecute();
}

// An ID of 0 opens the editor for a new company. The editor hands back the saved ID in its own
// MentettCegID, so a new company is selected after the refresh too.
void TCegekForm::szerkesztes(int cegId) {
  TCegekModForm ablak(this);
  ablak.ModositandoCegID = cegId;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return;
  MentettCegID = ablak.MentettCegID;
  frissites();
  // The main window shows the name of the company in use, so editing that one must renew the
  // caption and its tooltip. The name is queried again, not taken from the grid.
  if (cegId != 0 && cegId == Foablak().CegID && MainForm) {
    MainForm->FeliratCegnev->setToolTip(CegAdatLekerdezes(cegId).CEGNEV);
    MainForm->FeliratCegnevKiirasFrissites();
  }
}

void TCegekForm::UjActExecute() {
  if (RendszergazdaJogosultsag())
    szerkesztes(0);
}

void TCegekForm::ModositActExecute() {
  // A search that matched nothing leaves no company to modify.
  if (CegekQ->rowCount() > 0 && !wwDBGrid1->currentIndex().isValid())
    return;
  // On an empty list, modifying turns into creating a company. The test above lets this case
  // through, as it stops only when there are rows but none is current.
  if (RendszergazdaJogosultsag())
    szerkesztes(CegekQ->rowCount() == 0 ? 0 : AktualisCeg().ID);
}

// The rows go first, in one transaction, and only as listed: a database
// that cannot be dropped then stays on the server unused, while a company
// never loses its database and keeps its row, and a company changed since
// the list was read keeps both.
void TCegekForm::TorlesActExecute() {
  const TCegAdat ceg = AktualisCeg();
  if (ceg.ID == 0 || !RendszergazdaJogosultsag())
    return;
  // Taken from the row as it was listed, before a refresh can replace it; it tells
  // ListazottSorModositas which state of the company the user saw.
  const int buildno =
      CegekQ->index(wwDBGrid1->currentIndex().row(), oszlop(QStringLiteral("BUILDNO"))).data().toInt();
  if (ceg.ID == Foablak().CegID) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a cég nem törölhető, mert jelenleg is használatban van!"));
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("FIGYELEM! A CÉG TÖRLÉSÉVEL A CÉG ÖSSZES ADATA EL FOG VESZNI!\rBiztos benne, hogy "
                                    "véglegesen törölni szeretné ezt a céget?"),
                     QStringLiteral("Törlés")))
    return;
  HomokoraKurzor kurzor;
  TListazottModositas m;
  m.Torles = true;
  // The rights rows that name the company go together with it, or they would remain for an ID that
  // no longer exists. The lambda holds ceg by reference, which is enough because m is used only
  // inside this function.
  m.Munka = [&ceg](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from jogosultsagok where cegid=?"), {ceg.ID});
  };
  m.Hiba = QStringLiteral("Hiba történt a céges bejegyzések eltávolítása közben! A cég törlése nem sikerült!");
  const TListazottEredmeny e = ListazottSorModositas(QStringLiteral("cegek"), ceg.ID, buildno, m, RendszerConnection);
  if (!e.Kesz()) {
    FigyelmeztetoUzenet(e.Uzenet);
    // Nothing was dropped yet at this point. The list is read again, so the user sees the
    // company's present state with the same row selected.
    MentettCegID = ceg.ID;
    frissites();
    return;
  }
  try {
    // A database name cannot be bound either, so it goes in as a quoted identifier with inner
    // quotes doubled: a"b becomes "a""b". The copy is needed because replace changes the string in
    // place and ceg is const. PostgreSQL refuses DROP DATABASE inside a transaction, hence its
    // place after the deletion of the rows.
    QString nev = ceg.ADATBAZIS;
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("DROP DATABASE IF EXISTS \"") + nev.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                 QLatin1Char('"'));
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the common handler. Other errors only bring a message,
    // because the company's rows are already gone and the list still has to be refreshed below.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A cég adatbázisának eltávolítása a kiszolgálóról nem sikerült!\r(Ennek "
                                       "lehetséges oka, hogy az adatbázis épp használatban van!)"));
  }
  frissites();
}

// A positive cegId names the company directly and asks for no administrator's right here; 0 means
// the grid's current row and, like the system backup, does ask for it. utotag counts only for the
// system backup. False covers a refused right and a missing company as well as a failed backup.
bool TCegekForm::AdatbazisMentes(const QString& fajl, bool rendszer, const QString& utotag, int cegId) {
  if ((rendszer || cegId <= 0) && !RendszergazdaJogosultsag())
    return false;
  if (rendszer)
    return RendszerMentes(fajl, Cegek(), utotag);
  const TCegAdat ceg = cegId > 0 ? CegAdatLekerdezes(cegId) : AktualisCeg();
  return ceg.ID != 0 && CegMentes(fajl, ceg, cegId > 0);
}

// Any workstation may back up: pg_dump writes the file where the program runs.
void TCegekForm::MentActExecute() {
  // With a single company there is nothing to choose between, so the full backup starts without
  // the menu.
  if (CegekQ->rowCount() == 1)
    Teljesrendszersszescgmentse1Click();
  else
    MentMenu->popup(QCursor::pos());
}

QString TCegekForm::mentesFajlKerdes(const QString& alapFajl, const QString& kiterjesztes, const QString& szuro) {
  QString fajl = Felulet().fajlMentes(this, QStringLiteral("Mentés helye"), mentesMappa() + QLatin1Char('/') + alapFajl, szuro);
  if (fajl.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Mentési folyamat megszakítva!"));
    return fajl;
  }
  // Only a name without an extension gets one: "ceg" becomes "ceg.grm", while "ceg.bak" stays as
  // typed.
  if (QFileInfo(fajl).suffix().isEmpty())
    fajl += QLatin1Char('.') + kiterjesztes;
  mentesMappaTarolas(fajl);
  return fajl;
}

void TCegekForm::Kivlasztottcgmentse1Click() {
  const TCegAdat ceg = AktualisCeg();
  if (ceg.ID == 0 || !RendszergazdaJogosultsag() ||
      !IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rÖn a(z) ") + ceg.CEGNEV +
                         QStringLiteral(" adatainak elmentésére készül!\r\rBiztos benne, hogy szeretné elindítani a "
                                        "mentési folyamatot?"),
                     QStringLiteral("Figyelem")))
    return;
  const QString fajl = mentesFajlKerdes(CegMentesFajlNev(ceg), QStringLiteral("grm"), kCegSzuro);
  if (fajl.isEmpty())
    return;
  // Taken only after the questions and the file dialog, and held to the end of the function, so
  // the grid's row cannot be changed by the user during the backup.
  const auto engedelyezes = ablakLetiltas(this);
  // The ID 0 makes AdatbazisMentes read the current row again, which is still the company the user
  // confirmed.
  if (AdatbazisMentes(fajl, false, QString(), 0)) {
    TajekoztatoUzenet(QStringLiteral("A mentés sikeresen befejeződött!"));
    MentettCegID = ceg.ID;
    frissites();
  }
}

void TCegekForm::Teljesrendszersszescgmentse1Click() {
  if (!RendszergazdaJogosultsag() ||
      !IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rÖn a teljes rendszer elmentésére készül!\rA teljes mentés magába "
                                    "foglalja az összes cég adatainak, valamint a rendszeradatbázis tartalmának mentését "
                                    "is!\r\rA későbbi teljes visszatöltéshez a mentés folyamán létrehozott összes fájlra "
                                    "szükség lesz!\r\rBiztos benne, hogy szeretné elindítani a mentési folyamatot?"),
                     QStringLiteral("Figyelem")))
    return;
  const QString fajl = mentesFajlKerdes(RendszerMentesFajlNev, QStringLiteral("grs"), kRendszerSzuro);
  if (fajl.isEmpty())
    return;
  const auto engedelyezes = ablakLetiltas(this);
  // Reads the list afresh so that companies added on other machines since the window opened get
  // into the backup.
  FrissitActExecute();
  if (TeljesRendszerMentes(fajl, Cegek())) {
    TajekoztatoUzenet(QStringLiteral("A mentés sikeresen befejeződött!"));
    frissites();
  }
}

void TCegekForm::VisszatoltesActExecute() {
  // The check stands before the menu, so it covers both kinds of restore offered there. Backup has
  // no such condition.
  if (!KiszolgaloGepE()) {
    FigyelmeztetoUzenet(QStringLiteral("A Visszatöltés funkció csak a kiszolgáló gépről (") + Foablak().SzerverGep +
                        QStringLiteral(") indítható!"));
    return;
  }
  ToltMenu->popup(QCursor::pos());
}

QString TCegekForm::visszatoltesFajlKerdes(const QString& szuro) {
  const QString fajl =
      Felulet().fajlMegnyitas(this, QStringLiteral("Visszatölteni kívánt állomány megadása"), mentesMappa(), szuro);
  // A cancelled dialog and a file that does not exist are treated alike: the empty result stops
  // the caller, and the remembered folder does not change.
  if (fajl.isEmpty() || !QFileInfo::exists(fajl)) {
    FigyelmeztetoUzenet(QStringLiteral("Visszatöltési folyamat megszakítva!"));
    return QString();
  }
  mentesMappaTarolas(fajl);
  return fajl;
}

void TCegekForm::Kivlasztottcgvisszatltse1Click() {
  const TCegAdat ceg = AktualisCeg();
  if (ceg.ID == 0 || !RendszergazdaJogosultsag() ||
      !IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rÖn a(z) ") + ceg.CEGNEV +
                         QStringLiteral(" adatainak fájlból történő visszatöltésére készül! A visszatöltés során a "
                                        "jelenlegi adatok felülírásra kerülnek!\r\rAz adatok visszatöltését akkor "
                                        "ajánlott elindítani, amikor más felhasználók nem használják a programot ebbe a "
                                        "cégbe bejelentkezve!\r\rBiztos benne, hogy szeretné felülírni az eddigi "
                                        "adatokat?"),
                     QStringLiteral("Figyelem")))
    return;
  const QString fajl = visszatoltesFajlKerdes(QStringLiteral("Összes cégadat mentés fájl (*.grm *._grm)"));
  if (fajl.isEmpty())
    return;
  const auto engedelyezes = ablakLetiltas(this);
  // On failure no success message follows and the program keeps running; the guard enables the
  // window again.
  if (!CegVisszatoltes(fajl, ceg))
    return;
  TajekoztatoUzenet(kSikeresVisszatoltes);
  // The data of the company in use has been replaced under the running program, so it has to stop.
  // Restoring another company does not disturb the current work.
  if (ceg.ID == Foablak().CegID) {
    FigyelmeztetoUzenet(kUjrainditas);
    ProgramLeallitas();
  }
}

void TCegekForm::Teljesrendszervisszatltse1Click() {
  if (!RendszergazdaJogosultsag() ||
      !IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rÖn egy korábbi rendszerállapot helyreállítására készül!\rA korábbi "
                                    "rendszerállapot helyreállításával a jelenlegi adatok az összes cégben el fognak "
                                    "veszni!\r\rKérjük a visszatöltést csak akkor indítsa el, ha más felhasználók "
                                    "jelenleg nem használják a programot!\r\rBiztos benne, hogy szeretné felülírni az "
                                    "eddigi összes adatot a korábbi rendszerállapot szerint?"),
                     QStringLiteral("Figyelem")))
    return;
  const QString fajl = visszatoltesFajlKerdes(kRendszerSzuro);
  if (fajl.isEmpty())
    return;
  const auto engedelyezes = ablakLetiltas(this);
  FrissitActExecute();
  if (RendszerVisszatoltes(fajl, Cegek()))
    TajekoztatoUzenet(kSikeresVisszatoltes);
  // The state of the connections decides how to go on, not the result of the restore. If both are
  // open, the window continues with a fresh list, even after a failed restore.
  if (KapcsolatNyitva(MainConnection) && KapcsolatNyitva(RendszerConnection)) {
    FrissitActExecute();
    return;
  }
  // At least one connection is closed, so the list is emptied instead of refreshed, and the
  // program ends after the warning.
  CegekQ->clear();
  FigyelmeztetoUzenet(kUjrainditas);
  ProgramLeallitas();
}

void CegekKarbantartasa() {
  if (!RendszergazdaJogosultsag())
    return;
  TCegekForm ablak;
  ModalMutat(&ablak);
}

// Returns true when entry may go on: the database exists, or the user agreed to have an empty one
// made. It only asks and creates nothing itself.
bool CegAdatbazisBelepesElott(const QString& cegnev, const QString& adatbazis) {
  // pg_database lists the databases of the whole server, so the system connection can look for the
  // company's one. Here the name is a value to compare and is quoted as a string, unlike in DROP
  // DATABASE.
  if (RekordSzam(RendszerConnection, QStringLiteral("oid"), QStringLiteral("pg_database"),
                 QStringLiteral("datname=") + SQLIdezet(adatbazis)) > 0)
    return true;
  return IgenNemKerdes(QStringLiteral("A(z) ") + cegnev + QStringLiteral(" cég adatbázisa (") + adatbazis +
                           QStringLiteral(") nem található a kiszolgálón!\r\rAmennyiben a cég adatairól van mentése, "
                                          "azt az adatbázis létrehozása után a Cégek karbantartása ablakban tudja "
                                          "visszatölteni.\r\rKívánja üres adatbázissal létrehozni a cég "
                                          "adatbázisát?"),
                       QStringLiteral("Figyelem"));
}
