/*
 * Two dialogs maintain the product fee rows that belong to one document line: a list, and an
 * editor for a single row. The caller fills the public fields after construction, and showEvent
 * reads them, so they must be set before the window is shown. The editor writes straight into the
 * working table and the list is then loaded again from it, which makes the table the shared state
 * of the two. Closing the list goes through done, which may ask about the partner's fee flag and
 * can keep the window open.
 */
#include "documents/termekdijbizszerk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/gridbeallitas.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

QString fodeviza() { return Foablak().FoDevizanem; }

QPushButton* gomb(QWidget* szulo, const QString& nev, const QString& felirat, const QString& kep) {
  QPushButton* b = KepesGomb(szulo, nev, felirat, kep);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one of
  // them; here Return is meant to open the row for editing.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Builds just the widgets and their connections. Rows, headings and the title line depend on
// fields that are not set yet, so showEvent fills them.
TTermekdijbizszerkForm::TTermekdijbizszerkForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TermekdijbizszerkForm"));
  setWindowTitle(QStringLiteral("Környezetvédelmi termékdíj"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  FejLabel = new QLabel(this);
  fo->addWidget(FejLabel);
  GridTermekdij = new QTableWidget(this);
  GridTermekdij->setObjectName(QStringLiteral("GridTermekdij"));
  GridTermekdij->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One selected row at a time, because editing and deleting work on the single id given by
  // AktualisID.
  GridTermekdij->setSelectionMode(QAbstractItemView::SingleSelection);
  GridTermekdij->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridTermekdij->verticalHeader()->hide();
  fo->addWidget(GridTermekdij, 1);
  OsszesitoLabel = new QLabel(this);
  OsszesitoLabel->setObjectName(QStringLiteral("OsszesitoLabel"));
  fo->addWidget(OsszesitoLabel);
  auto* sor = new QHBoxLayout;
  UjBtn = gomb(this, QStringLiteral("UjBtn"), QStringLiteral("Új termékdíj"), QStringLiteral("Uj"));
  ModositBtn = gomb(this, QStringLiteral("ModositBtn"), QStringLiteral("Módosítás"), QStringLiteral("Modosit"));
  TorlesBtn = gomb(this, QStringLiteral("TorlesBtn"), QStringLiteral("Törlés"), QStringLiteral("Torles"));
  BezarBtn = gomb(this, QStringLiteral("BezarBtn"), QStringLiteral("Bezárás"), QStringLiteral("Kilep"));
  for (QPushButton* b : {UjBtn, ModositBtn, TorlesBtn})
    sor->addWidget(b);
  sor->addStretch();
  sor->addWidget(BezarBtn);
  fo->addLayout(sor);
  connect(UjBtn, &QPushButton::clicked, this, [this] { Szerkesztes(0); });
  // Without a current row AktualisID gives 0, which Szerkesztes takes as a new entry.
  connect(ModositBtn, &QPushButton::clicked, this, [this] { Szerkesztes(AktualisID()); });
  connect(TorlesBtn, &QPushButton::clicked, this, [this] { Torles(); });
  // The button, Esc and the window's close box lead to reject, and through it to done.
  connect(BezarBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(GridTermekdij, &QTableWidget::cellDoubleClicked, this, [this] { Szerkesztes(AktualisID()); });
  new QShortcut(QKeySequence(Qt::Key_Insert), this, [this] { Szerkesztes(0); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { Torles(); });
  new QShortcut(QKeySequence(Qt::Key_Return), GridTermekdij, [this] { Szerkesztes(AktualisID()); });
  new QShortcut(QKeySequence(Qt::Key_Home), GridTermekdij, [this] { GridTermekdij->setCurrentCell(0, 0); });
  // In an empty grid the row is -1, which leaves no current cell.
  new QShortcut(QKeySequence(Qt::Key_End), GridTermekdij,
                [this] { GridTermekdij->setCurrentCell(GridTermekdij->rowCount() - 1, 0); });
}

// Tells whether a fee can be hidden on the printed document, judged by parts of the table name in
// any letter case. The answer sets the number of columns, the key of the saved widths and the
// checkbox in the editor, so these stay in step.
bool TTermekdijbizszerkForm::nyomtatasOszlop() const {
  const QString nev = TermekdijTablaNev.toUpper();
  return !nev.contains(QLatin1String("BEJOVO")) && !nev.contains(QLatin1String("KEZI")) &&
         !nev.contains(QLatin1String("BOLTI"));
}

// The row id is kept as user data in the first cell, where Betoltes puts it; 0 means that no row
// is current.
int TTermekdijbizszerkForm::AktualisID() const {
  const int sor = GridTermekdij->currentRow();
  return sor < 0 ? 0 : GridTermekdij->item(sor, 0)->data(Qt::UserRole).toInt();
}

// The six and seven column layouts have separate keys, ending in 0 and 1, so widths saved for one
// are not applied to the other.
QString TTermekdijbizszerkForm::oszlopKulcs() const {
  return QStringLiteral("TermekdijParositasBizonylaton_V3_") + (nyomtatasOszlop() ? QLatin1Char('1') : QLatin1Char('0'));
}

void TTermekdijbizszerkForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  AblakSzinezes(this);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 600);
  FejLabel->setText(SzamFormazas(Mennyiseg, quint8(MennyisegTizedes)) + QLatin1Char(' ') + Mee + QLatin1Char(' ') +
                    TermekNev + QStringLiteral(" termékdíja:"));
  QStringList fejlec{QStringLiteral("Díjkód"), QStringLiteral("Megnevezés"), QStringLiteral("Mennyiség"),
                     QStringLiteral("Mee."), QStringLiteral("Díjtétel"), QStringLiteral("Termékdíj")};
  if (nyomtatasOszlop())
    fejlec << QStringLiteral("Nyomtatás");
  GridTermekdij->setRowCount(0);
  // The column count must be set before Betoltes, which creates as many cells per row as there are
  // columns.
  GridTermekdij->setColumnCount(fejlec.size());
  GridTermekdij->setHorizontalHeaderLabels(fejlec);
  Betoltes();
  // Comes after loading, because without stored widths the columns are sized to the cell contents.
  if (GridOszlopokBetoltese(*GridTermekdij, oszlopKulcs()).isEmpty())
    GridTermekdij->resizeColumnsToContents();
  // The number of rows at opening; partnerTiltasKerdes compares it with the number at closing.
  m_nyitoSorok = GridTermekdij->rowCount();
}

void TTermekdijbizszerkForm::Betoltes() {
  // The current id is noted before the rows are cleared, since clearing loses the selection. After
  // a deletion the id is not found again and no row is selected.
  const int aktualis = AktualisID();
  GridTermekdij->setRowCount(0);
  Lekerdezes q(MainConnection);
  // The editor stores its rows with tetelsorid 0, the value filtered here. Sorting by id puts a
  // newly added row last, which Szerkesztes relies on.
  q.Open(QStringLiteral("select id,ktkod,megnevezes,mennyiseg,mee,dijtetel,nyomtrejt,"
                        "round((mennyiseg*dijtetel)::numeric,2) as osszeg from ") +
         MunkaTablaNev(TermekdijTablaNev) + QStringLiteral(" where tetelsorid=0 order by id"));
  const quint8 suly = quint8(Foablak().SulyTizedes);
  double mennyiseg = 0, osszeg = 0;
  QString kozosMee;
  bool egyMee = true;
  for (int sor = 0; !q.Eof(); q.Next(), ++sor) {
    GridTermekdij->insertRow(sor);
    const QString mee = q.AsString(QStringLiteral("mee"));
    // There are seven values for each row, but the loop below stops at the column count, so the
    // print column is dropped where it is not wanted. The stored mark means hidden, hence "T" is
    // shown as "Nem".
    const QStringList ertekek{q.AsString(QStringLiteral("ktkod")), q.AsString(QStringLiteral("megnevezes")),
                              SzamFormazas(q.AsFloat(QStringLiteral("mennyiseg")), suly), mee,
                              SzamFormazas(q.AsFloat(QStringLiteral("dijtetel")), 2) + QLatin1Char(' ') + fodeviza(),
                              SzamFormazas(q.AsFloat(QStringLiteral("osszeg")), 2) + QLatin1Char(' ') + fodeviza(),
                              q.AsString(QStringLiteral("nyomtrejt")) == QLatin1String("T") ? QStringLiteral("Nem")
                                                                                            : QStringLiteral("Igen")};
    for (int o = 0; o < GridTermekdij->columnCount(); ++o) {
      auto* cella = new QTableWidgetItem(ertekek[o]);
      if (o == 2 || o == 4 || o == 5)  // quantity, rate, fee
        cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      GridTermekdij->setItem(sor, o, cella);
    }
    GridTermekdij->item(sor, 0)->setData(Qt::UserRole, q.AsInteger(QStringLiteral("id")));
    if (q.AsInteger(QStringLiteral("id")) == aktualis)
      GridTermekdij->setCurrentCell(sor, 0);
    mennyiseg += q.AsFloat(QStringLiteral("mennyiseg"));
    // Adds up fees already rounded per row, so the total agrees with the column: three rows of
    // 0.333 at rate 1 give 0.99, not 1.00.
    osszeg += q.AsFloat(QStringLiteral("osszeg"));
    if (sor == 0)
      kozosMee = mee;
    // A summed quantity makes sense just for one unit: "kg" and "KG" count as the same, while "kg"
    // and "db" switch the quantity off and leave the fee total.
    egyMee = egyMee && mee.compare(kozosMee, Qt::CaseInsensitive) == 0;
  }
  // The sum is rounded once more to remove the small remainders of adding binary fractions. An
  // empty list has no common unit, so it shows a zero fee alone.
  OsszesitoLabel->setText(QStringLiteral("Összesen: ") +
                          (egyMee && !kozosMee.isEmpty() ? SzamFormazas(mennyiseg, suly) + QLatin1Char(' ') + kozosMee +
                                                               QStringLiteral(", ")
                                                         : QString()) +
                          SzamFormazas(KerekitesTizedesre(osszeg, 2), 2) + QLatin1Char(' ') + fodeviza());
}

// An id of 0 adds a row, another id edits that row. The editor's fields are set before it is
// shown, because its showEvent loads the row from them.
void TTermekdijbizszerkForm::Szerkesztes(int sorId) {
  TTermekdijbizTetelszerkForm szerk(this);
  szerk.TermekdijSorID = sorId;
  szerk.TermekdijTablaNev = TermekdijTablaNev;
  szerk.Mennyiseg = Mennyiseg;
  szerk.NyomtatasRejtheto = nyomtatasOszlop();
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  Betoltes();
  // A new row has the highest id and so stands last; after an edit Betoltes has already selected
  // the same row by its id.
  if (sorId == 0)
    GridTermekdij->setCurrentCell(GridTermekdij->rowCount() - 1, 0);
}

void TTermekdijbizszerkForm::Torles() {
  const int id = AktualisID();
  // Nothing is asked or deleted when no row is current.
  if (id == 0)
    return;
  const QString nev = GridTermekdij->item(GridTermekdij->currentRow(), 1)->text();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy eltávolítja ezt a tételt a listából?"),
                     QStringLiteral("Törlés (") + nev + QLatin1Char(')')))
    return;
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("delete from ") + MunkaTablaNev(TermekdijTablaNev) + QStringLiteral(" where id=?"), {id});
  Betoltes();
}

