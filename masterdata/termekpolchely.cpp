/*
 * Shows one product's shelf place in each warehouse that is not deleted and lets the user change
 * or delete it. Every edit goes to the working table named in PolchelyTabla; the product editor's
 * own save copies it to the real one. The caller sets TermekID, TermekNev and PolchelyTabla first,
 * because the first show event loads the list from them. Buttons, double click and the table's key
 * filter all lead to ModositActExecute, which swaps the list for the edit panel. Applying writes
 * the place, leaves edit mode and reloads the list on the same warehouse.
 */
#include "masterdata/termekpolchely.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "common/sugobillentyu.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Column 0 holds the warehouse name and carries its id; this one holds the place.
constexpr int kPolchelyOszlop = 1;

// A character that starts an empty place: printable, not a blank after
// upper-casing.
bool kezdoKarakter(const QString& szoveg) {
  // Arrow and function keys give an empty text, so they end here.
  if (szoveg.size() != 1)
    return false;
  // Upper-casing first lets small letters through the ranges below: "a" becomes "A", code 65.
  const QChar c = szoveg.at(0).toUpper();
  // Starting at 33 leaves out the space (32) and control codes such as Backspace (8) and Esc (27).
  if (c.unicode() >= 33 && c.unicode() <= 96)
    return true;
  // Only capitals are needed here, since c is already upper-cased: "é" arrives as "É".
  return QStringLiteral("{|}ÁÉÍÓŐÖÚŰÜ").contains(c);
}

}  // namespace

// Builds the controls only. Nothing is queried yet, because the caller fills in the product fields
// after construction.
TTermekPolchelyForm::TTermekPolchelyForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TermekPolchelyForm"));
  setWindowTitle(QStringLiteral("Aktuális polchely pozíciók"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  TermekCsoport = new QGroupBox(this);
  auto* cs = new QVBoxLayout(TermekCsoport);
  wwDBGrid1 = new QTableWidget(0, 2, TermekCsoport);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Raktár neve"), QStringLiteral("Polchely")});
  // Cells stay read-only, so a change has to pass the permission check in ModositActExecute.
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  wwDBGrid1->verticalHeader()->hide();
  wwDBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  wwDBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The filter sees key presses before the table does, so Enter, Home, End and typed letters can
  // be given their own meaning.
  wwDBGrid1->installEventFilter(this);
  TablazatBetuBeallitas(wwDBGrid1);
  cs->addWidget(wwDBGrid1);
  fo->addWidget(TermekCsoport, 1);

  ModositasPanel = new QGroupBox(QStringLiteral("Polchely módosítása"), this);
  ModositasPanel->setObjectName(QStringLiteral("ModositasPanel"));
  auto* mp = new QHBoxLayout(ModositasPanel);
  auto* cimke = new QLabel(QStringLiteral("Polchely:"), ModositasPanel);
  PolchelyEdit = new QLineEdit(ModositasPanel);
  PolchelyEdit->setObjectName(QStringLiteral("PolchelyEdit"));
  PolchelyEdit->setMaxLength(20);
  cimke->setBuddy(PolchelyEdit);
  AlkalmazBtn = KepesGomb(ModositasPanel, QStringLiteral("AlkalmazBtn"), QStringLiteral("&Alkalmaz"),
                          QStringLiteral("Rendben"));
  MegseModositBtn = KepesGomb(ModositasPanel, QStringLiteral("MegseModositBtn"), QStringLiteral("Mégse"),
                              QStringLiteral("Megse"));
  mp->addWidget(cimke);
  mp->addWidget(PolchelyEdit, 1);
  mp->addWidget(AlkalmazBtn);
  mp->addWidget(MegseModositBtn);
  fo->addWidget(ModositasPanel);
  // The panel's visibility is the flag of edit mode: reject and the delete shortcut test it.
  ModositasPanel->hide();

  auto* gombok = new QHBoxLayout;
  fo->addLayout(gombok);
  ModositBtn = KepesGomb(this, QStringLiteral("ModositBtn"), QStringLiteral("Módosítás\n[ Enter ]"),
                         QStringLiteral("Modosit"));
  TorolBtn = KepesGomb(this, QStringLiteral("TorolBtn"), QStringLiteral("Törlés\n[ Ctrl+Del ]"),
                       QStringLiteral("Torles"));
  BezarBtn = KepesGomb(this, QStringLiteral("BezarBtn"), QStringLiteral("Bezárás\n[ Esc ]"), QStringLiteral("Megse"));
  for (QPushButton* b : {ModositBtn, TorolBtn, BezarBtn})
    b->setAutoDefault(false);
  gombok->addWidget(ModositBtn);
  gombok->addWidget(TorolBtn);
  gombok->addStretch(1);
  gombok->addWidget(BezarBtn);

  connect(ModositBtn, &QPushButton::clicked, this, [this] { ModositActExecute(); });
  connect(wwDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ModositActExecute(); });
  connect(TorolBtn, &QPushButton::clicked, this, &TTermekPolchelyForm::ToroltActExecute);
  connect(BezarBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(AlkalmazBtn, &QPushButton::clicked, this, &TTermekPolchelyForm::AlkalmazBtnClick);
  connect(MegseModositBtn, &QPushButton::clicked, this, &TTermekPolchelyForm::MegseModositBtnClick);
  // The shortcut belongs to the whole window and so also fires from the edit box; nothing may be
  // deleted while the panel is open.
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] {
    if (!ModositasPanel->isVisible())
      ToroltActExecute();
  });
  SugoBillentyu(this, QStringLiteral("termekpolchely.htm"));
}

void TTermekPolchelyForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can get several show events; the setup and the first load run just once.
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  TermekCsoport->setTitle(TermekNev.isEmpty() ? QString() : QStringLiteral("Termék neve: ") + TermekNev);
  MinimalisMeretBeallitas(this, 540);
  AblakMeretBetoltes(this);
  GenerateQuery();
  wwDBGrid1->setFocus();
}

// Fills the list with the default warehouse first. The place comes from a subselect, so a
// warehouse without one still gets a row, with empty text. The subselect may find at most one
// place per warehouse; AlkalmazBtnClick keeps to that by deleting before it inserts.
void TTermekPolchelyForm::GenerateQuery() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select r.id,r.megnevezes as RAKTARNEVE, (select p.azonosito from ") + PolchelyTabla +
             QStringLiteral(" p where p.raktarid=r.id and p.termekid=?) as AZONOSITO from raktar r where torolt is "
                            "null order by r.alapertelmezett desc nulls last, r.megnevezes"),
         {TermekID});
  wwDBGrid1->setRowCount(0);
  for (int sor = 0; !q.Eof(); q.Next(), ++sor) {
    wwDBGrid1->insertRow(sor);
    auto* nev = new QTableWidgetItem(q.AsString(QStringLiteral("RAKTARNEVE")));
    // The id travels with the name cell; aktualisRaktar and Frissites identify the warehouse by
    // it, not by row number.
    nev->setData(Qt::UserRole, q.AsInteger(QStringLiteral("id")));
    wwDBGrid1->setItem(sor, 0, nev);
    wwDBGrid1->setItem(sor, kPolchelyOszlop, new QTableWidgetItem(q.AsString(QStringLiteral("AZONOSITO"))));
  }
  if (wwDBGrid1->rowCount() > 0)
    wwDBGrid1->setCurrentCell(0, kPolchelyOszlop);
}

// Reloads on the same warehouse and column.
void TTermekPolchelyForm::Frissites() {
  // Read before GenerateQuery, which empties the table and moves the selection to the first row.
  // If the warehouse is gone after the reload, that first row stays selected.
  const int raktar = aktualisRaktar();
  const int oszlop = std::max(0, wwDBGrid1->currentColumn());
  GenerateQuery();
  for (int sor = 0; sor < wwDBGrid1->rowCount(); ++sor)
    if (wwDBGrid1->item(sor, 0)->data(Qt::UserRole).toInt() == raktar)
      wwDBGrid1->setCurrentCell(sor, oszlop);
}

// Gives 0 when no row is selected.
int TTermekPolchelyForm::aktualisRaktar() const {
  const int sor = wwDBGrid1->currentRow();
  return sor < 0 ? 0 : wwDBGrid1->item(sor, 0)->data(Qt::UserRole).toInt();
}

bool TTermekPolchelyForm::raktarEngedelyezett() {
  const QStringList engedelyezett = EngedelyezettRaktarakLekerdezes().split(QLatin1Char(','), Qt::SkipEmptyParts);
  // An empty list means no restriction. With "3, 7" and warehouse 7 selected, " 7" is trimmed to 7
  // and matches; warehouse 5 is refused with the message.
  bool van = engedelyezett.isEmpty();
  for (const QString& r : engedelyezett)
    van = van || r.trimmed().toInt() == aktualisRaktar();
  if (!van)
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
  return van;
}

