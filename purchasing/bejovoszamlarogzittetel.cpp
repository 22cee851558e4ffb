/*
 * Edits one line of a supplier's invoice in a modal window and stores it in tempbejovoszamlatetel,
 * with FEJID 0 on a new row. The opener sets the public fields (UjTetel, TetelID,
 * MasolandoTetelID, Devizanem, TermekdijTablaNev and others) before showing; showing runs
 * FormShow, which loads the fields from the edited or copied row, or from defaults. Net, tax and
 * gross are linked: leaving a changed amount field recalculates the others, while the unit price
 * is derived from them for display. OK runs Ellenorzesok and then Adatmentes, and either closes
 * the window or, in continuous entry, reloads it for the next new line. A VAT rate pinned with
 * AfafixBtn stays in m_rogzitettAfakod and is offered again on the following lines.
 */
#include "purchasing/bejovoszamlarogzittetel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/kiallitas.h"
#include "common/megjelenites.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "documents/szamlatetelkereses.h"
#include "documents/termekdijbizszerk.h"
#include "documents/termekdijtetel.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekelotoltes.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kTabla = QStringLiteral("tempbejovoszamlatetel");

QString alapMee() { return BeallitasOlvas(QStringLiteral("Alapértelmezett mee"), QStringLiteral("db")); }

// Decides just which unit price is shown, gross or net. Both unit prices are stored whatever this
// setting says.
bool bruttoArHasznalat() {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
}

QLineEdit* szovegMezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}

// The minimum width is measured from a sample amount in the field's own font, so a twelve-digit
// sum with decimals and currency fits without scrolling.
TSzamMezo* osszegMezo(QWidget* szulo, const QString& nev, int tizedes) {
  auto* m = new TSzamMezo(szulo, tizedes);
  m->setObjectName(nev);
  m->setMinimumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("999 999 999 999,99 HUF")));
  return m;
}

}  // namespace

// The tax is taken as the difference of the two rounded totals, so net + tax gives the gross to
// the cent. Example: net 33.33 at 27% has a tax of 8.9991, rounded to 9.00; the gross becomes
// 42.33 and the tax 42.33 - 33.33 = 9.00.
TBejovoTetelOsszegek BejovoTetelNettobol(double netto, double afaKulcs) {
  TBejovoTetelOsszegek o;
  o.Netto = KerekitesTizedesre(netto, 2);
  o.Brutto = KerekitesTizedesre(o.Netto + SzazalekErtek(o.Netto, afaKulcs, 2), 2);
  o.Afa = KerekitesTizedesre(o.Brutto - o.Netto, 2);
  return o;
}

// The reverse direction: the typed gross is kept and the net is worked back from it, with the tax
// again as the difference. Example: gross 100 at 27% gives net 78.74 and tax 21.26, which add up
// to 100 again.
TBejovoTetelOsszegek BejovoTetelBruttobol(double brutto, double afaKulcs) {
  TBejovoTetelOsszegek o;
  o.Brutto = KerekitesTizedesre(brutto, 2);
  o.Netto = NettoBruttobol(o.Brutto, afaKulcs, 2);
  o.Afa = KerekitesTizedesre(o.Brutto - o.Netto, 2);
  return o;
}

// Lets the tax printed on the supplier's invoice differ slightly from the calculated one, for
// example through the supplier's own rounding. The accepted band runs from the whole part of the
// calculated tax to one unit above it, both ends included: for 27.54 a tax between 27 and 28
// passes, 26.99 or 28.01 does not.
bool BejovoTetelAfaElfogadhato(double afa, double szamitottAfa) {
  const double egesz = std::trunc(szamitottAfa);
  return afa >= egesz && afa <= egesz + 1;
}

// The widgets must exist before kapcsolatok connects their signals, so the order of the last two
// calls matters.
TBejovoszamlaRogzitTetelForm::TBejovoszamlaRogzitTetelForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BejovoszamlaRogzitTetelForm"));
  setWindowTitle(QStringLiteral("Számla tétel"));
  elrendezes();
  kapcsolatok();
}

TBejovoszamlaRogzitTetelForm::~TBejovoszamlaRogzitTetelForm() = default;