// The partner's "never offer product fees" flag after the rows changed;
// false when the setting could not be saved.
bool TTermekdijbizszerkForm::partnerTiltasKerdes() {
  // The question concerns just tables of type "K" with a known partner. True means that closing
  // may go on, also when there was nothing to ask.
  if (TablaTipus != QLatin1String("K") || UgyfelID <= 0)
    return true;
  const int sorok = GridTermekdij->rowCount();
  QString ertek;
  // The rows went from some to none, for example from 2 to 0: the user may switch future offers
  // off for this partner. Answering no still lets the window close.
  if (m_nyitoSorok > 0 && sorok == 0) {
    if (!IgenNemKerdes(QStringLiteral("Szeretné, hogy a későbbiekben ennél az ügyfélnél soha ne kerüljön "
                                      "felajánlásra semmilyen termékdíj?"),
                       QStringLiteral("Kérdés")))
      return true;
    ertek = QStringLiteral("'T'");
  } else if (m_nyitoSorok == 0 && sorok > 0 &&
             RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("UGYFEL"),
                        QStringLiteral("ID=") + QString::number(UgyfelID) + QStringLiteral(" and TERMEKDIJTILT='T'")) >
                 0) {
    // Reached when the list was empty at opening, now has rows, and the partner still has offers
    // switched off; a yes clears the mark.
    if (!IgenNemKerdes(QStringLiteral("Szeretné, hogy a későbbiekben ennél az ügyfélnél felajánlásra kerüljön a "
                                      "termékek adatlapján előre meghatározott termékdíj?"),
                       QStringLiteral("Kérdés")))
      return true;
    // The value is joined into the SQL as text, which is why it is the word null here and a quoted
    // 'T' above; no user input gets into it.
    ertek = QStringLiteral("null");
  } else {
    return true;
  }
  try {
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update ugyfel set termekdijtilt=") + ertek +
                     QStringLiteral(", buildno=buildno+1 where id=?"),
                 {UgyfelID});
    return true;
  } catch (const AdatbazisHiba&) {
    // False keeps the window open, so closing it again repeats the question and the saving.
    FigyelmeztetoUzenet(QStringLiteral("A beállítás elmentése nem sikerült, próbálja újra!"));
    return false;
  }
}

