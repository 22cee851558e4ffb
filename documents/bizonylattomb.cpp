/*
 * A list window maintains the document number pads of one type, invoice or delivery note.
 * BizonylattombKezeles sets TombTipus before showing, and the first showEvent loads the list
 * through GenerateQuery. Editing goes through SzerkMeghivas and deletion through ToroltActExecute;
 * both end in Frissites, which reloads the list and puts the cursor back by id. The model holds
 * all fields of the rows, and the hidden ones serve the actions. m_betoltes marks the time of
 * loading, when column moves must not be stored.
 */
#include "documents/bizonylattomb.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/gridbeallitas.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "common/sugobillentyu.h"
#include "documents/bizonylattombszerk.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// One key serves both types of pad, so they share the column layout.
const QString kOszlopKulcs = QStringLiteral("Bizonylattömbök");

// The default pad is drawn bold.
class TTombModell : public QSqlQueryModel {
 public:
  using QSqlQueryModel::QSqlQueryModel;
  QVariant data(const QModelIndex& i, int szerep) const override {
    // Only the font request is answered here, and only for rows marked T; other roles and rows get
    // the base model's answer.
    if (szerep == Qt::FontRole && record(i.row()).value(QStringLiteral("alapertelmezett")).toString() == QLatin1String("T")) {
      QFont f;
      f.setBold(true);
      return f;
    }
    return QSqlQueryModel::data(i, szerep);
  }
};

}  // namespace

TBizonylattombForm::TBizonylattombForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BizonylattombForm"));
  auto* l = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, l);
  BizonylattombQ = new TTombModell(this);
  BizonylattombGrid = new QTableView(this);
  BizonylattombGrid->setObjectName(QStringLiteral("BizonylattombGrid"));
  BizonylattombGrid->setModel(BizonylattombQ);
  BizonylattombGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  BizonylattombGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  BizonylattombGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  BizonylattombGrid->verticalHeader()->hide();
  BizonylattombGrid->horizontalHeader()->setSectionsMovable(true);
  BizonylattombGrid->horizontalHeader()->setStretchLastSection(true);
  BizonylattombGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  l->addWidget(BizonylattombGrid, 1);
  auto* gombok = new QHBoxLayout;
  UjBtn = KepesGomb(this, QStringLiteral("UjBtn"), QStringLiteral("Új tömb"), QStringLiteral("Uj"));
  ModositBtn = KepesGomb(this, QStringLiteral("ModositBtn"), QStringLiteral("Módosítás"), QStringLiteral("Modosit"));
  TorlesBtn = KepesGomb(this, QStringLiteral("TorlesBtn"), QStringLiteral("Törlés"), QStringLiteral("Torles"));
  FrissitBtn = KepesGomb(this, QStringLiteral("FrissitBtn"), QStringLiteral("Frissítés"), QStringLiteral("Frissit"));
  BezarasBtn = KepesGomb(this, QStringLiteral("BezarasBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  for (QPushButton* b : {UjBtn, ModositBtn, TorlesBtn, FrissitBtn}) {
    // Without this, Enter in the dialog could press one of the buttons; here Enter belongs to the
    // grid, where it opens the selected pad.
    b->setAutoDefault(false);
    gombok->addWidget(b);
  }
  gombok->addStretch();
  gombok->addWidget(BezarasBtn);
  BezarasBtn->setAutoDefault(false);
  l->addLayout(gombok);

  PopupMenu = new QMenu(this);
  QAction* cim = PopupMenu->addAction(QStringLiteral("Számlatömbhöz kapcsolódó műveletek:"));
  QFont felkover = cim->font();
  felkover.setBold(true);
  cim->setFont(felkover);
  // The entry is only a heading of the menu, so it is disabled and can't be chosen.
  cim->setEnabled(false);
  PopupMenu->addSeparator();
  PopupMenu->addAction(QStringLiteral("Módosítás"), this, &TBizonylattombForm::ModositActExecute);
  PopupMenu->addAction(QStringLiteral("Törlés"), this, &TBizonylattombForm::ToroltActExecute);

  connect(UjBtn, &QPushButton::clicked, this, &TBizonylattombForm::UjActionExecute);
  connect(ModositBtn, &QPushButton::clicked, this, &TBizonylattombForm::ModositActExecute);
  connect(TorlesBtn, &QPushButton::clicked, this, &TBizonylattombForm::ToroltActExecute);
  connect(FrissitBtn, &QPushButton::clicked, this, &TBizonylattombForm::FrissitActExecute);
  connect(BezarasBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(BizonylattombGrid, &QTableView::doubleClicked, this, &TBizonylattombForm::ModositActExecute);
  // The position of a scroll area's context menu is given in viewport coordinates, so it is mapped
  // from the viewport; mapping from the grid would shift the menu by the header's height.
  connect(BizonylattombGrid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu->popup(BizonylattombGrid->viewport()->mapToGlobal(p)); });
  // A moved column is stored at once; widths when the window closes.
  connect(BizonylattombGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
    // Restoring a saved layout may move sections as well; without the check a half-restored order
    // could be written back.
    if (!m_betoltes)
      GridOszlopokMentese(*BizonylattombGrid, kOszlopKulcs);
  });
  new QShortcut(QKeySequence(Qt::Key_Insert), this, [this] { UjActionExecute(); });
  // The filter catches Enter, Home and End before the table view handles them in its own way.
  BizonylattombGrid->installEventFilter(this);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { ToroltActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { FrissitActExecute(); });
  SugoBillentyu(this, QStringLiteral("bizonylattomb.htm"));
  // Sizes are given for 96 dpi and scaled: at 144 dpi the width of 520 becomes 780.
  resize(520 * logicalDpiX() / 96, 360 * logicalDpiY() / 96);
}

void TBizonylattombForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The type is not known yet in the constructor, so the title and the list wait for the first
  // showing. A later show event, such as after restoring a minimized window, must not reload and
  // lose the selection.
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  setWindowTitle(TombTipus == QLatin1String("S") ? QStringLiteral("Számlatömbök kezelése")
                                                 : QStringLiteral("Szállítólevéltömbök kezelése"));
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 477 * logicalDpiX() / 96);
  // The title has to be set before this, because the heading is made from it; the minimum and
  // stored sizes are applied before the rows appear.
  GenerateQuery();
  // An id that is not in the list selects the first row, so 0 serves as "start at the top".
  SorKivalasztas(0);
  BizonylattombGrid->setFocus();
}

void TBizonylattombForm::GenerateQuery() {
  HomokoraKurzor kurzor;
  m_betoltes = true;
  QSqlQuery q(Kapcsolat(MainConnection));
  // Pads without a prefix come first, then the others in order of prefix.
  q.prepare(QStringLiteral("select b.* from bizonylattomb b where tipus=? order by b.elotag nulls first"));
  q.addBindValue(TombTipus);
  q.exec();
  BizonylattombQ->setQuery(std::move(q));
  // The result of exec is not examined on its own; a failed query leaves its error in the model,
  // where it is picked up here.
  if (BizonylattombQ->lastError().isValid()) {
    // The flag must be cleared before the exception leaves, otherwise later column moves would no
    // longer be stored.
    m_betoltes = false;
    throw AdatbazisHibaKeszites(BizonylattombQ->lastError(), MainConnection);
  }
  const QSqlRecord r = BizonylattombQ->record();
  // Everything is hidden first and three columns are shown again below. Fields such as id, buildno
  // and alapertelmezett stay readable through record() though the user doesn't see them.
  for (int i = 0; i < r.count(); ++i)
    BizonylattombGrid->setColumnHidden(i, true);
  for (const auto& [mezo, cim] : {std::pair{QStringLiteral("elotag"), QStringLiteral("Előtag")},
                                  std::pair{QStringLiteral("nyitosorszam"), QStringLiteral("Kezdő sorszám")},
                                  std::pair{QStringLiteral("megjegyzes"), QStringLiteral("Megjegyzés")}}) {
    const int i = r.indexOf(mezo);
    BizonylattombQ->setHeaderData(i, Qt::Horizontal, cim);
    BizonylattombQ->setHeaderData(i, Qt::Horizontal, mezo.toUpper(), Qt::UserRole);
    BizonylattombGrid->setColumnHidden(i, false);
  }
  // Widths by content are only the starting point; the stored layout is loaded after them so that
  // the user's own settings win.
  oszlopSzelessegek();
  GridOszlopokBetoltese(*BizonylattombGrid, kOszlopKulcs);
  m_betoltes = false;
  FejFelirat->setText(windowTitle() + QStringLiteral(" (") + QString::number(BizonylattombQ->rowCount()) +
                      QStringLiteral(" db)"));
}