void TBejovoszamlaRogzitTetelForm::elrendezes() {
  auto* fo = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, fo, QStringLiteral("Új tétel rögzítése"));
  auto* mod = new QGroupBox(QStringLiteral("Rögzítés módja:"), this);
  auto* modSor = new QHBoxLayout(mod);
  TermekModBtn = new QRadioButton(QStringLiteral("Terméknyilvántartásban szereplő tétel kiválasztása"), mod);
  TermekModBtn->setObjectName(QStringLiteral("TermekModBtn"));
  SzabadModBtn = new QRadioButton(QStringLiteral("Bármilyen megnevezés megadása"), mod);
  SzabadModBtn->setObjectName(QStringLiteral("SzabadModBtn"));
  m_mod = new QButtonGroup(this);
  m_mod->addButton(TermekModBtn, 0);
  m_mod->addButton(SzabadModBtn, 1);
  modSor->addWidget(TermekModBtn);
  modSor->addWidget(SzabadModBtn);
  fo->addWidget(mod);

  auto* nev = new QGroupBox(QStringLiteral("Megnevezés:"), this);
  auto* nevOszlop = new QVBoxLayout(nev);
  DBTermeknev = szovegMezo(nev, QStringLiteral("DBTermeknev"), 100);
  // The filter gives this field its search behaviour in product mode, where it is read-only: a
  // typed character or a double click opens the product search.
  DBTermeknev->installEventFilter(this);
  nevOszlop->addWidget(DBTermeknev);
  auto* gombok = new QHBoxLayout;
  TermekTallozBtn = KepesGomb(nev, QStringLiteral("TermekTallozBtn"), QStringLiteral("Keresés [F3]"), QStringLiteral("SMKereses"));
  UjTermekBtn = KepesGomb(nev, QStringLiteral("UjTermekBtn"), QStringLiteral("Új tétel [F2]"), QStringLiteral("Uj"));
  TermekAdatlapBtn = KepesGomb(nev, QStringLiteral("TermekAdatlapBtn"), QStringLiteral("Adatlap [F6]"), QStringLiteral("Modosit"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
  // then press one of these in place of OK.
  for (QPushButton* b : {TermekTallozBtn, UjTermekBtn, TermekAdatlapBtn}) {
    b->setAutoDefault(false);
    gombok->addWidget(b);
  }
  gombok->addStretch();
  nevOszlop->addLayout(gombok);
  fo->addWidget(nev);

  auto* urlap = new QFormLayout;
  DBTermekkod = szovegMezo(this, QStringLiteral("DBTermekkod"), 20);
  DBCikkszam = szovegMezo(this, QStringLiteral("DBCikkszam"), 20);
  DBVtsz = szovegMezo(this, QStringLiteral("DBVtsz"), 15);
  DBMee = szovegMezo(this, QStringLiteral("DBMee"), 5);
  auto* kodok = new QHBoxLayout;
  kodok->addWidget(DBTermekkod);
  kodok->addWidget(new QLabel(QStringLiteral("Cikkszám:"), this));
  kodok->addWidget(DBCikkszam);
  urlap->addRow(QStringLiteral("Termékkód:"), kodok);
  urlap->addRow(QStringLiteral("Vtsz/Szj/Teszor:"), DBVtsz);
  EditMennyiseg = osszegMezo(this, QStringLiteral("EditMennyiseg"), 2);
  MeeFelirat = new QLabel(QStringLiteral("Mee.:"), this);
  auto* menny = new QHBoxLayout;
  menny->addWidget(EditMennyiseg);
  menny->addWidget(MeeFelirat);
  menny->addWidget(DBMee);
  menny->addStretch();
  urlap->addRow(QStringLiteral("Mennyiség:"), menny);
  EditNetto = osszegMezo(this, QStringLiteral("EditNetto"), 2);
  urlap->addRow(QStringLiteral("Összesen nettó:"), EditNetto);
  DBAfakod = new QComboBox(this);
  DBAfakod->setObjectName(QStringLiteral("DBAfakod"));
  AfafixBtn = KepesEszkozGomb(this, QStringLiteral("AfafixBtn"), QStringLiteral("Jogosultsag"),
                              QStringLiteral("Bizonylaton belüli ÁFA kulcs felajánlás"));
  AfafixBtn->setCheckable(true);
  auto* afa = new QHBoxLayout;
  afa->addWidget(DBAfakod, 1);
  afa->addWidget(AfafixBtn);
  urlap->addRow(QStringLiteral("ÁFA kulcs:"), afa);
  EditAFA = osszegMezo(this, QStringLiteral("EditAFA"), 2);
  urlap->addRow(QStringLiteral("ÁFA:"), EditAFA);
  EditBrutto = osszegMezo(this, QStringLiteral("EditBrutto"), 2);
  urlap->addRow(QStringLiteral("Összesen bruttó:"), EditBrutto);
  // Whole percents: the field has no decimals. FormShow caps it at 100 and Ellenorzesok checks
  // both ends of the range again.
  EditLevonhato = new TSzamMezo(this, 0, QStringLiteral("%"));
  EditLevonhato->setObjectName(QStringLiteral("EditLevonhato"));
  urlap->addRow(QStringLiteral("ÁFA levonhatóság mértéke:"), EditLevonhato);
  EgysegarCimke = new QLabel(QStringLiteral("Nettó egységár:"), this);
  EgysegarFelirat = new QLabel(this);
  EgysegarFelirat->setObjectName(QStringLiteral("EgysegarFelirat"));
  ArInfoBtn = KepesEszkozGomb(this, QStringLiteral("ArInfoBtn"), QStringLiteral("ArInformacio"), QStringLiteral("Árinformáció"));
  auto* ar = new QHBoxLayout;
  ar->addWidget(EgysegarFelirat);
  ar->addWidget(ArInfoBtn);
  ar->addStretch();
  urlap->addRow(EgysegarCimke, ar);
  DBMegjegyzes = new QPlainTextEdit(this);
  DBMegjegyzes->setObjectName(QStringLiteral("DBMegjegyzes"));
  // Tab leaves the remark for the next field and does not enter a tab character into the text.
  DBMegjegyzes->setTabChangesFocus(true);
  DBMegjegyzes->setFixedHeight(DBMegjegyzes->fontMetrics().lineSpacing() * 3 + 12);
  DBMegjegyzes->installEventFilter(this);
  urlap->addRow(QStringLiteral("Megjegyzés:"), DBMegjegyzes);
  fo->addLayout(urlap);

  auto* also = new QHBoxLayout;
  TermekdijBtn = new QPushButton(QStringLiteral("&Termékdíj"), this);
  TermekdijBtn->setObjectName(QStringLiteral("TermekdijBtn"));
  TermekdijBtn->setAutoDefault(false);
  also->addWidget(TermekdijBtn);
  fo->addLayout(also);
  // The OK button runs ActRendbenExecute, so the window closes through accept() only after the
  // checks and the save have succeeded.
  MentesMegseSugoSor(this, fo, OKBtn, MegseBtn, QStringLiteral("bejovoszamlarogzites_tetel.htm"),
                     [this] { ActRendbenExecute(); });
  OKBtn->setText(QStringLiteral("&Rendben"));
}

void TBejovoszamlaRogzitTetelForm::kapcsolatok() {
  new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { TermekTallozas(QString(), QString()); });
  new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { ActUjTermekExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { ActTermekAdatlapExecute(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), this, [this] {
    if (TermekdijBtn->isVisible())
      TermekdijBtnClick();
  });
  connect(TermekTallozBtn, &QPushButton::clicked, this, [this] { TermekTallozas(QString(), QString()); });
  connect(UjTermekBtn, &QPushButton::clicked, this, [this] { ActUjTermekExecute(); });
  connect(TermekAdatlapBtn, &QPushButton::clicked, this, [this] { ActTermekAdatlapExecute(); });
  connect(TermekdijBtn, &QPushButton::clicked, this, [this] { TermekdijBtnClick(); });
  connect(AfafixBtn, &QToolButton::clicked, this, [this] { AfafixBtnClick(); });
  connect(ArInfoBtn, &QToolButton::clicked, this, [this] { ArInfoBtnClick(); });
  // idClicked comes from a user's click, not from setChecked. Loading a line can therefore set the
  // mode without running the branch that empties the fields.
  connect(m_mod, &QButtonGroup::idClicked, this, [this] { RogzitesModValtozas(true); });
  // textEdited is sent for typing but not for setText, so the flags mark codes the user has
  // changed and not those filled in by the program.
  connect(DBTermekkod, &QLineEdit::textEdited, this, [this] { m_kodGepelt = true; });
  connect(DBCikkszam, &QLineEdit::textEdited, this, [this] { m_cikkGepelt = true; });
  connect(DBTermekkod, &QLineEdit::editingFinished, this,
          [this] { kodKilepes(DBTermekkod, m_kodGepelt, QStringLiteral("TERMEKKOD")); });
  connect(DBCikkszam, &QLineEdit::editingFinished, this,
          [this] { kodKilepes(DBCikkszam, m_cikkGepelt, QStringLiteral("CIKKSZAM")); });
  // The order of this array is the index order of m_belepo and has to match the one in
  // eventFilter: quantity 0, net 1, tax 2, gross 3.
  TSzamMezo* mezok[] = {EditMennyiseg, EditNetto, EditAFA, EditBrutto};
  for (int i = 0; i < 4; ++i)
    mezok[i]->installEventFilter(this);
  connect(EditMennyiseg, &TSzamMezo::kilepes, this, [this] {
    if (EditMennyiseg->Ertek() != m_belepo[0])
      EgysegarKiiratas();
  });
  // Compared with the value the field had on getting the focus. Merely tabbing through the net
  // must not recalculate, because that would overwrite a tax the user had adjusted to the printed
  // invoice.
  connect(EditNetto, &TSzamMezo::kilepes, this, [this] {
    if (EditNetto->Ertek() != m_belepo[1])
      SzamitasNettobol();
  });
  connect(EditAFA, &TSzamMezo::kilepes, this, [this] {
    if (EditAFA->Ertek() != m_belepo[2])
      AfaKilepes();
  });
  connect(EditBrutto, &TSzamMezo::kilepes, this, [this] {
    if (EditBrutto->Ertek() != m_belepo[3])
      SzamitasBruttobol();
  });
  // Choosing a rate by hand brings up the pin button, unchecked, so that the rate can be kept for
  // later lines. The net is the fixed amount here: tax and gross are recalculated from it at the
  // new rate.
  connect(DBAfakod, &QComboBox::activated, this, [this] {
    if (DBAfakod->hasFocus() && AfafixBtn->isHidden()) {
      AfafixBtn->setChecked(false);
      AfafixBtn->show();
    }
    SzamitasNettobol();
  });
}

// ---- showing ----

void TBejovoszamlaRogzitTetelForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  AblakMeretBetoltes(this);
  FormShow();
}