// accept, reject and the close box meet here. Returning without calling the base method leaves the
// dialog open, and the size and column widths are saved just when it really closes.
void TTermekdijbizszerkForm::done(int r) {
  if (!partnerTiltasKerdes())
    return;
  AblakMeretMentes(this);
  GridOszlopokMentese(*GridTermekdij, oszlopKulcs());
  QDialog::done(r);
}

TTermekdijbizTetelszerkForm::TTermekdijbizTetelszerkForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TermekdijbizTetelszerkForm"));
  setWindowTitle(QStringLiteral("Termékdíj megadása"));
  auto* fo = new QVBoxLayout(this);
  FejLabel = FejFeliratKeszites(this, fo, windowTitle());
  DBTermekdij = new QComboBox(this);
  DBTermekdij->setObjectName(QStringLiteral("DBTermekdij"));
  fo->addWidget(new QLabel(QStringLiteral("Termékdíj:"), this));
  fo->addWidget(DBTermekdij);
  DijtetelLabel = new QLabel(this);
  DijtetelLabel->setToolTip(QStringLiteral("A díjtétel a Törzsadatok \\ Termékdíj törzs alatt módosítható."));
  fo->addWidget(DijtetelLabel);
  auto* sor = new QHBoxLayout;
  sor->addWidget(new QLabel(QStringLiteral("Mennyiség:"), this));
  EditMennyiseg = new TSzamMezo(this, Foablak().SulyTizedes);
  EditMennyiseg->setObjectName(QStringLiteral("EditMennyiseg"));
  sor->addWidget(EditMennyiseg);
  OsszegLabel = new QLabel(this);
  OsszegLabel->setObjectName(QStringLiteral("OsszegLabel"));
  sor->addWidget(OsszegLabel, 1);
  fo->addLayout(sor);
  MemoLabel = new QLabel(QStringLiteral("&Záradékszöveg:"), this);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  MemoLabel->setBuddy(Memo);
  fo->addWidget(MemoLabel);
  fo->addWidget(Memo);
  CBNyomtrejt = new QCheckBox(QStringLiteral("A program számoljon vele, de a bizonylaton ne legyen látható"), this);
  CBNyomtrejt->setObjectName(QStringLiteral("CBNyomtrejt"));
  fo->addWidget(CBNyomtrejt);
  // This call supplies the two button pointers, so the caption and the connection must follow it.
  MentesMegseSor(this, fo, RendbenBtn, MegseBtn);
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  // activated is sent for a choice made by the user, not for setCurrentIndex; showEvent therefore
  // calls dijValtas itself.
  connect(DBTermekdij, &QComboBox::activated, this, [this] { dijValtas(); });
  connect(EditMennyiseg, &TSzamMezo::ertekValtozott, this, [this] { osszegFrissites(); });
  connect(EditMennyiseg, &TSzamMezo::kilepes, this, [this] { osszegFrissites(); });
}

