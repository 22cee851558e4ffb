/*
 * Edits one line of the open stock correction, a row of templeltartetel, in a dialog that its
 * owner reuses. The caller sets UjTetel, TetelID, BizonylatID and FolyamatosRogzites before
 * showing it, and reads MentettSorok and MentettTetelID afterwards. Browsing, a typed code and the
 * product card all end in TermekAdatokBeallitasa, which replaces the product and resets the
 * quantities. The counted stock and the difference are kept in step through the book stock, and
 * the difference is what gets stored. ActRendbenExecute checks, writes, and then closes the window
 * or empties it for the next line.
 */
#include "stockdocs/leltarkiallittetel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "documents/gyariszammegadas.h"
#include "documents/szamlatetelkereses.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "stockdocs/leltar.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kAblakNev = QStringLiteral("LeltarKiallitTetelForm");

QLineEdit* szovegMezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}

TSzamMezo* szamMezo(QWidget* szulo, const QString& nev) {
  auto* m = new TSzamMezo(szulo, 2);
  m->setObjectName(nev);
  // The width is measured on a long sample number with room for a unit after it, so it follows the
  // font.
  m->setMinimumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("999 999 999,999 mmmmm")));
  return m;
}

QComboBox* valasztoMezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(nev);
  c->setEditable(true);
  c->lineEdit()->setMaxLength(hossz);
  // Typed text is accepted as the value but not added to the list when Enter is pressed.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// True when the setting contains KOTELEZO. A setting that is missing reads as "OPC", so the field
// is optional by default.
bool kotelezo(const char* kulcs) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QStringLiteral("OPC")).contains(QLatin1String("KOTELEZO"));
}

// The list offered on drop-down, the typed text kept.
void kinalat(QComboBox* combo, const QStringList& lista) {
  // The text must be saved first: clear() wipes the edit field, and adding items to an empty combo
  // selects the first one. With "A12" typed and a list starting with "B1", the field would
  // otherwise change to "B1".
  const QString szoveg = combo->currentText();
  combo->clear();
  combo->addItems(lista);
  combo->setEditText(szoveg);
}

}  // namespace

TLeltarKiallitTetelForm::TLeltarKiallitTetelForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kAblakNev);
  setWindowTitle(QStringLiteral("Tétel szerkesztése"));
  elrendezes();
  kapcsolatok();
}

TLeltarKiallitTetelForm::~TLeltarKiallitTetelForm() = default;