void TTermekPolchelyForm::ModositasModeValtozas(bool modositas) {
  ModositasPanel->setVisible(modositas);
  wwDBGrid1->setEnabled(!modositas);
  for (QPushButton* b : {ModositBtn, TorolBtn, BezarBtn})
    b->setVisible(!modositas);
  // While editing, Enter in the edit box applies the change.
  AlkalmazBtn->setDefault(modositas);
}

void TTermekPolchelyForm::ModositActExecute(const QString& karakter) {
  if (wwDBGrid1->rowCount() == 0 || !raktarEngedelyezett())
    return;
  const QString hely = wwDBGrid1->item(wwDBGrid1->currentRow(), kPolchelyOszlop)->text();
  // A typed character is used only on an empty place: "b" opens the box with "B", but on "A-12"
  // the box opens with "A-12" and the character is dropped.
  PolchelyEdit->setText(hely.isEmpty() && !karakter.isEmpty() ? karakter.toUpper() : hely);
  ModositasModeValtozas(true);
  PolchelyEdit->setFocus();
  // Puts the caret behind the text without selecting it, so the next key continues the text.
  PolchelyEdit->end(false);
}

void TTermekPolchelyForm::AlkalmazBtnClick() {
  const QString hely = SortoresekSzokozre(PolchelyEdit->text()).trimmed();
  PolchelyEdit->setText(hely);
  const int raktar = aktualisRaktar();
  // Replaces the place as one unit, so a failed insert does not lose the old one. Filtering by
  // warehouse is enough, because the working table holds a single product's rows. An empty text
  // only deletes.
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from ") + PolchelyTabla + QStringLiteral(" where raktarid=?"), {raktar});
    if (!hely.isEmpty())
      q.ExecSQL(QStringLiteral("insert into ") + PolchelyTabla +
                    QStringLiteral(" (raktarid,termekid,azonosito) values (?,?,?)"),
                {raktar, TermekID, hely});
  });
  // Edit mode stays open after a failure, with the typed text kept for another try.
  if (!sikerult) {
    FigyelmeztetoUzenet(QStringLiteral("A polchely módosítása nem sikerült! Próbálja újra!"));
    return;
  }
  ModositasModeValtozas(false);
  Frissites();
  wwDBGrid1->setFocus();
}

void TTermekPolchelyForm::MegseModositBtnClick() {
  ModositasModeValtozas(false);
  wwDBGrid1->setFocus();
}

void TTermekPolchelyForm::ToroltActExecute() {
  if (wwDBGrid1->rowCount() == 0 || !raktarEngedelyezett())
    return;
  const int raktar = aktualisRaktar();
  if (!EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
        q.ExecSQL(QStringLiteral("delete from ") + PolchelyTabla + QStringLiteral(" where raktarid=?"), {raktar});
      }))
    FigyelmeztetoUzenet(QStringLiteral(
        "A polchely törlése nem sikerült! Próbálja újra vagy kattintson a Módosítás gombra!"));
  // Runs after a failure too, so the list shows what the table really holds.
  Frissites();
}

// Esc means "Mégse" of the edit box while it is open; the window does not
// close then.
void TTermekPolchelyForm::reject() {
  if (ModositasPanel->isVisible()) {
    MegseModositBtnClick();
    return;
  }
  AblakMeretMentes(this);
  QDialog::reject();
}

bool TTermekPolchelyForm::eventFilter(QObject* o, QEvent* e) {
  if (o != wwDBGrid1 || e->type() != QEvent::KeyPress)
    return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const int utolso = wwDBGrid1->rowCount() - 1;
  // currentColumn is -1 without a current cell; column 0 is used then.
  const int oszlop = std::max(0, wwDBGrid1->currentColumn());
  switch (k->key()) {
    case Qt::Key_Home:
      if (utolso >= 0)
        wwDBGrid1->setCurrentCell(0, oszlop);
      return true;
    case Qt::Key_End:
      if (utolso >= 0)
        wwDBGrid1->setCurrentCell(utolso, oszlop);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ModositActExecute();
      return true;
    default:
      break;
  }
  // Typing starts an edit only in the place column; in the name column the key goes on to the
  // table's own handling.
  if (wwDBGrid1->currentColumn() == kPolchelyOszlop && kezdoKarakter(k->text())) {
    ModositActExecute(k->text());
    return true;
  }
  return QDialog::eventFilter(o, e);
}
