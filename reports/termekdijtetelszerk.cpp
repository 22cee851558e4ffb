/*
 * Lets the user pair one fee item with a quantity and writes the pair into temptermekdijparositas.
 * The combo box holds each item's rate and unit beside its id, so a new choice or quantity gives a
 * new fee without a query. The caller sets TetelID before the dialog appears; ElsoMegjelenes()
 * then fills the list, loads the row and refreshes the display, in that order. The fee is only
 * shown: what is saved is the item's id and the quantity.
 */
#include "reports/termekdijtetelszerk.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/szamok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kSugoTema = QStringLiteral("termekdij_tetel.htm");
// The item's id sits in Qt::UserRole, where addItem() puts its data, so the rate and the unit take
// the next two roles.
constexpr int kDijtetelSzerep = Qt::UserRole + 1;
constexpr int kMeeSzerep = Qt::UserRole + 2;

}  // namespace

TTermekdijTetelForm::TTermekdijTetelForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("TermekdijTetelForm"));
  setWindowTitle(QStringLiteral("Termékdíj megadása"));
  // RendbenBtn is filled in felepites(), so the next call must stay after it.
  felepites();
  BeviteliAblak(RendbenBtn);
}

void TTermekdijTetelForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  DBTermekdij = new QComboBox(this);
  DBTermekdij->setObjectName(QStringLiteral("DBTermekdij"));
  DBTermekdij->setMinimumContentsLength(45);
  DBTermekdij->setMaxVisibleItems(8);
  DBTermekdij->setPlaceholderText(QStringLiteral("<Kérem, válasszon ki egy tételt!>"));
  auto* dijtetel = new LinkCimke(QString(), this);
  DijtetelLabel = dijtetel;
  DijtetelLabel->setObjectName(QStringLiteral("DijtetelLabel"));
  QSizePolicy helyTartas = DijtetelLabel->sizePolicy();
  // The label is hidden while no item is chosen; keeping its space stops the rows below from
  // jumping.
  helyTartas.setRetainSizeWhenHidden(true);
  DijtetelLabel->setSizePolicy(helyTartas);
  DijtetelLabel->setToolTip(
      QStringLiteral("A díjtételt a Törzsadatok\\Környezetvédelmi termékdíj résznél tudja módosítani!"));
  connect(dijtetel, &LinkCimke::Click, this, [this] { FigyelmeztetoUzenet(DijtetelLabel->toolTip()); });
  MennyisegEdit = new TSzamMezo(this, Foablak().SulyTizedes, QStringLiteral("kg"));
  MennyisegEdit->setObjectName(QStringLiteral("MennyisegEdit"));
  MennyisegEdit->setFelsoHatar(99999);
  TermekdijEdit = new TSzamMezo(this, 2, Foablak().FoDevizanem);
  TermekdijEdit->setObjectName(QStringLiteral("TermekdijEdit"));
  // The fee follows from the other two fields, so it can be neither typed nor reached with the
  // keyboard.
  TermekdijEdit->setReadOnly(true);
  TermekdijEdit->setFocusPolicy(Qt::NoFocus);
  const auto sor = [&](int i, const QString& felirat, QWidget* mezo) {
    auto* c = new QLabel(felirat, this);
    c->setBuddy(mezo);
    g->addWidget(c, i, 0);
    g->addWidget(mezo, i, 1, Qt::AlignLeft);
  };
  sor(0, QStringLiteral("&Termékdíj:"), DBTermekdij);
  g->addWidget(DijtetelLabel, 1, 1);
  sor(2, QStringLiteral("&Mennyiség:"), MennyisegEdit);
  sor(3, QStringLiteral("Díj összege:"), TermekdijEdit);
  g->setColumnStretch(1, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  HelpBtn = MentesMegseSugoSor(this, fo, RendbenBtn, MegseBtn, kSugoTema, [this] { ActRendbenExecute(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(DBTermekdij, &QComboBox::currentIndexChanged, this, &TTermekdijTetelForm::DBTermekdijChange);
  connect(MennyisegEdit, &TSzamMezo::ertekValtozott, this, &TTermekdijTetelForm::TermekDijCalcPro);
}

void TTermekdijTetelForm::ElsoMegjelenes() {
  {
    // The rate and unit are stored only after addItem(), so a change signal during the fill could
    // compute with an item that lacks them.
    const QSignalBlocker csend(DBTermekdij);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select ID,KTKOD,MEGNEVEZES,DIJTETEL,MEE from termekdij_torzs order by megnevezes,ktkod"));
    for (; !q.Eof(); q.Next()) {
      DBTermekdij->addItem(q.AsString(QStringLiteral("MEGNEVEZES")) + QStringLiteral(" (") +
                               q.AsString(QStringLiteral("KTKOD")) + QLatin1Char(')'),
                           q.AsInteger(QStringLiteral("ID")));
      const int i = DBTermekdij->count() - 1;
      DBTermekdij->setItemData(i, q.AsFloat(QStringLiteral("DIJTETEL")), kDijtetelSzerep);
      DBTermekdij->setItemData(i, q.AsString(QStringLiteral("MEE")), kMeeSzerep);
    }
    // Nothing is preselected: index -1 shows the placeholder, and valasztottTetel() turns it into
    // 0.
    DBTermekdij->setCurrentIndex(-1);
  }
  // This needs the filled list, as it selects the stored item by its id. It also sets the window
  // title, which the heading then takes over.
  Adatokbetoltese();
  FejFelirat->setText(windowTitle());
  // Called by hand because the combo box's signals were blocked while the list and the row were
  // loaded.
  DBTermekdijChange();
  DBTermekdij->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

void TTermekdijTetelForm::Adatokbetoltese() {
  MennyisegEdit->setErtek(0);
  TermekdijEdit->setErtek(0);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from temptermekdijparositas where id=?"), {TetelID});
  // A row that no longer exists is treated like a new one: TetelID goes back to 0, so Adatmentes()
  // inserts instead of updating nothing.
  if (TetelID == 0 || q.Eof()) {
    TetelID = 0;
    setWindowTitle(QStringLiteral("Új termékdíj rögzítése"));
    return;
  }
  setWindowTitle(QStringLiteral("Termékdíj módosítása"));
  const QSignalBlocker csend(DBTermekdij);
  // findData() gives -1 when the stored item is no longer in the master table; the choice is then
  // empty and Ellenorzesok() asks for one.
  DBTermekdij->setCurrentIndex(DBTermekdij->findData(q.AsInteger(QStringLiteral("TERMEKDIJID"))));
  MennyisegEdit->setErtek(q.AsFloat(QStringLiteral("MENNYISEG")));
}

// Returns the master id of the chosen item, with 0 meaning that nothing is chosen.
int TTermekdijTetelForm::valasztottTetel() const {
  return DBTermekdij->currentIndex() < 0 ? 0 : DBTermekdij->currentData().toInt();
}

void TTermekdijTetelForm::DBTermekdijChange() {
  SetMeetizedesKijelzes();
  const int i = DBTermekdij->currentIndex();
  // Without a choice the label keeps its former text but is hidden, so only a real item rewrites
  // it.
  DijtetelLabel->setVisible(valasztottTetel() != 0);
  if (i >= 0)
    DijtetelLabel->setText(QStringLiteral("(Díjtétel: ") +
                           SzamFormazas(DBTermekdij->itemData(i, kDijtetelSzerep).toDouble(), 2) + QLatin1Char(' ') +
                           Foablak().FoDevizanem + QLatin1Char('/') + DBTermekdij->itemData(i, kMeeSzerep).toString() +
                           QLatin1Char(')'));
  TermekDijCalcPro();
}

void TTermekdijTetelForm::SetMeetizedesKijelzes() {
  const int i = DBTermekdij->currentIndex();
  // The unit is kg until an item is chosen, the same as when the field was built.
  MennyisegEdit->setUtotag(i < 0 ? QStringLiteral("kg") : DBTermekdij->itemData(i, kMeeSzerep).toString());
}

// Runs on a change of either the item or the quantity. A quantity of 1.234 at a rate of 57 gives
// 70.338, shown as 70.34; without an item the fee is 0.
void TTermekdijTetelForm::TermekDijCalcPro() {
  const int i = DBTermekdij->currentIndex();
  TermekdijEdit->setErtek(
      i < 0 ? 0 : KerekitesTizedesre(MennyisegEdit->Ertek() * DBTermekdij->itemData(i, kDijtetelSzerep).toDouble(), 2));
}

// Stops at the first failed check. The faulty field gets the focus before the message, so the user
// is back in it once the message closes.
bool TTermekdijTetelForm::Ellenorzesok() {
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    mezo->setFocus();
    FigyelmeztetoUzenet(uzenet);
    return false;
  };
  if (valasztottTetel() == 0)
    return hiba(DBTermekdij, QStringLiteral("Kérem, válasszon ki egy termékdíjas tételt!"));
  if (MennyisegEdit->Ertek() == 0)
    return hiba(MennyisegEdit, QStringLiteral("Kérem, adja meg a mennyiséget!"));
  if (MennyisegEdit->Ertek() < 0)
    return hiba(MennyisegEdit, QStringLiteral("A mennyiség nem lehet negatív szám!"));
  return true;
}

bool TTermekdijTetelForm::Adatmentes() {
  if (!Ellenorzesok())
    return false;
  // The values stand in the order of the question marks in both statements; the update adds
  // TetelID as the third, for its where clause.
  const QVariantList ertekek{valasztottTetel(), MennyisegEdit->Ertek()};
  if (HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
        if (TetelID > 0)
          q.ExecSQL(QStringLiteral("update temptermekdijparositas set termekid=0,termekdijid=?,mennyiseg=? where id=?"),
                    ertekek + QVariantList{TetelID});
        else
          q.ExecSQL(
              QStringLiteral("insert into temptermekdijparositas (termekid,termekdijid,mennyiseg) values (0,?,?)"),
              ertekek);
      }))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
  return false;
}

void TTermekdijTetelForm::ActRendbenExecute() {
  // Taking the focus out of the quantity field ends the editing there before the value is read. If
  // saving fails, the dialog stays open with the data entered.
  RendbenBtn->setFocus();
  if (Adatmentes())
    done(QDialog::Accepted);
}