void TLeltarKiallitTetelForm::elrendezes() {
  auto* fo = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, fo, QStringLiteral("Új tétel rögzítése"));
  auto* nev = new QGroupBox(QStringLiteral("Megnevezés:"), this);
  auto* nevOszlop = new QVBoxLayout(nev);
  DBTermeknev = szovegMezo(nev, QStringLiteral("DBTermeknev"), 100);
  // The name comes from the chosen product. Typing here does not edit it; eventFilter turns the
  // keystroke into a product search.
  DBTermeknev->setReadOnly(true);
  DBTermeknev->installEventFilter(this);
  nevOszlop->addWidget(DBTermeknev);
  auto* gombok = new QHBoxLayout;
  TermekTallozBtn = KepesGomb(nev, QStringLiteral("TermekTallozBtn"), QStringLiteral("Keresés [F3]"), QStringLiteral("SMKereses"));
  UjTermekBtn = KepesGomb(nev, QStringLiteral("UjTermekBtn"), QStringLiteral("Új tétel [F2]"), QStringLiteral("Uj"));
  TermekAdatlapBtn = KepesGomb(nev, QStringLiteral("TermekAdatlapBtn"), QStringLiteral("Adatlap [F6]"), QStringLiteral("Modosit"));
  for (QPushButton* b : {TermekTallozBtn, UjTermekBtn, TermekAdatlapBtn}) {
    // Without this, Enter in a field could press one of these buttons, as push buttons in a dialog
    // are auto-default.
    b->setAutoDefault(false);
    gombok->addWidget(b);
  }
  gombok->addStretch();
  nevOszlop->addLayout(gombok);
  fo->addWidget(nev);

  auto* urlap = new QFormLayout;
  DBTermekkod = szovegMezo(this, QStringLiteral("DBTermekkod"), 20);
  DBCikkszam = szovegMezo(this, QStringLiteral("DBCikkszam"), 20);
  auto* kodok = new QHBoxLayout;
  kodok->addWidget(DBTermekkod);
  kodok->addWidget(new QLabel(QStringLiteral("Cikkszám:"), this));
  kodok->addWidget(DBCikkszam);
  urlap->addRow(QStringLiteral("Termékkód:"), kodok);
  RaktarFelirat = new QLabel(this);
  RaktarFelirat->setObjectName(QStringLiteral("RaktarFelirat"));
  QFont felkover = RaktarFelirat->font();
  felkover.setBold(true);
  RaktarFelirat->setFont(felkover);
  urlap->addRow(QStringLiteral("Raktár neve:"), RaktarFelirat);
  EditGepiKeszlet = szamMezo(this, QStringLiteral("EditGepiKeszlet"));
  EditGepiKeszlet->setReadOnly(true);
  // The book stock is computed, so neither Tab nor a click stops on it.
  EditGepiKeszlet->setFocusPolicy(Qt::NoFocus);
  DatumFelirat = new QLabel(this);
  DatumFelirat->setObjectName(QStringLiteral("DatumFelirat"));
  auto* gepi = new QHBoxLayout;
  gepi->addWidget(EditGepiKeszlet);
  gepi->addWidget(DatumFelirat);
  gepi->addStretch();
  urlap->addRow(QStringLiteral("Gépi készlet:"), gepi);
  EditValosKeszlet = szamMezo(this, QStringLiteral("EditValosKeszlet"));
  urlap->addRow(QStringLiteral("Valós készlet:"), EditValosKeszlet);
  EditKulonbozet = szamMezo(this, QStringLiteral("EditKulonbozet"));
  urlap->addRow(QStringLiteral("Különbözet:"), EditKulonbozet);
  GyariszamFelirat = new QLabel(QStringLiteral("Gyári szám:"), this);
  GyariszamCombo = valasztoMezo(this, QStringLiteral("GyariszamCombo"), 99);
  GyariszamTallozBtn = new QPushButton(QStringLiteral("&Tallózás..."), this);
  GyariszamTallozBtn->setObjectName(QStringLiteral("GyariszamTallozBtn"));
  GyariszamTallozBtn->setAutoDefault(false);
  auto* gyariszam = new QHBoxLayout;
  gyariszam->addWidget(GyariszamCombo, 1);
  gyariszam->addWidget(GyariszamTallozBtn);
  gyariszam->addStretch();
  urlap->addRow(GyariszamFelirat, gyariszam);
  LOTFelirat = new QLabel(QStringLiteral("LOT azonosító:"), this);
  LOTCombo = valasztoMezo(this, QStringLiteral("LOTCombo"), 20);
  urlap->addRow(LOTFelirat, LOTCombo);
  SzavatossagFelirat = new QLabel(QStringLiteral("Szavatosság:"), this);
  DBSzavatossag = UjDatumMezo(this, QStringLiteral("DBSzavatossag"), true);
  urlap->addRow(SzavatossagFelirat, DBSzavatossag);
  DBMegjegyzes = new QPlainTextEdit(this);
  DBMegjegyzes->setObjectName(QStringLiteral("DBMegjegyzes"));
  // Tab moves on to the next control instead of putting a tab character in the comment.
  DBMegjegyzes->setTabChangesFocus(true);
  DBMegjegyzes->setFixedHeight(DBMegjegyzes->fontMetrics().lineSpacing() * 3 + 12);
  DBMegjegyzes->installEventFilter(this);
  auto* megjegyzes = new QLabel(QStringLiteral("Megjegy&zés:"), this);
  megjegyzes->setBuddy(DBMegjegyzes);
  urlap->addRow(megjegyzes, DBMegjegyzes);
  fo->addLayout(urlap);
  MentesMegseSugoSor(this, fo, OKBtn, MegseBtn, QStringLiteral("leltarkiallit_tetel.htm"), [this] { ActRendbenExecute(); });
  // The caption can be set only now, because the call above is what creates OKBtn.
  OKBtn->setText(QStringLiteral("&Rendben"));
}

