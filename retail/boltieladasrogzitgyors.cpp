// The counter-sale window's quick-entry box "Gyorsított termék kiválasztás":
// quantity, search mode, search field and discount above the lines.
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/tetelszabalyok.h"
#include "documents/bizonylatatarazas.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/gepelesatvetel.h"
#include "retail/boltieladasrogzit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Same order as the entries of KeresCombo, whose index selects the column. Index 0, the name, is
// also tested by number in EditKeresExit and eventFilter, so a reordering has to touch all of
// them.
const QString kMezok[] = {QStringLiteral("MEGNEVEZES"), QStringLiteral("TERMEKKOD"), QStringLiteral("CIKKSZAM")};

// Key_Return is the main key, Key_Enter the one on the keypad.
bool enterBillentyu(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

void TBoltieladasRogzitForm::gyorsSav() {
  GBGyorsitoSav = new QGroupBox(QStringLiteral("Gyorsított termék kiválasztás"), this);
  GBGyorsitoSav->setObjectName(QStringLiteral("GBGyorsitoSav"));
  auto* sor = new QHBoxLayout(GBGyorsitoSav);
  EditMennyiseg = new QDoubleSpinBox(GBGyorsitoSav);
  EditMennyiseg->setObjectName(QStringLiteral("EditMennyiseg"));
  // The decimals come before range and value, because the spin box rounds both to the decimals in
  // force. The range lets negative quantities in; zero is replaced later by EditMennyisegExit.
  EditMennyiseg->setDecimals(qBound(0, Foablak().MennyisegTizedes, 9));
  EditMennyiseg->setRange(-999999999, 999999999);
  EditMennyiseg->setValue(1);
  EditMennyiseg->setButtonSymbols(QAbstractSpinBox::NoButtons);
  EditMennyiseg->setAlignment(Qt::AlignRight);
  EditMennyiseg->setMinimumWidth(70);
  KeresCombo = new QComboBox(GBGyorsitoSav);
  KeresCombo->setObjectName(QStringLiteral("KeresCombo"));
  KeresCombo->addItems({QStringLiteral("Megnevezés:"), QStringLiteral("Termékkód:"), QStringLiteral("Cikkszám:")});
  EditKeres = new QLineEdit(GBGyorsitoSav);
  EditKeres->setObjectName(QStringLiteral("EditKeres"));
  EditKeres->setMaxLength(30);
  EditKedvezmeny = KedvezmenySzazalekMezo(GBGyorsitoSav);
  auto* mennyiseg = new QLabel(QStringLiteral("Mennyiség:"), GBGyorsitoSav);
  mennyiseg->setBuddy(EditMennyiseg);
  auto* kedvezmeny = new QLabel(QStringLiteral("Kedvezmény:"), GBGyorsitoSav);
  kedvezmeny->setBuddy(EditKedvezmeny);
  sor->addWidget(mennyiseg);
  sor->addWidget(EditMennyiseg);
  sor->addWidget(KeresCombo);
  sor->addWidget(EditKeres, 1);
  sor->addWidget(kedvezmeny);
  sor->addWidget(EditKedvezmeny);
  // The box goes to the top of the first layout found beside the footer. Where that place is not a
  // box layout, the group box stays a child of the window without a layout position.
  if (auto* tetelSor = qobject_cast<QBoxLayout*>(Lablec->parentWidget()->layout()))
    if (auto* racs = qobject_cast<QBoxLayout*>(tetelSor->itemAt(0)->layout()))
      racs->insertWidget(0, GBGyorsitoSav);
  // Leaving a field, double clicks and Enter are handled in eventFilter, so a new quick-entry
  // field has to be added both here and to the test there.
  for (QWidget* w : std::initializer_list<QWidget*>{EditMennyiseg, KeresCombo, EditKeres, EditKedvezmeny})
    w->installEventFilter(this);
  // activated fires only on the user's choice, so setting the index from code does not move the
  // focus.
  connect(KeresCombo, &QComboBox::activated, this, [this] { KeresComboChange(); });
}

// The bound also covers index -1, an empty selection, which counts as the name.
QString TBoltieladasRogzitForm::MezofromKeresCombo() const { return kMezok[qBound(0, KeresCombo->currentIndex(), 2)]; }

void TBoltieladasRogzitForm::KeresComboChange() {
  setEnabled(true);
  EditKeres->setFocus();
}

// Zero becomes 1 and a negative quantity is kept. It runs on leaving the field and again before an
// entry, so a line is not started with quantity 0.
void TBoltieladasRogzitForm::EditMennyisegExit() {
  if (EditMennyiseg->value() == 0)
    EditMennyiseg->setValue(1);
}

// Reached both by Enter and by the focus leaving the field. The lookup can open windows and move
// the focus, which would bring control back here with the same text still in place; m_keresesFut
// stops that second run.
void TBoltieladasRogzitForm::EditKeresExit() {
  if (m_keresesFut || EditKeres->text().trimmed().isEmpty())
    return;
  m_keresesFut = true;
  // With "4711" typed, the code mode calls TermekAdatokBeallitasa(0, "TERMEKKOD"), while the name
  // mode just empties the field. A code that gives no line stays in the field for correction.
  if (KeresCombo->currentIndex() == 0)
    EditKeres->clear();
  else
    TermekAdatokBeallitasa(0, MezofromKeresCombo());
  setEnabled(true);
  EditKeres->setFocus();
  m_keresesFut = false;
}

void TBoltieladasRogzitForm::TermekTallozas(const QString& kezdoSzoveg) {
  if (!isEnabled())
    return;
  const bool megtartas = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék szűrés megtartása"),
                                       QStringLiteral("0")) == QLatin1String("1");
  TTermekValasztas v;
  // The last pick is offered again only when the filter is kept and no start text came; a typed
  // letter starts a fresh search instead.
  v.KivalasztasID = megtartas && kezdoSzoveg.isEmpty() ? m_utolsoTermek : 0;
  v.RaktarID = Boltieladas.AlapRaktarID;
  v.KeresoSzoveg = kezdoSzoveg;
  v.KeresettNev = EditKeres->text().trimmed();
  v.KeresoOszlop = MezofromKeresCombo();
  if (megtartas) {
    // The picker gets pointers to the window's own filter members, so what it changes there is
    // still in place at the next opening. Without the setting the pointers are not set.
    v.SzuroAdatok = &m_szuro;
    for (int i = 0; i < 4; ++i)
      v.SzuroListak[i] = &m_szuroListak[i];
  }
  if (TermekValasztas(v)) {
    if (megtartas)
      m_utolsoTermek = v.ID;
    TermekAdatokBeallitasa(v.ID, QString());
  }
  setEnabled(true);
  EditKeres->setFocus();
}