// Runs on showing, after the opener has set its fields. The counters of stored lines start from
// zero here and not in TermekAdatokbetoltese, which also runs between two lines of continuous
// entry and would lose the count.
void TBejovoszamlaRogzitTetelForm::FormShow() {
  MentettSorok = 0;
  MentettTetelID = 0;
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // With Enter navigation on, these widgets accept focus by click but drop out of the tab order,
  // so stepping through the window goes from one data field to the next.
  for (QWidget* w : std::initializer_list<QWidget*>{DBMegjegyzes, TermekTallozBtn, UjTermekBtn, TermekAdatlapBtn})
    w->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  TermekdijBtn->setVisible(termekdijKezeles());
  EgysegarCimke->setText(bruttoArHasznalat() ? QStringLiteral("Bruttó egységár:") : QStringLiteral("Nettó egységár:"));
  m_kodGepelt = m_cikkGepelt = false;
  for (TSzamMezo* m : {EditNetto, EditAFA, EditBrutto})
    m->setUtotag(Devizanem);
  // The number of quantity decimals comes from the main window's settings and must be set before
  // the load below puts a quantity in the field.
  EditMennyiseg->setTizedes(Foablak().MennyisegTizedes);
  EditLevonhato->setFelsoHatar(100);
  TermekAdatokbetoltese();
  // The EU rate is offered for a wholly new line when no rate is pinned and the partner is known.
  // A copied or modified line keeps the rate it was stored with.
  if (UjTetel && MasolandoTetelID == 0 && DBAfakod->isEnabled() && UgyfelID > 0)
    EUAfaFelajanlas();
}