void TLeltarKiallitTetelForm::kapcsolatok() {
  new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { TermekTallozas(QString(), QString()); });
  new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { ActUjTermekExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { ActTermekAdatlapExecute(); });
  connect(TermekTallozBtn, &QPushButton::clicked, this, [this] { TermekTallozas(QString(), QString()); });
  connect(UjTermekBtn, &QPushButton::clicked, this, [this] { ActUjTermekExecute(); });
  connect(TermekAdatlapBtn, &QPushButton::clicked, this, [this] { ActTermekAdatlapExecute(); });
  connect(GyariszamTallozBtn, &QPushButton::clicked, this, [this] { GyariszamTallozBtnClick(); });
  // textEdited does not fire for setText, so the two flags mark codes typed by the user and not
  // those filled in from a product.
  connect(DBTermekkod, &QLineEdit::textEdited, this, [this] { m_kodGepelt = true; });
  connect(DBCikkszam, &QLineEdit::textEdited, this, [this] { m_cikkGepelt = true; });
  // editingFinished comes on Enter and on leaving the field, typed into or not; the flag lets
  // kodKilepes tell whether there is anything to look up.
  connect(DBTermekkod, &QLineEdit::editingFinished, this,
          [this] { kodKilepes(DBTermekkod, m_kodGepelt, QStringLiteral("TERMEKKOD")); });
  connect(DBCikkszam, &QLineEdit::editingFinished, this,
          [this] { kodKilepes(DBCikkszam, m_cikkGepelt, QStringLiteral("CIKKSZAM")); });
  connect(EditValosKeszlet, &TSzamMezo::kilepes, this, [this] { ValosKeszletKilepes(); });
  connect(EditKulonbozet, &TSzamMezo::kilepes, this, [this] { KulonbozetKilepes(); });
  // An editable combo passes its focus to its line edit, so both are watched and eventFilter
  // accepts either as the source.
  LOTCombo->installEventFilter(this);
  LOTCombo->lineEdit()->installEventFilter(this);
  GyariszamCombo->installEventFilter(this);
}

// Warehouse and date are read from the working header at each call and not cached, so the window
// follows the header between two openings.
int TLeltarKiallitTetelForm::raktar() const { return LeltarFejErtek(QStringLiteral("RAKTARID")).toInt(); }

QDate TLeltarKiallitTetelForm::datum() const { return LeltarFejErtek(QStringLiteral("KELT")).toDate(); }

// ---- showing ----

void TLeltarKiallitTetelForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormPozicioVisszaallitas(this);
  // Counted per opening: the caller decides by these two whether its grid needs a refresh.
  // Continuous entry does not pass through here between lines, so the count grows until the window
  // closes.
  MentettSorok = 0;
  MentettTetelID = 0;
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // With Enter navigation these controls take the focus by click alone, which keeps them out of
  // the keyboard path.
  for (QWidget* w : std::initializer_list<QWidget*>{DBMegjegyzes, TermekTallozBtn, UjTermekBtn, TermekAdatlapBtn})
    w->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  // A default button would react to Enter and save the line while the user is just stepping
  // between fields.
  OKBtn->setDefault(!enter);
  RaktarFelirat->setText(RaktarNevLekerdezes(raktar()));
  DatumFelirat->setText(DatumSzoveg(datum()) + QStringLiteral(" napon"));
  // The number of decimals has to be set before TermekAdatokbetoltese puts values in the fields.
  for (TSzamMezo* m : {EditGepiKeszlet, EditValosKeszlet, EditKulonbozet})
    m->setTizedes(Foablak().MennyisegTizedes);
  TermekAdatokbetoltese();
}