// With nothing chosen the item data is empty, the map has no such key and the rate is 0.
double TTermekdijbizTetelszerkForm::dijtetel() const {
  return DBTermekdij->currentData().toMap().value(QStringLiteral("dijtetel")).toDouble();
}

void TTermekdijbizTetelszerkForm::osszegFrissites() {
  // Rounded to two decimals like the list's query: quantity 12.5 at rate 57 shows 712.50.
  const double osszeg = DBTermekdij->currentIndex() < 0 ? 0 : KerekitesTizedesre(EditMennyiseg->Ertek() * dijtetel(), 2);
  OsszegLabel->setText(SzamFormazas(osszeg, 2) + QLatin1Char(' ') + fodeviza());
}

// Takes over the unit, rate, text and hidden mark of the chosen fee, overwriting what was in the
// text box and the checkbox. An empty unit is shown as kg behind the quantity.
void TTermekdijbizTetelszerkForm::dijValtas() {
  const QVariantMap dij = DBTermekdij->currentData().toMap();
  const QString mee = dij.value(QStringLiteral("mee")).toString();
  EditMennyiseg->setUtotag(QLatin1Char(' ') + (mee.isEmpty() ? QStringLiteral("kg") : mee));
  DijtetelLabel->setText(QStringLiteral("(Díjtétel: ") + SzamFormazas(dijtetel(), 2) + QLatin1Char(' ') + fodeviza() +
                         QLatin1Char('/') + mee + QLatin1Char(')'));
  DijtetelLabel->setVisible(DBTermekdij->currentIndex() >= 0);
  Memo->setPlainText(dij.value(QStringLiteral("megjegyzes")).toString());
  CBNyomtrejt->setChecked(dij.value(QStringLiteral("nyomtrejt")).toString() == QLatin1String("T"));
  osszegFrissites();
}

void TTermekdijbizTetelszerkForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  AblakSzinezes(this);
  if (TermekdijTablaNev.toUpper().contains(QLatin1String("BEJOVO")))
    MemoLabel->setText(QStringLiteral("&Megjegyzés:"));
  CBNyomtrejt->setVisible(NyomtatasRejtheto);
  DBTermekdij->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select id,tipus,ktkod,megnevezes,dijtetel,mee,megjegyzes,nyomtrejt from termekdij_torzs "
                             "order by megnevezes,ktkod"));
       !q.Eof(); q.Next()) {
    QVariantMap dij;
    // The whole master row travels with the list item, so choosing a fee and saving it need no
    // further query.
    for (const char* o : {"id", "tipus", "ktkod", "megnevezes", "dijtetel", "mee", "megjegyzes", "nyomtrejt"})
      dij.insert(QLatin1String(o), q.Ertek(QLatin1String(o)));
    DBTermekdij->addItem(q.AsString(QStringLiteral("megnevezes")) + QStringLiteral(" (") +
                             q.AsString(QStringLiteral("ktkod")) + QLatin1Char(')'),
                         dij);
  }
  // Adding the first item to an empty combo box selects it, so the selection is removed after
  // filling; the user has to choose a fee deliberately.
  DBTermekdij->setCurrentIndex(-1);
  EditMennyiseg->setErtek(0);
  Memo->clear();
  CBNyomtrejt->setChecked(false);
  DijtetelLabel->hide();
  setWindowTitle(TermekdijSorID ? QStringLiteral("Termékdíj módosítása") : QStringLiteral("Új termékdíj rögzítése"));
  if (TermekdijSorID) {
    q.Open(QStringLiteral("select termekdijid,mennyiseg,megjegyzes,nyomtrejt from ") +
               MunkaTablaNev(TermekdijTablaNev) + QStringLiteral(" where id=?"),
           {TermekdijSorID});
    if (!q.Eof()) {
      // If the stored fee is no longer in the master table, the index stays -1 and
      // RendbenActExecute refuses to save until another is chosen.
      for (int i = 0; i < DBTermekdij->count(); ++i)
        if (DBTermekdij->itemData(i).toMap().value(QStringLiteral("id")).toInt() ==
            q.AsInteger(QStringLiteral("termekdijid")))
          DBTermekdij->setCurrentIndex(i);
      // Must run before the next lines: it puts the master's text and mark into the fields, and
      // the row's own values then replace them. The rate shown remains the master's, and saving
      // writes that rate into the row.
      dijValtas();
      EditMennyiseg->setErtek(q.AsFloat(QStringLiteral("mennyiseg")));
      Memo->setPlainText(q.AsString(QStringLiteral("megjegyzes")));
      CBNyomtrejt->setChecked(q.AsString(QStringLiteral("nyomtrejt")) == QLatin1String("T"));
      osszegFrissites();
    }
  }
  // The heading repeats the window title, which differs between adding and editing, so it is set
  // once the title is final.
  FejLabel->setText(windowTitle());
  DBTermekdij->setFocus();
}