// Fills the rates, highest first, leaving out deleted ones except the id in megtartott: an older
// line may still refer to a rate deleted since, and it must remain selectable. Besides the id, an
// item carries the percentage in UserRole + 1 and the default flag in UserRole + 2, which afaKulcs
// and TermekAdatokbetoltese read back.
void TBejovoszamlaRogzitTetelForm::afaLista(int megtartott) {
  const QSignalBlocker tilt(DBAfakod);
  DBAfakod->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select ID, HOSSZUNEV, KULCS, coalesce(ALAPERTELMEZETT, '') as ALAPERTELMEZETT from "
                             "AFAKULCS where coalesce(TOROLT, '') <> 'T' or ID = ? order by KULCS desc, HOSSZUNEV"),
              {megtartott});
       !q.Eof(); q.Next()) {
    DBAfakod->addItem(q.AsString(QStringLiteral("HOSSZUNEV")), q.AsInteger(QStringLiteral("ID")));
    DBAfakod->setItemData(DBAfakod->count() - 1, q.AsFloat(QStringLiteral("KULCS")), Qt::UserRole + 1);
    DBAfakod->setItemData(DBAfakod->count() - 1, q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"),
                          Qt::UserRole + 2);
  }
}

// With nothing selected the data is an invalid QVariant, which converts to 0, so amounts are then
// calculated without tax.
double TBejovoszamlaRogzitTetelForm::afaKulcs() const { return DBAfakod->currentData(Qt::UserRole + 1).toDouble(); }

// 0 means that no rate is selected; Ellenorzesok refuses to save in that case.
int TBejovoszamlaRogzitTetelForm::afaKod() const { return DBAfakod->currentIndex() < 0 ? 0 : DBAfakod->currentData().toInt(); }

// Selects a rate by id, reloading the list with that id kept when it is not among the items. If it
// is still not found, the index becomes -1 and afaKod returns 0. The amounts are left alone, so a
// caller that changes the rate of a filled line has to recalculate them.
void TBejovoszamlaRogzitTetelForm::afaBeallitas(int id) {
  if (DBAfakod->findData(id) < 0)
    afaLista(id);
  const QSignalBlocker tilt(DBAfakod);
  DBAfakod->setCurrentIndex(DBAfakod->findData(id));
}

bool TBejovoszamlaRogzitTetelForm::termekMod() const { return TermekModBtn->isChecked(); }

// The starting values of a line: quantity 1, amounts 0 and a fully deductible tax.
void TBejovoszamlaRogzitTetelForm::uresMezok() {
  EditMennyiseg->setErtek(1);
  EditNetto->setErtek(0);
  EditAFA->setErtek(0);
  EditBrutto->setErtek(0);
  EditLevonhato->setErtek(100);
}

// The line's (or the copied line's) columns into the fields; its fee rows
// become the pending ones.
void TBejovoszamlaRogzitTetelForm::sorMezokbe(int id) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempbejovoszamlatetel where ID = ?"), {id});
  // If the row no longer exists, the fields keep the empty values the caller has just set.
  if (q.Eof())
    return;
  DBTermeknev->setText(q.AsString(QStringLiteral("TERMEKNEV")));
  m_termekId = q.AsInteger(QStringLiteral("TERMEKID"));
  DBTermekkod->setText(q.AsString(QStringLiteral("TERMEKKOD")));
  DBCikkszam->setText(q.AsString(QStringLiteral("CIKKSZAM")));
  DBVtsz->setText(q.AsString(QStringLiteral("VTSZ")));
  DBMee->setText(q.AsString(QStringLiteral("MEE")));
  DBMegjegyzes->setPlainText(q.AsString(QStringLiteral("MEGJEGYZES")));
  // The rate and the three amounts are put back as stored, without recalculation. A tax entered by
  // hand within the accepted band thus survives opening the line again.
  afaBeallitas(q.AsInteger(QStringLiteral("AFAKOD")));
  EditMennyiseg->setErtek(q.AsFloat(QStringLiteral("MENNYISEG")));
  EditNetto->setErtek(q.AsFloat(QStringLiteral("NETTO")));
  EditAFA->setErtek(q.AsFloat(QStringLiteral("AFA")));
  EditBrutto->setErtek(q.AsFloat(QStringLiteral("BRUTTO")));
  EditLevonhato->setErtek(q.AsFloat(QStringLiteral("SZAZALEKBANLEVONHATO")));
  // A copy starts without the alternative name; only modification carries it on.
  m_altertermeknev = UjTetel ? QString() : q.AsString(QStringLiteral("ALTERTERMEKNEV"));
  if (termekdijKezeles())
    TermekdijakBetoltese(TermekdijTablaNev, 0, id, 0);
}