void TLeltarKiallitTetelForm::TermekAdatokbetoltese() {
  // While this is set, kodKilepes ignores the code fields, so filling or emptying them starts no
  // product lookup.
  m_betoltes = true;
  m_termekId = 0;
  m_mee.clear();
  m_gyariszamok.clear();
  // Everything is emptied first, since the window still holds the previous line's data. A new line
  // then stays like this.
  for (QLineEdit* m : {DBTermeknev, DBTermekkod, DBCikkszam})
    m->clear();
  for (QComboBox* c : {GyariszamCombo, LOTCombo}) {
    c->clear();
    c->setEditText(QString());
  }
  DBSzavatossag->Urites();
  DBMegjegyzes->clear();
  for (TSzamMezo* m : {EditGepiKeszlet, EditValosKeszlet, EditKulonbozet})
    m->setErtek(0);
  if (UjTetel) {
    AblakFejFelirat->setText(QStringLiteral("Új tétel rögzítése"));
  } else {
    AblakFejFelirat->setText(QStringLiteral("Tétel módosítása"));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from templeltartetel where ID = ?"), {TetelID});
    // If the row is gone, m_termekId stays 0 and Ellenorzesok will refuse to save.
    if (!q.Eof()) {
      m_termekId = q.AsInteger(QStringLiteral("TERMEKID"));
      DBTermeknev->setText(q.AsString(QStringLiteral("TERMEKNEV")));
      DBTermekkod->setText(q.AsString(QStringLiteral("TERMEKKOD")));
      DBCikkszam->setText(q.AsString(QStringLiteral("CIKKSZAM")));
      m_mee = q.AsString(QStringLiteral("MEE"));
      DBMegjegyzes->setPlainText(q.AsString(QStringLiteral("MEGJEGYZES")));
      const double kulonbozet = q.AsFloat(QStringLiteral("MENNYISEG"));
      m_gyariszamok = q.AsString(QStringLiteral("GYARISZAM"));
      // One serial number belongs in the combo. For a difference of 3 or -3 the text is a list,
      // kept in m_gyariszamok and edited through the browse button.
      if (std::fabs(kulonbozet) <= 1)
        GyariszamCombo->setEditText(m_gyariszamok);
      LOTCombo->setEditText(q.AsString(QStringLiteral("LOTAZONOSITO")));
      const QDate szavatossag = q.AsDateTime(QStringLiteral("SZAVATOSSAGIDO")).date();
      if (szavatossag.isValid())
        DBSzavatossag->setDate(szavatossag);
      // The book stock must come first, because the counted stock is not stored but derived from
      // it: book stock 10 and a stored difference of -3 show a counted stock of 7.
      KeszletKijelzes();
      EditKulonbozet->setErtek(kulonbozet);
      EditValosKeszlet->setErtek(EditGepiKeszlet->Ertek() + kulonbozet);
    }
  }
  // Called once the product, the unit and the difference are known, as all three decide what is
  // shown. For a new line the product is 0 and the optional fields disappear.
  GyariszamesSzavatossagOnOff();
  m_kodGepelt = m_cikkGepelt = false;
  m_betoltes = false;
  // The field that gets the focus is a user setting; any value other than the two code columns
  // means the name.
  const QString mezo = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
  (mezo == QLatin1String("TERMEKKOD") ? DBTermekkod : mezo == QLatin1String("CIKKSZAM") ? DBCikkszam : DBTermeknev)->setFocus();
}

// The serial, LOT and expiry fields by the product's flags.
void TLeltarKiallitTetelForm::GyariszamesSzavatossagOnOff() {
  // Reset first, so that a product that is not found counts as having neither serial numbers, LOT
  // nor expiry.
  m_gyariszamos = m_lot = m_szavatossag = false;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select GYARISZAMOS, LOTKEZELES, SZAVATOSSAG, MEE from TERMEK where ID = ?"), {m_termekId});
  if (!q.Eof()) {
    m_gyariszamos = q.AsString(QStringLiteral("GYARISZAMOS")) == QLatin1String("T");
    m_lot = q.AsString(QStringLiteral("LOTKEZELES")) == QLatin1String("T");
    m_szavatossag = q.AsString(QStringLiteral("SZAVATOSSAG")) == QLatin1String("T");
  }
  for (TSzamMezo* m : {EditGepiKeszlet, EditValosKeszlet, EditKulonbozet})
    m->setUtotag(m_mee);
  LOTFelirat->setVisible(m_lot);
  LOTCombo->setVisible(m_lot);
  SzavatossagFelirat->setVisible(m_szavatossag);
  DBSzavatossag->setVisible(m_szavatossag);
  GyariszamEditVagyTalloz();
  // Shrinks or grows the window to the rows left visible above.
  adjustSize();
}

void TLeltarKiallitTetelForm::GyariszamEditVagyTalloz() {
  // The limit is on the size of the difference, not its sign: 1 and -1 use the combo, while 2, -3
  // and also 1.5 use the list. Ellenorzesok and Adatmentes look at the visibility set here to know
  // which one holds the serial numbers, so this must run after every change of the difference.
  const bool tobb = std::fabs(EditKulonbozet->Ertek()) > 1;
  GyariszamFelirat->setText(tobb ? QStringLiteral("Gyári számok:") : QStringLiteral("Gyári szám:"));
  GyariszamFelirat->setVisible(m_gyariszamos);
  GyariszamTallozBtn->setVisible(m_gyariszamos && tobb);
  GyariszamCombo->setVisible(m_gyariszamos && !tobb);
}