// Each column as wide as its contents and its title in the header's bold
// font.
void TBizonylattombForm::oszlopSzelessegek() {
  QHeaderView* fejlec = BizonylattombGrid->horizontalHeader();
  QFont felkover = fejlec->font();
  felkover.setBold(true);
  const QFontMetrics m(felkover);
  BizonylattombGrid->resizeColumnsToContents();
  for (int i = 0; i < BizonylattombQ->columnCount(); ++i)
    if (!fejlec->isSectionHidden(i))
      fejlec->resizeSection(i, std::max(fejlec->sectionSize(i),
                                        m.horizontalAdvance(BizonylattombQ->headerData(i, Qt::Horizontal).toString()) +
                                            3 * m.averageCharWidth()));
}

// Without a current row the result is an empty string, which AktualisID turns into 0.
QString TBizonylattombForm::aktualisErtek(const QString& mezo) const {
  const QModelIndex i = BizonylattombGrid->currentIndex();
  return i.isValid() ? BizonylattombQ->record(i.row()).value(mezo).toString() : QString();
}

int TBizonylattombForm::AktualisID() const { return aktualisErtek(QStringLiteral("id")).toInt(); }

void TBizonylattombForm::SorKivalasztas(int id) {
  if (BizonylattombQ->rowCount() == 0)
    return;
  // Row 0 remains the choice when the id isn't found, for instance after the pad was deleted.
  int sor = 0;
  for (int i = 0; i < BizonylattombQ->rowCount(); ++i)
    if (BizonylattombQ->record(i).value(QStringLiteral("id")).toInt() == id)
      sor = i;
  // The cursor keeps its column across rows. With no current cell column() is -1, and the prefix
  // column, one of the shown ones, is taken instead.
  const int oszlop = std::max(BizonylattombGrid->currentIndex().column(),
                              BizonylattombQ->record().indexOf(QStringLiteral("elotag")));
  BizonylattombGrid->setCurrentIndex(BizonylattombQ->index(sor, oszlop));
}

// Enter modifies the pad; Home and End go to the first and the last pad.
bool TBizonylattombForm::eventFilter(QObject* o, QEvent* e) {
  if (o != BizonylattombGrid || e->type() != QEvent::KeyPress)
    return QDialog::eventFilter(o, e);
  switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ModositActExecute();
      return true;
    case Qt::Key_Home:
      sorra(0);
      return true;
    case Qt::Key_End:
      sorra(BizonylattombQ->rowCount() - 1);
      return true;
    default:
      return QDialog::eventFilter(o, e);
  }
}

void TBizonylattombForm::sorra(int sor) {
  // On an empty list End arrives with -1 and nothing happens.
  if (sor >= 0)
    SorKivalasztas(BizonylattombQ->record(sor).value(QStringLiteral("id")).toInt());
}

void TBizonylattombForm::Frissites(int id) {
  // Reloading resets the model and with it the current cell, so the id to return to must be read
  // beforehand; callers pass it in as an argument.
  GenerateQuery();
  SorKivalasztas(id);
}