void TBejovoszamlaRogzitTetelForm::TermekAdatokbetoltese() {
  m_betoltes = true;
  // The row to read: the copied line for a new one, the line itself for modification. With nothing
  // to copy the id is 0, and when no row is found the rate list is loaded without a rate to keep.
  const int forras = UjTetel ? MasolandoTetelID : TetelID;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select AFAKOD from tempbejovoszamlatetel where ID = ?"), {forras});
  afaLista(q.Eof() ? 0 : q.AsInteger(QStringLiteral("AFAKOD")));
  q.Close();
  m_eredetiTermeknev.clear();
  m_altertermeknev.clear();
  m_termekId = 0;
  for (QLineEdit* m : {DBTermeknev, DBTermekkod, DBCikkszam, DBVtsz})
    m->clear();
  DBMegjegyzes->clear();
  uresMezok();
  // From here on this holds the entry mode to be set at the end: true for a product from the
  // register, false for a freely typed name.
  bool termek = true;
  if (UjTetel) {
    AblakFejFelirat->setText(QStringLiteral("Új tétel rögzítése"));
    if (MasolandoTetelID > 0) {
      sorMezokbe(MasolandoTetelID);
      termek = m_termekId >= 1;
    } else {
      DBMee->setText(alapMee());
      // The rate of a new line is chosen in three steps: the pinned one, else the first marked as
      // default, else the first in the list, which is the highest. The loop ends as soon as a rate
      // is found, and does not run at all when one is pinned.
      int alap = m_rogzitettAfakod;
      for (int i = 0; alap == 0 && i < DBAfakod->count(); ++i)
        if (DBAfakod->itemData(i, Qt::UserRole + 2).toBool())
          alap = DBAfakod->itemData(i).toInt();
      afaBeallitas(alap != 0 ? alap : DBAfakod->itemData(0).toInt());
      if (termekdijKezeles())
        TermekdijNullasTorles(TermekdijTablaNev);
      // A new line starts in the mode of the line with the highest ID: free text if that one had
      // no product, product mode otherwise. On an invoice without lines it starts in product mode.
      q.Open(QStringLiteral("select TERMEKID from tempbejovoszamlatetel order by ID desc limit 1"));
      termek = q.Eof() || q.AsInteger(QStringLiteral("TERMEKID")) >= 1;
    }
  } else {
    AblakFejFelirat->setText(QStringLiteral("Tétel módosítása"));
    sorMezokbe(TetelID);
    // The supplier's own wording on an imported line that has no product yet.
    // TermekAdatokBeallitasa moves it to the alternative name when a product is chosen, so it is
    // not lost when the product's name replaces it.
    if (ImportMod && m_termekId == 0)
      m_eredetiTermeknev = DBTermeknev->text();
    termek = m_termekId >= 1;
  }
  // A pinned rate locks the list, and the button shows as pressed. Clicking the button unlocks it
  // again.
  DBAfakod->setEnabled(m_rogzitettAfakod == 0);
  AfafixBtn->setVisible(m_rogzitettAfakod != 0);
  AfafixBtn->setChecked(m_rogzitettAfakod != 0);
  (termek ? TermekModBtn : SzabadModBtn)->setChecked(true);
  // Called with false, as the fields have just been loaded and must not be emptied. It still has
  // to run, to set the read-only state, the unit display and the unit price.
  RogzitesModValtozas(false);
  m_betoltes = false;
  if (!termek) {
    DBTermeknev->setFocus();
    return;
  }
  // Which field gets the focus in product mode is a registry setting; a value other than the two
  // codes leads to the name.
  const QString mezo = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
  (mezo == QLatin1String("TERMEKKOD") ? DBTermekkod : mezo == QLatin1String("CIKKSZAM") ? DBCikkszam : DBTermeknev)->setFocus();
}