void TLeltarKiallitTetelForm::KeszletKijelzes() {
  const HomokoraKurzor homokora;
  // A new line passes 0 as its own id, because TetelID names an existing row only when one is
  // being modified.
  EditGepiKeszlet->setErtek(LeltarGepiKeszlet(m_termekId, raktar(), datum(), BizonylatID, UjTetel ? 0 : TetelID,
                                              quint8(Foablak().MennyisegTizedes)));
}

void TLeltarKiallitTetelForm::ValosKeszletKilepes() {
  // Counted 7 against a book stock of 10 gives -3. Rounding removes binary remainders: 0.3 - 0.1
  // is 0.19999999999999998 and becomes 0.2 with two decimals. Ellenorzesok relies on this when it
  // compares the difference with exactly 0.
  EditKulonbozet->setErtek(KerekitesTizedesre(EditValosKeszlet->Ertek() - EditGepiKeszlet->Ertek(),
                                              quint8(Foablak().MennyisegTizedes)));
  GyariszamEditVagyTalloz();
}

void TLeltarKiallitTetelForm::KulonbozetKilepes() {
  // The reverse of ValosKeszletKilepes: book stock 10 and a difference of -3 give a counted stock
  // of 7.
  EditValosKeszlet->setErtek(KerekitesTizedesre(EditGepiKeszlet->Ertek() + EditKulonbozet->Ertek(),
                                                quint8(Foablak().MennyisegTizedes)));
  GyariszamEditVagyTalloz();
}

void TLeltarKiallitTetelForm::GyariszamTallozBtnClick() {
  TGyariszammegadasForm ablak(this);
  ablak.ListaTipus = QStringLiteral("G");
  ablak.TermekID = m_termekId;
  ablak.RaktarID = raktar();
  ablak.KiegeszitoAdat = QStringLiteral("L");
  ablak.Mennyiseg = int(std::ceil(EditKulonbozet->Ertek()));
  // The window starts from the numbers entered so far, and only OK replaces them. They are kept
  // one per line, the form that Ellenorzesok counts.
  ablak.Memo1->setPlainText(m_gyariszamok);
  if (ModalMutat(&ablak) == QDialog::Accepted)
    m_gyariszamok = ablak.Lista().join(QLatin1Char('\n'));
}

// The expiry date of a LOT typed anew.
void TLeltarKiallitTetelForm::LOTKilepes() {
  const QString lot = LOTCombo->currentText().trimmed();
  // A LOT that is the same as on entering the field, apart from case, changes nothing, so an
  // expiry date set by hand survives a mere pass through the field.
  if (!m_szavatossag || lot.compare(m_lotBelepo, Qt::CaseInsensitive) == 0)
    return;
  const QDate szavatossag = LOTSzavatossagiIdo(m_termekId, lot);
  // A LOT without a known date leaves the expiry field as it is.
  if (szavatossag.isValid())
    DBSzavatossag->setDate(szavatossag);
}

// ---- product ----