void TBizonylattombForm::SzerkMeghivas(int id) {
  // Id 0 opens the editor for a new pad. After saving, the cursor goes to MentettID, which for a
  // new pad is known only from the editor; a cancelled edit leaves the list as it is.
  TBizonylattombSzerkForm szerk(this);
  szerk.TombTipus = TombTipus;
  szerk.TombID = id;
  if (ModalMutat(&szerk) == QDialog::Accepted)
    Frissites(szerk.MentettID);
}

void TBizonylattombForm::UjActionExecute() { SzerkMeghivas(0); }

// With nothing to modify, the action starts a new pad.
void TBizonylattombForm::ModositActExecute() { SzerkMeghivas(BizonylattombQ->rowCount() == 0 ? 0 : AktualisID()); }

void TBizonylattombForm::FrissitActExecute() { Frissites(AktualisID()); }

void TBizonylattombForm::ToroltActExecute() {
  if (BizonylattombQ->rowCount() == 0)
    return;
  // The id is kept for the whole procedure, since the reloads below change the current row.
  const int id = AktualisID();
  // The default pad can't be deleted until another state is set for it; this test uses the row as
  // it was listed.
  if (aktualisErtek(QStringLiteral("alapertelmezett")) == QLatin1String("T")) {
    FigyelmeztetoUzenet(QStringLiteral("Alapértelmezettnek kijelölt tétel biztonsági okokból nem törölhető!\rAmennyiben "
                                       "mindenképp szeretné törölni ezt a tételt, úgy szüntesse meg az alapértelmezett "
                                       "kijelölést!"));
    return;
  }
  Lekerdezes db(MainConnection);
  db.Open(QStringLiteral("select count(*) as db from bizonylattomb where tipus=?"), {TombTipus});
  // The count is asked from the database, not taken from the list, which may be out of date. It
  // counts only pads of this type, so one must remain of each type, and the list is reloaded to
  // show the present state.
  if (db.AsInteger(QStringLiteral("db")) == 1) {
    FigyelmeztetoUzenet(
        QStringLiteral("Ez a tétel nem törölhető, mert legalább 1 bizonylattömbnek lennie kell a rendszerben!"));
    Frissites(id);
    return;
  }
  const QString elotag = aktualisErtek(QStringLiteral("elotag")).trimmed();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné a kijelölt bizonylattömbre vonatkozó beállítást?"),
                     QStringLiteral("Törlés (Előtag: ") + (elotag.isEmpty() ? QStringLiteral("nincs megadva") : elotag) +
                         QLatin1Char(')')))
    return;
  TListazottModositas m;
  m.Torles = true;
  // The condition repeats the default check in the deletion itself, for a pad that became the
  // default after the list was loaded. The buildno passed along is the one from the listed row.
  m.Feltetel = QStringLiteral(" and alapertelmezett is null");
  m.Hiba = QStringLiteral("A bizonylattömb törlése nem sikerült! Próbálja újra!");
  const TListazottEredmeny e =
      ListazottSorModositas(QStringLiteral("bizonylattomb"), id, aktualisErtek(QStringLiteral("buildno")).toInt(), m);
  if (!e.Kesz())
    FigyelmeztetoUzenet(e.Uzenet);
  // The list is reloaded after a refusal too, so the user sees the row's current state. After a
  // successful deletion the id is gone and the first row is selected.
  Frissites(id);
}

// Accepting and rejecting both pass through here, including Esc and the Close button, so the
// layout is saved on each of these ways out. It must be saved before clear(), which takes the
// columns away from the grid.
void TBizonylattombForm::done(int r) {
  AblakMeretMentes(this);
  GridOszlopokMentese(*BizonylattombGrid, kOszlopKulcs);
  BizonylattombQ->clear();
  QDialog::done(r);
}

void BizonylattombKezeles(const QString& tipus) {
  TBizonylattombForm ablak;
  // The type must be set before showing, as the query and the title depend on it; "S" means
  // invoice pads, and other values get the delivery note title.
  ablak.TombTipus = tipus;
  ModalMutat(&ablak);
}