// Offers the EU VAT rate when the company and the partner have tax numbers from different member
// states, judged by the first two characters: HU against DE qualifies, HU against HU does not. A
// number of two characters or fewer counts as not given.
void TBejovoszamlaRogzitTetelForm::EUAfaFelajanlas() {
  if (BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  const QString ceg = BeallitasOlvas(QStringLiteral("CEG_EUADOSZAM"), QString()).toUpper().trimmed();
  const QString partner = EUAdoszamLekerdezes(UgyfelID).toUpper();
  if (ceg.size() <= 2 || partner.size() <= 2 || ceg.left(2) == partner.left(2))
    return;
  const int eua = EUAAfakulcsAzonosito();
  if (eua == 0)
    return;
  // No recalculation is needed, since the new line's amounts are still 0. The rate is also pinned,
  // so the following lines of a continuous entry get it without a new offer.
  afaBeallitas(eua);
  m_rogzitettAfakod = eua;
  DBAfakod->setEnabled(false);
  AfafixBtn->setChecked(true);
  AfafixBtn->show();
}

// Applies the chosen mode to the window. With visszaallitas, meaning the user switched, the
// product link is dropped in both directions. Going to product mode also empties the fields, while
// going to free text keeps them as a starting point for typing.
void TBejovoszamlaRogzitTetelForm::RogzitesModValtozas(bool visszaallitas) {
  const bool termek = termekMod();
  DBTermeknev->setReadOnly(termek);
  if (visszaallitas) {
    m_termekId = 0;
    if (termek) {
      for (QLineEdit* m : {DBTermeknev, DBTermekkod, DBCikkszam, DBVtsz})
        m->clear();
      m_altertermeknev.clear();
      DBMee->setText(alapMee());
      DBMegjegyzes->clear();
      uresMezok();
    }
  }
  // In product mode the unit belongs to the product, so it is shown as the suffix of the quantity
  // and its own field is hidden. DBMee must therefore hold the right unit before this method is
  // called.
  DBMee->setVisible(!termek);
  MeeFelirat->setVisible(!termek);
  EditMennyiseg->setUtotag(termek ? DBMee->text() : QString());
  EgysegarKiiratas();
}

// ---- amounts ----

void TBejovoszamlaRogzitTetelForm::SzamitasNettobol() {
  const TBejovoTetelOsszegek o = BejovoTetelNettobol(EditNetto->Ertek(), afaKulcs());
  EditAFA->setErtek(o.Afa);
  EditBrutto->setErtek(o.Brutto);
  EgysegarKiiratas();
}

void TBejovoszamlaRogzitTetelForm::SzamitasBruttobol() {
  const TBejovoTetelOsszegek o = BejovoTetelBruttobol(EditBrutto->Ertek(), afaKulcs());
  EditNetto->setErtek(o.Netto);
  EditAFA->setErtek(o.Afa);
  EgysegarKiiratas();
}

// Accepts a tax typed from the printed invoice if it is close enough to the calculated one,
// otherwise puts back the value from before the edit. The net stays fixed and the gross follows.
// Example: net 1000 at 27% gives 270; typing 270.50 makes the gross 1270.50, while 300 is
// rejected.
void TBejovoszamlaRogzitTetelForm::AfaKilepes() {
  const double szamitott = BejovoTetelNettobol(EditNetto->Ertek(), afaKulcs()).Afa;
  if (!BejovoTetelAfaElfogadhato(EditAFA->Ertek(), szamitott)) {
    EditAFA->setErtek(m_belepo[2]);
    return;
  }
  EditBrutto->setErtek(KerekitesTizedesre(EditNetto->Ertek() + EditAFA->Ertek(), 2));
  EgysegarKiiratas();
}

void TBejovoszamlaRogzitTetelForm::EgysegarKiiratas() {
  const double menny = EditMennyiseg->Ertek();
  const double osszeg = bruttoArHasznalat() ? EditBrutto->Ertek() : EditNetto->Ertek();
  // The quantity may be 0 while the line is being edited, and the unit price is then shown as 0
  // and not divided.
  const double ar = menny == 0 ? 0 : osszeg / menny;
  EgysegarFelirat->setText(SzamFormazas(ar, 2) + QLatin1Char(' ') + Devizanem);
  // The tooltip appears when rounding hides something: 100 for 3 pieces shows 33.33, with the
  // longer value in the tooltip. 100 for 4 pieces is exactly 25 and gets none.
  EgysegarFelirat->setToolTip(KerekitesTizedesre(ar, 2) != ar ? QStringLiteral("Pontos érték: ") + SzamFormazas(ar, quint8(TizedesjegyekSzama(15, ar)))
                                                              : QString());
}

// Whether the list is enabled is the state being toggled: an open list is locked and its rate
// pinned, a locked one is opened and the pin cleared. The selected rate itself does not change.
void TBejovoszamlaRogzitTetelForm::AfafixBtnClick() {
  const bool rogzit = DBAfakod->isEnabled();
  DBAfakod->setEnabled(!rogzit);
  AfafixBtn->setChecked(rogzit);
  m_rogzitettAfakod = rogzit ? afaKod() : 0;
}

// ---- product ----

void TBejovoszamlaRogzitTetelForm::TermekTallozas(const QString& keresoSzoveg, const QString& oszlop) {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEKNYILV_BELEP")))
    return;
  const bool megtartas =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék szűrés megtartása"), QStringLiteral("0")) == QLatin1String("1");
  TTermekValasztas v;
  // The search starts on the line's own product. Without one it starts on the product picked last,
  // provided that filters are kept and no search text was typed; otherwise nothing is preselected,
  // and the name in the field is passed on as a hint.
  v.KivalasztasID = m_termekId != 0 ? m_termekId : megtartas && keresoSzoveg.isEmpty() ? m_utolsoTermek : 0;
  v.KeresoSzoveg = keresoSzoveg;
  v.KeresettNev = v.KivalasztasID == 0 ? DBTermeknev->text() : QString();
  v.KeresoOszlop = oszlop;
  // The filter data are members of this window, so their contents last from one search to the
  // next.
  if (megtartas) {
    v.SzuroAdatok = &m_szuro;
    for (int i = 0; i < 4; ++i)
      v.SzuroListak[i] = &m_szuroListak[i];
  }
  if (!TermekValasztas(v))
    return;
  if (megtartas)
    m_utolsoTermek = v.ID;
  TermekAdatokBeallitasa(v.ID);
}

// Puts a product into the line, found in one of two ways: by termekId when oszlop is empty, or by
// the code typed in the field that oszlop names, in which case termekId is ignored.
void TBejovoszamlaRogzitTetelForm::TermekAdatokBeallitasa(int termekId, const QString& oszlop) {
  // Read before the fields are overwritten below, because the typed code is needed again when the
  // code fields are filled.
  const QString gepelt = oszlop == QLatin1String("CIKKSZAM") ? DBCikkszam->text().trimmed() : DBTermekkod->text().trimmed();
  int id = termekId;
  if (!oszlop.isEmpty()) {
    if (gepelt.isEmpty())
      return;
    id = TermekKodKereses(gepelt, oszlop).termekId;
    if (id == 0) {
      FigyelmeztetoUzenet(oszlop == QLatin1String("CIKKSZAM")
                              ? QStringLiteral("Ilyen cikkszám nem található a terméknyilvántartásban!")
                              : QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!"));
      (oszlop == QLatin1String("CIKKSZAM") ? DBCikkszam : DBTermekkod)->setFocus();
      return;
    }
  }
  TTetelTermek t;
  if (id <= 0 || !TetelTermekOlvasas(id, t))
    return;
  DBTermeknev->setText(t.megnevezes);
  m_termekId = t.id;
  // On modifying an imported line the supplier's wording goes into the alternative name. In other
  // cases choosing a product clears it.
  m_altertermeknev = !UjTetel && ImportMod && !m_eredetiTermeknev.isEmpty() ? m_eredetiTermeknev : QString();
  DBTermekkod->setText(oszlop == QLatin1String("TERMEKKOD") ? MegtartottKod(gepelt, t.termekkod) : t.termekkod);
  DBCikkszam->setText(oszlop == QLatin1String("CIKKSZAM") ? MegtartottKod(gepelt, t.cikkszam) : t.cikkszam);
  DBMee->setText(t.mee);
  DBVtsz->setText(t.vtsz);
  DBMegjegyzes->clear();
  // The product's own rate is taken over unless the rate is pinned. The net already entered is
  // kept, and tax and gross are recalculated from it.
  if (t.afakod > 0 && DBAfakod->isEnabled() && t.afakod != afaKod()) {
    afaBeallitas(t.afakod);
    SzamitasNettobol();
  }
  // Fee rows still pending belong to the product chosen before, so they must not be attached to
  // this one.
  if (termekdijKezeles())
    TermekdijNullasTorles(TermekdijTablaNev);
  // Cleared before the focus moves to the quantity. Leaving the code field sends editingFinished,
  // which would otherwise start a second lookup.
  m_kodGepelt = m_cikkGepelt = false;
  TermekModBtn->setChecked(true);
  RogzitesModValtozas(false);
  EditMennyiseg->setFocus();
}

void TBejovoszamlaRogzitTetelForm::kodKilepes(QLineEdit* mezo, bool& gepelt, const QString& oszlop) {
  if (!gepelt || m_betoltes)
    return;
  // Cleared before the lookup, which can show a message and move the focus: a further
  // editingFinished for the same text then does nothing.
  gepelt = false;
  // With a freely typed name the codes are plain text and are not looked up in the register.
  if (termekMod() && !mezo->text().trimmed().isEmpty())
    TermekAdatokBeallitasa(0, oszlop);
}

void TBejovoszamlaRogzitTetelForm::ActUjTermekExecute() {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_UJ")))
    return;
  // Lets the product sheet start with what has been typed here. The function captures this window,
  // so it is withdrawn as soon as the sheet returns; left in place, it could be called after the
  // window is gone.
  TermekElotoltesForrasok().BejovoszamlaTetel = [this] {
    TTermekElotoltes e;
    e.Megnevezes = DBTermeknev->text();
    e.Termekkod = DBTermekkod->text();
    e.Cikkszam = DBCikkszam->text();
    e.Vtsz = DBVtsz->text();
    e.Mee = DBMee->text();
    e.Afakod = afaKod();
    return e;
  };
  const int id = TermekAdatlapMeghivas(QStringLiteral("BejovoszamlaRogzitTetelForm"), 0, 0);
  TermekElotoltesForrasok().BejovoszamlaTetel = nullptr;
  if (id > 0)
    TermekAdatokBeallitasa(id);
}

void TBejovoszamlaRogzitTetelForm::ActTermekAdatlapExecute() {
  if (m_termekId == 0) {
    FigyelmeztetoUzenet(!DBTermeknev->text().trimmed().isEmpty()
                            ? QStringLiteral("A megnevezést szabadon gépelte be és nem a törzsből választotta ki, emiatt "
                                             "ennek a tételnek nincs adatlapja!")
                            : QStringLiteral("A Keresés gombra kattintva előbb válasszon ki egy tételt a nyilvántartásból!"));
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
    return;
  const int id = TermekAdatlapMeghivas(QStringLiteral("BejovoszamlaRogzitTetelForm"), m_termekId, 0);
  // The product is loaded again because its data may have been changed on the sheet. This also
  // clears the remark of the line.
  if (id > 0)
    TermekAdatokBeallitasa(id);
}

void TBejovoszamlaRogzitTetelForm::ArInfoBtnClick() {
  const QString szoveg = ArInformacioSzoveg(-1, m_termekId, QDate::currentDate());
  // The text is compared literally with the one for "no price information", so the two wordings
  // have to stay identical for that case to remain silent.
  if (!szoveg.isEmpty() && szoveg != QStringLiteral("Nincs megjeleníthető árinformáció!"))
    TajekoztatoUzenet(szoveg);
}

void TBejovoszamlaRogzitTetelForm::TermekdijBtnClick() {
  if (!termekdijKezeles())
    return;
  if (termekMod() && m_termekId == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Válassza ki először azt a terméket, melyhez a termékdíj kapcsolódik!"));
    DBTermeknev->setFocus();
    return;
  }
  if (EditMennyiseg->Ertek() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a mennyiséget!"));
    EditMennyiseg->setFocus();
    return;
  }
  // The pending fee rows are adjusted to the present quantity before the list opens; if that
  // fails, the list is not shown.
  if (!TermekdijMennyisegUpgrade(TermekdijTablaNev, EditMennyiseg->Ertek()))
    return;
  TTermekdijbizszerkForm lista(this);
  lista.TermekdijTablaNev = TermekdijTablaNev;
  lista.TablaTipus = QStringLiteral("B");
  lista.UgyfelID = 0;
  lista.TermekNev = DBTermeknev->text();
  lista.Mee = DBMee->text();
  lista.Mennyiseg = EditMennyiseg->Ertek();
  lista.MennyisegTizedes = EditMennyiseg->Tizedes();
  ModalMutat(&lista);
}

// ---- checks and saving ----

bool TBejovoszamlaRogzitTetelForm::Ellenorzesok() {
  for (QLineEdit* m : {DBTermeknev, DBMee, DBTermekkod, DBCikkszam, DBVtsz})
    m->setText(SortoresekSzokozre(m->text()).trimmed());
  m_altertermeknev = SortoresekSzokozre(m_altertermeknev).trimmed();
  const auto tagadas = [](const QString& uzenet, QWidget* mezo) {
    FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
    mezo->setFocus();
    return false;
  };
  if (DBTermeknev->text().isEmpty())
    return tagadas(QStringLiteral("Kérem, adja meg a számlatétel megnevezését (pl. szolgáltatás/cikk neve)!"), DBTermeknev);
  // Besides being a rule for the user, this protects Adatmentes, which divides by the quantity.
  if (EditMennyiseg->Ertek() == 0)
    return tagadas(QStringLiteral("Kérem, adja meg a mennyiséget!"), EditMennyiseg);
  // The limit applies to the absolute value, so a large negative total is refused too: 99 999 999
  // 999.99 passes, 100 000 000 000 does not.
  if (std::abs(EditBrutto->Ertek()) >= 100000000000.0)
    return tagadas(QStringLiteral("A bruttó végösszeg túl nagy!"), EditBrutto);
  // The unit field is hidden in product mode and cannot take the focus, so the quantity gets it
  // there.
  if (DBMee->text().isEmpty())
    return tagadas(QStringLiteral("Kérem, adja meg a mennyiségi egységet (pl. db, kg, óra, stb.)!"),
                   termekMod() ? static_cast<QWidget*>(EditMennyiseg) : DBMee);
  if (EditLevonhato->Ertek() > 100 || EditLevonhato->Ertek() < 0)
    return tagadas(QStringLiteral("A levonhatóság mértékének 0-100% közötti értéknek kell lennie!"), EditLevonhato);
  if (afaKod() == 0)
    return tagadas(QStringLiteral("Kérem, határozza meg a tételhez tartozó ÁFA kulcsot!"), DBAfakod);
  // Last of the checks, because it changes data: the fee rows are brought to the final quantity. A
  // failure here stops the save as well.
  return !termekdijKezeles() || TermekdijMennyisegUpgrade(TermekdijTablaNev, EditMennyiseg->Ertek());
}

// Inserts or updates the row, then ties the pending fee rows to it. Ellenorzesok must have passed
// first, as the quantity is a divisor here.
bool TBejovoszamlaRogzitTetelForm::Adatmentes() {
  const double menny = EditMennyiseg->Ertek();
  // The values stand in the order of the column list below, which serves both the insert and the
  // update; a new column needs its value at the same position. Unit prices are stored unrounded:
  // net 100 for 3 pieces gives 33.333..., so multiplying back returns the total.
  const QVariantList ertekek{m_termekId, DBTermeknev->text(), m_altertermeknev, DBTermekkod->text(), DBCikkszam->text(),
                             DBVtsz->text(), DBMee->text(), menny, EditNetto->Ertek() / menny,
                             EditBrutto->Ertek() / menny, EditNetto->Ertek(), EditAFA->Ertek(), EditBrutto->Ertek(),
                             afaKod(), DBMegjegyzes->toPlainText(), EditLevonhato->Ertek()};
  const QString oszlopok = QStringLiteral(
      "TERMEKID,TERMEKNEV,ALTERTERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,AFA,"
      "BRUTTO,AFAKOD,MEGJEGYZES,SZAZALEKBANLEVONHATO");
  int id = UjTetel ? 0 : TetelID;
  try {
    Lekerdezes q(MainConnection);
    if (UjTetel) {
      q.Open(QStringLiteral("insert into tempbejovoszamlatetel (FEJID,") + oszlopok +
                 QStringLiteral(") values (0,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) returning ID"),
             ertekek);
      // The new row's id comes back from the insert itself. It is needed for tying the fee rows
      // and as the window's result.
      id = q.AsInteger(QStringLiteral("ID"));
      q.Close();
    } else {
      QStringList beallitas;
      for (const QString& o : oszlopok.split(QLatin1Char(',')))
        beallitas << o + QStringLiteral(" = ?");
      QVariantList v = ertekek;
      // The id goes last, to match the placeholder of the where clause after those of the columns.
      v << id;
      q.ExecSQL(QStringLiteral("update tempbejovoszamlatetel set ") + beallitas.join(QLatin1Char(',')) +
                    QStringLiteral(" where ID = ?"),
                v);
    }
    if (termekdijKezeles())
      TermekdijTetelhezKotes(TermekdijTablaNev, id);
  } catch (const AdatbazisHiba&) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
  // Reached on success alone, so the count and the id refer to lines reported as stored.
  MentettTetelID = id;
  ++MentettSorok;
  return true;
}

bool TBejovoszamlaRogzitTetelForm::ActRendbenExecute() {
  // Taking the focus makes the field being edited send its leaving signal, so an amount typed just
  // before OK is recalculated before the checks. Triggering OK from the keyboard would not move
  // the focus by itself.
  OKBtn->setFocus();
  if (!Ellenorzesok() || !Adatmentes())
    return false;
  if (!FolyamatosRogzites) {
    accept();
    return true;
  }
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Folyamatos rögzítés közben üzenet"), QStringLiteral("0")) ==
      QLatin1String("1"))
    TajekoztatoUzenet(QStringLiteral("A tétel adatai mentve lettek, rögzítheti a következőt!"));
  // In continuous entry the window goes on with an empty new line even if it was opened to modify
  // or copy one; otherwise the next OK would update the same row, or the copied data would come
  // back.
  UjTetel = true;
  MasolandoTetelID = 0;
  TermekAdatokbetoltese();
  return true;
}

void TBejovoszamlaRogzitTetelForm::done(int r) {
  // Cancelling drops the fee rows not yet tied to a line. Lines saved earlier in a continuous
  // entry keep theirs, since Adatmentes has already tied them.
  if (r != QDialog::Accepted && termekdijKezeles())
    TermekdijNullasTorles(TermekdijTablaNev);
  // An unused pin button disappears for the next opening. This has to come before QDialog::done,
  // which hides the window and would make isVisible false.
  if (AfafixBtn->isVisible() && !AfafixBtn->isChecked())
    AfafixBtn->hide();
  AblakMeretMentes(this);
  QDialog::done(r);
}

bool TBejovoszamlaRogzitTetelForm::eventFilter(QObject* o, QEvent* e) {
  TSzamMezo* mezok[] = {EditMennyiseg, EditNetto, EditAFA, EditBrutto};
  // Remembers the amount at the moment of entry. The leaving handlers compare against it, and
  // AfaKilepes restores it after a refused tax.
  if (e->type() == QEvent::FocusIn)
    for (int i = 0; i < 4; ++i)
      if (o == mezok[i])
        m_belepo[i] = mezok[i]->Ertek();
  if (o == DBTermeknev && e->type() == QEvent::MouseButtonDblClick && termekMod()) {
    TermekTallozas(QString(), QStringLiteral("MEGNEVEZES"));
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Escape closes the window from the remark field too, in the same way as cancelling.
    if (o == DBMegjegyzes && k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    // The name is read-only in product mode, so a typed character opens the search with that
    // character as its text. Returning true keeps the key from being handled a second time by the
    // field.
    if (o == DBTermeknev && termekMod() && GepeltKarakter(k)) {
      TermekTallozas(k->text(), QStringLiteral("MEGNEVEZES"));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