void TLeltarKiallitTetelForm::TermekTallozas(const QString& keresoSzoveg, const QString& oszlop) {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEKNYILV_BELEP")))
    return;
  const bool megtartas =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék szűrés megtartása"), QStringLiteral("0")) == QLatin1String("1");
  TTermekValasztas v;
  // The browser opens on the line's current product. Without one it opens on the product chosen
  // last, but only if the filter is to be kept and no search text was typed; otherwise on none.
  v.KivalasztasID = m_termekId != 0 ? m_termekId : megtartas && keresoSzoveg.isEmpty() ? m_utolsoTermek : 0;
  v.RaktarID = raktar();
  v.KeresoSzoveg = keresoSzoveg;
  v.KeresettNev = v.KivalasztasID == 0 ? DBTermeknev->text() : QString();
  v.KeresoOszlop = oszlop;
  v.CsakKeszletkezelt = true;
  if (megtartas) {
    // Pointers to members: what the browser leaves in the filters is there again at the next
    // search, as long as this window object lives.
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

// Works in two ways. With an empty oszlop the product is termekId; with a column name termekId is
// ignored and the text typed in that code field is looked up.
void TLeltarKiallitTetelForm::TermekAdatokBeallitasa(int termekId, const QString& oszlop) {
  const bool cikkszam = oszlop == QLatin1String("CIKKSZAM");
  const QString gepelt = (cikkszam ? DBCikkszam : DBTermekkod)->text().trimmed();
  int id = termekId;
  if (!oszlop.isEmpty()) {
    if (gepelt.isEmpty())
      return;
    id = TermekKodKereses(gepelt, oszlop, false).termekId;
    if (id == 0) {
      FigyelmeztetoUzenet(cikkszam ? QStringLiteral("Ilyen cikkszám nem található a terméknyilvántartásban!")
                                   : QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!"));
      (cikkszam ? DBCikkszam : DBTermekkod)->setFocus();
      return;
    }
  }
  TTetelTermek t;
  // The checks up to the stock management test come before the first assignment, so a product
  // turned down here does not clear the quantities already entered.
  if (id <= 0 || !TetelTermekOlvasas(id, t))
    return;
  if (!t.keszletkezeles) {
    FigyelmeztetoUzenet(
        QStringLiteral("A kiválasztott terméknél nincs bekapcsolva a készletkezelés! Válasszon másik terméket!"));
    return;
  }
  m_termekId = t.id;
  m_mee = t.mee;
  DBTermeknev->setText(t.megnevezes);
  DBTermekkod->setText(oszlop == QLatin1String("TERMEKKOD") ? MegtartottKod(gepelt, t.termekkod) : t.termekkod);
  DBCikkszam->setText(cikkszam ? MegtartottKod(gepelt, t.cikkszam) : t.cikkszam);
  // Quantities, serial numbers, LOT, expiry and comment belonged to the previous choice and are
  // dropped, also when the product card returns the same product.
  DBMegjegyzes->clear();
  EditValosKeszlet->setErtek(0);
  EditKulonbozet->setErtek(0);
  m_gyariszamok.clear();
  for (QComboBox* c : {GyariszamCombo, LOTCombo}) {
    c->clear();
    c->setEditText(QString());
  }
  DBSzavatossag->Urites();
  // Must follow the zeroing of the difference: GyariszamEditVagyTalloz, called inside, would
  // otherwise show the control for the old quantity.
  GyariszamesSzavatossagOnOff();
  // Needs the new m_termekId. The counted stock stays 0 until the user fills it in, and
  // ValosKeszletKilepes then works out the difference.
  KeszletKijelzes();
  m_kodGepelt = m_cikkGepelt = false;
  EditValosKeszlet->setFocus();
}

void TLeltarKiallitTetelForm::kodKilepes(QLineEdit* mezo, bool& gepelt, const QString& oszlop) {
  if (!gepelt || m_betoltes)
    return;
  // gepelt refers to the field's own flag. It is cleared before the lookup, because a warning box
  // takes the focus away and editingFinished may fire a second time for the same text.
  gepelt = false;
  if (!mezo->text().trimmed().isEmpty())
    TermekAdatokBeallitasa(0, oszlop);
}

void TLeltarKiallitTetelForm::ActUjTermekExecute() {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_UJ")))
    return;
  const int id = TermekAdatlapMeghivas(kAblakNev, 0, 0);
  // An id of 0 or less means that no product came back, and the line stays unchanged.
  if (id > 0)
    TermekAdatokBeallitasa(id);
}

void TLeltarKiallitTetelForm::ActTermekAdatlapExecute() {
  if (m_termekId == 0) {
    FigyelmeztetoUzenet(!DBTermeknev->text().trimmed().isEmpty()
                            ? QStringLiteral("Ennek a terméknek jelenleg nincs adatlapja!")
                            : QStringLiteral("A Keresés gombra kattintva előbb válasszon ki egy tételt a nyilvántartásból!"));
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
    return;
  const int id = TermekAdatlapMeghivas(kAblakNev, m_termekId, 0);
  // The product is read again after its card was open, since its name, unit or flags may have
  // changed there.
  if (id > 0)
    TermekAdatokBeallitasa(id);
}

// ---- checks and saving ----

bool TLeltarKiallitTetelForm::Ellenorzesok() {
  // Line breaks and outer spaces are removed before the checks, so what is tested for being empty
  // is the same text that gets saved.
  for (QLineEdit* m : {DBTermeknev, DBTermekkod, DBCikkszam})
    m->setText(SortoresekSzokozre(m->text()).trimmed());
  for (QComboBox* c : {GyariszamCombo, LOTCombo})
    if (c->isVisible())
      c->setEditText(SortoresekSzokozre(c->currentText()).trimmed());
  // Shows the reason, moves to the field and returns false, so each check can refuse in a single
  // return.
  const auto tagadas = [](const QString& uzenet, QWidget* mezo) {
    FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
    mezo->setFocus();
    return false;
  };
  const double kulonbozet = EditKulonbozet->Ertek();
  if (m_termekId == 0)
    return tagadas(QStringLiteral("Kérem, válasszon ki egy terméket!"), DBTermeknev);
  if (EditValosKeszlet->Ertek() < 0 &&
      BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    return tagadas(QStringLiteral("A raktárkészlet nem mehet mínuszba!"), EditValosKeszlet);
  if (kulonbozet == 0)
    return tagadas(QStringLiteral("A készlet korrigálásához kérem, adja meg a gépi- és a valós készlet közötti "
                                  "különbséget!"),
                   EditKulonbozet);
  // An expiry date is required only when stock is added: +5 needs one, -5 does not. A date that
  // was given is checked in both cases, and the result 2 refuses the line.
  if (m_szavatossag) {
    if (DBSzavatossag->Ures() && kulonbozet > 0)
      return tagadas(QStringLiteral("Kérem, adja meg a szavatossági időt!"), DBSzavatossag);
    if (!DBSzavatossag->Ures() &&
        SzavatossagiIdoEllenorzes(m_termekId, m_lot ? LOTCombo->currentText() : QString(), false,
                                  DBSzavatossag->date(), kulonbozet > 0) == 2) {
      DBSzavatossag->setFocus();
      return false;
    }
  }
  const bool lista = GyariszamTallozBtn->isVisible();
  if (m_gyariszamos && kotelezo("Gyári szám kezelése") &&
      (lista ? m_gyariszamok.trimmed().isEmpty() : GyariszamCombo->currentText().isEmpty()))
    return tagadas(QStringLiteral("Kérem, adja meg a termék gyári számát!"),
                   lista ? static_cast<QWidget*>(GyariszamTallozBtn) : GyariszamCombo);
  // The sign does not matter and fractions round up: -3 needs three serial numbers, 2.5 also
  // three. An empty list passes here, as the check above has already refused it where it is
  // mandatory.
  if (lista && !m_gyariszamok.trimmed().isEmpty() &&
      SorokSzama(m_gyariszamok) != int(std::ceil(std::fabs(kulonbozet))))
    return tagadas(QStringLiteral("A különbözet mennyisége nem egyezik a gyári számok darabszámával!"),
                   GyariszamTallozBtn);
  if (m_lot && LOTCombo->currentText().isEmpty() && kotelezo("LOT kezelése"))
    return tagadas(QStringLiteral("Kérem, adja meg a termék LOT azonosítóját!"), LOTCombo);
  return true;
}

bool TLeltarKiallitTetelForm::Adatmentes() {
  // Takes the serial numbers from whichever control GyariszamEditVagyTalloz left visible; a
  // product without serial numbers stores an empty text.
  const QString gyariszam = !m_gyariszamos ? QString()
                            : GyariszamTallozBtn->isVisible() ? m_gyariszamok
                                                              : GyariszamCombo->currentText().trimmed();
  const QString lot = LOTCombo->currentText().trimmed();
  // The values must stay in the order of the column list below, because both statements bind them
  // by position. A missing LOT or expiry is bound as a typed null, not as an empty value.
  const QVariantList ertekek{raktar(),
                             m_termekId,
                             DBTermeknev->text(),
                             DBTermekkod->text(),
                             DBCikkszam->text(),
                             m_mee,
                             EditKulonbozet->Ertek(),
                             DBMegjegyzes->toPlainText(),
                             gyariszam,
                             m_lot && !lot.isEmpty() ? QVariant(lot) : QVariant(QMetaType::fromType<QString>()),
                             m_szavatossag && !DBSzavatossag->Ures() ? QVariant(DBSzavatossag->date().startOfDay())
                                                                     : QVariant(QMetaType::fromType<QDateTime>())};
  const QString oszlopok = QStringLiteral(
      "RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,MEE,MENNYISEG,MEGJEGYZES,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");
  try {
    Lekerdezes q(MainConnection);
    if (UjTetel) {
      // Opened as a query and not executed, because the insert returns the id of the new row.
      // Eleven placeholders follow the three constants, one for each column in oszlopok.
      q.Open(QStringLiteral("insert into templeltartetel (FEJTIPUS,FEJID,KESZLETVALTOZAS,") + oszlopok +
                 QStringLiteral(") values ('L',0,0,?,?,?,?,?,?,?,?,?,?,?) returning ID"),
             ertekek);
      MentettTetelID = q.AsInteger(QStringLiteral("ID"));
    } else {
      QStringList beallitas;
      // Builds "RAKTARID = ?,TERMEKID = ?" and so on from the same column list, so insert and
      // update cannot drift apart. The line's id is bound last, for the where clause.
      for (const QString& o : oszlopok.split(QLatin1Char(',')))
        beallitas << o + QStringLiteral(" = ?");
      QVariantList v = ertekek;
      v << TetelID;
      q.ExecSQL(QStringLiteral("update templeltartetel set ") + beallitas.join(QLatin1Char(',')) +
                    QStringLiteral(" where ID = ?"),
                v);
      MentettTetelID = TetelID;
    }
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller. Other database errors are reported here, and
    // the window stays open with the data still in it.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
  ++MentettSorok;
  return true;
}

bool TLeltarKiallitTetelForm::ActRendbenExecute() {
  // Leaving the current field runs its exit handler first, so a counted stock just typed reaches
  // the difference before the checks read it.
  OKBtn->setFocus();
  if (!Ellenorzesok() || !Adatmentes())
    return false;
  // Returns true whenever the line was stored, whether the window closes or goes on to the next
  // line.
  if (!FolyamatosRogzites) {
    accept();
    return true;
  }
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Folyamatos rögzítés közben üzenet"), QStringLiteral("0")) ==
      QLatin1String("1"))
    TajekoztatoUzenet(QStringLiteral("A tétel adatai mentve lettek, rögzítheti a következőt!"));
  // From here the window is on a blank new line. MentettSorok is kept, so the caller still
  // refreshes its grid if the user cancels this one.
  UjTetel = true;
  TermekAdatokbetoltese();
  return true;
}

void TLeltarKiallitTetelForm::done(int r) {
  // OK, cancel and Escape all pass through done, so the window's position is remembered however it
  // is closed.
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

bool TLeltarKiallitTetelForm::eventFilter(QObject* o, QEvent* e) {
  if (o == DBTermeknev && e->type() == QEvent::MouseButtonDblClick) {
    TermekTallozas(QString(), QStringLiteral("MEGNEVEZES"));
    return true;
  }
  // Remembers the LOT on entry, for LOTKilepes to compare with on leaving.
  if ((o == LOTCombo->lineEdit() || o == LOTCombo) && e->type() == QEvent::FocusIn)
    m_lotBelepo = LOTCombo->currentText().trimmed();
  // Opening the drop-down list also takes the focus away; that does not count as leaving the
  // field.
  if ((o == LOTCombo->lineEdit() || o == LOTCombo) && e->type() == QEvent::FocusOut && !LOTCombo->view()->isVisible())
    LOTKilepes();
  // The stock lists are queried just before the drop-down opens, by click or F4, so they match the
  // current product and warehouse. The event is not consumed, and the combo then opens with the
  // fresh list.
  if (e->type() == QEvent::MouseButtonPress || (e->type() == QEvent::KeyPress &&
                                                static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4)) {
    QStringList lista;
    if (o == GyariszamCombo) {
      GyariszamKeszletLista(lista, m_termekId, raktar(), QStringLiteral("L"), EditKulonbozet->Ertek(), datum(), false);
      kinalat(GyariszamCombo, lista);
    } else if (o == LOTCombo &&
               LOTKeszletLista(lista, QString(), 0, m_termekId, raktar(), QStringLiteral("L"), datum(), false, true, false)) {
      kinalat(LOTCombo, lista);
    }
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Handled here so that Escape in the comment closes the window as it does in the other fields.
    if (o == DBMegjegyzes && k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (o == DBTermeknev && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      // With Enter navigation on and a product already chosen, Enter is left to move to the next
      // field and starts no search.
      if (enter && Foablak().EnterNavigacio && !DBTermeknev->text().trimmed().isEmpty())
        return false;
      // The first character typed becomes the search text of the product browser, and the key goes
      // no further.
      if (GepeltKarakter(k)) {
        TermekTallozas(k->text(), QStringLiteral("MEGNEVEZES"));
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}