// Two ways in: an id with an empty mezo from the picker, or id 0 with a column name, where the
// typed text identifies the product. A result with TetelID 0 means no line was made: it returns
// false and leaves the typed text and quantity.
bool TBoltieladasRogzitForm::TermekAdatokBeallitasa(int termekId, const QString& mezo) {
  EditMennyisegExit();
  TBoltiGyorsBevitel be;
  be.TermekID = termekId;
  be.Mezo = mezo;
  be.Szoveg = EditKeres->text();
  be.Mennyiseg = EditMennyiseg->value();
  be.Kedvezmeny = EditKedvezmeny->value();
  const TBoltiGyorsTetel tetel = BoltieladasTermekAdatokBeallitasa(Boltieladas, be);
  if (tetel.TetelID == 0)
    return false;
  // Search text and quantity are reset for the next product, but the discount stays and applies to
  // the following lines too.
  EditKeres->clear();
  EditMennyiseg->setValue(1);
  // The lines are refreshed with the new line's id before the editor may open, because
  // TetelMeghivas(false, 0) below is not told which line to edit.
  TetelSzerkesztesUtan(true, false, tetel.TetelID);
  if (tetel.TobbArkategoria && BeallitasOlvas(QStringLiteral("Blokknyomtatós értékesítés kézi árválasztás"),
                                              QStringLiteral("0")) == QLatin1String("1")) {
    // Set around this one call, so that later openings of the line editor do not start on the
    // price-category choice.
    m_arFokusz = true;
    TetelMeghivas(false, 0);
    m_arFokusz = false;
  } else if (Boltieladas.BeszerzesiArFigyelmeztetes) {
    // Runs only when the price choice was not opened for this line.
    BeszerzesiAralattiEladasFigyelmeztetes(BoltieladasTetelMunkaTabla, tetel.TetelID,
                                           FejErtek(QStringLiteral("KELT")).toDate(), false, 1);
  }
  return true;
}

bool TBoltieladasRogzitForm::eventFilter(QObject* o, QEvent* e) {
  const bool gyors = o == EditMennyiseg || o == KeresCombo || o == EditKeres || o == EditKedvezmeny;
  // A popup taking the focus, such as the combo's list or a context menu, does not count as
  // leaving the field.
  if (gyors && e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    // Switching to another window must not start a lookup of a half-typed code, so that reason is
    // left out here. The quantity check below has no such exception.
    if (o == EditKeres && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason)
      EditKeresExit();
    if (o == EditMennyiseg)
      EditMennyisegExit();
  }
  if (gyors && e->type() == QEvent::MouseButtonDblClick && o == EditKeres) {
    TermekTallozas(QString());
    return true;
  }
  if (gyors && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // In name mode the field holds no text: a typed character opens the
    // picker with it, an Alt combination does neither.
    if (o == EditKeres && KeresCombo->currentIndex() == 0 && (GepeltKarakter(k) || AltKarakter(k))) {
      // The key press is consumed in either case, so the typed letter reaches the picker as its
      // start text and does not also appear in the field.
      if (GepeltKarakter(k))
        TermekTallozas(k->text());
      return true;
    }
    // Enter takes the typed code at once (a barcode reader ends with it);
    // on the other fields it moves on when Enter navigates.
    if (enterBillentyu(k) && o == EditKeres) {
      // Ends with the focus back in the search field, ready for the next code. The key is consumed
      // even when the field is empty, so Enter does not reach the dialog's default button.
      EditKeresExit();
      return true;
    }
    // The quantity is followed by the product: Enter goes to the search
    // field, where the next letters typed belong.
    if (enterBillentyu(k) && o == EditMennyiseg) {
      // The tab reason makes the line edit select its content, so what is typed next replaces a
      // code left there.
      EditKeres->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Enter in the search and quantity fields has returned by now, so this setting decides only
    // for the combo and the discount.
    if (enterBillentyu(k) && Foablak().EnterNavigacio) {
      focusNextChild();
      return true;
    }
  }
  return TKiallitasKeret::eventFilter(o, e);
}