void TTermekdijbizTetelszerkForm::RendbenActExecute() {
  const double q = EditMennyiseg->Ertek();
  if (DBTermekdij->currentIndex() < 0)
    return FigyelmeztetoUzenet(QStringLiteral("Kérem, válasszon ki egy termékdíjas tételt!"));
  if (q == 0)
    return FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a mennyiséget!"));
  // The sign must follow that of the document line. With a line quantity of 0 both signs are
  // accepted.
  if (Mennyiseg > 0 && q < 0)
    return FigyelmeztetoUzenet(QStringLiteral("A mennyiség nem lehet negatív szám!"));
  if (Mennyiseg < 0 && q > 0) {
    // The sign is turned in the field, but nothing is saved yet: for a line of -5 an entry of 3
    // becomes -3, and the user confirms it by pressing the button again.
    EditMennyiseg->setErtek(-q);
    osszegFrissites();
    return FigyelmeztetoUzenet(QStringLiteral("Jóváírás esetén a mennyiséget negatív előjellel kell megadni!"));
  }
  // dijValtas may tick the box from the master even where it is hidden, so a tick counts just when
  // the box is shown in this dialog.
  const bool rejtett = CBNyomtrejt->isVisibleTo(this) && CBNyomtrejt->isChecked();
  if (rejtett && !Memo->toPlainText().trimmed().isEmpty()) {
    Memo->setFocus();
    return FigyelmeztetoUzenet(
        QStringLiteral("Ön kikapcsolta a termékdíj nyomtatását, így a megadott záradékszöveg sem tud megjelenni a "
                       "számlán!\rTörölje a záradékszöveg mező tartalmát és azt majd a számla kiállítása során a "
                       "megjegyzés mezőben tüntesse fel!\r( A Törzsadatok \\ Megjegyzés sablon \\ Számla sablonok "
                       "alatt fel tud rögzíteni sablonszövegeket! )"));
  }
  const QVariantMap dij = DBTermekdij->currentData().toMap();
  // Both statements below use this one list, so its order must match their column lists. The
  // quantity per unit divides by the line quantity: 12 for a line of 4 gives 3, and a line
  // quantity of 0 is replaced by 1. The mark is "T" for a hidden fee and null otherwise.
  const QVariantList ertekek{
      TermekdijTablaNev.toUpper().contains(QLatin1String("BEJOVO")) ? QStringLiteral("B") : QStringLiteral("K"),
      dij.value(QStringLiteral("id")), dij.value(QStringLiteral("tipus")), dij.value(QStringLiteral("ktkod")),
      dij.value(QStringLiteral("megnevezes")), dij.value(QStringLiteral("dijtetel")), dij.value(QStringLiteral("mee")),
      Memo->toPlainText().trimmed(), q, q / (Mennyiseg == 0 ? 1 : Mennyiseg),
      rejtett ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>())};
  const QString tabla = MunkaTablaNev(TermekdijTablaNev);
  try {
    Lekerdezes iras(MainConnection);
    // Insert and update both set TETELSORID to 0, which is what makes the row appear in the list.
    if (TermekdijSorID == 0)
      iras.ExecSQL(QStringLiteral("insert into ") + tabla +
                       QStringLiteral(" (TABLATIPUS,TERMEKDIJID,TIPUS,KTKOD,MEGNEVEZES,DIJTETEL,MEE,MEGJEGYZES,"
                                      "MENNYISEG,MENNYISEG1RE,NYOMTREJT,TETELSORID) values (?,?,?,?,?,?,?,?,?,?,?,0)"),
                   ertekek);
    else
      iras.ExecSQL(QStringLiteral("update ") + tabla +
                       QStringLiteral(" set TABLATIPUS=?,TERMEKDIJID=?,TIPUS=?,KTKOD=?,MEGNEVEZES=?,DIJTETEL=?,MEE=?,"
                                      "MEGJEGYZES=?,MENNYISEG=?,MENNYISEG1RE=?,NYOMTREJT=?,TETELSORID=0 where ID=") +
                       QString::number(TermekdijSorID),
                   ertekek);
  } catch (const AdatbazisHiba&) {
    // Returning before accept keeps the dialog open with the entered data, so the user can try
    // again.
    return FigyelmeztetoUzenet(
        QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
  }
  accept();
}
