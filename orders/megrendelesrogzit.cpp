/*
 * Runs the window in which a customer order is entered, modified or made from quotes.
 * MegrendelesBetoltese prepares the work tables, FejMegjelenites copies the header row of
 * tempmegrendeles into the widgets, and an edit goes back one column at a time through FejIras.
 * Filling a widget must not count as an edit, so the code uses signal blockers, the Betoltes flag
 * or signals that fire only on typing. Saving hands the order to MegrendelesMentes, which reports
 * the field to focus when it refuses. MegrendelesRogzites opens the window modally and returns the
 * saved id, or 0.
 */
#include "orders/megrendelesrogzit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include "common/ablakelemek.h"
#include "common/kereses.h"
#include "common/kiallitas.h"
#include "common/kintlevoseg.h"
#include "common/megjelenites.h"
#include "common/sorimport.h"
#include "documents/cimmodositascommon.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "masterdata/partnerszerkkapcsolatok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

// Ties three things together by the same text: the frame's settings, the line import registered
// for this window and the opener's check for a window already open. Change it in one place only.
const QString kAblakNev = QStringLiteral("MegrendelesRogzitForm");

// Evaluated as the argument of the base class constructor, so it runs before any member of the
// window exists and must not use one. Besides returning the settings it registers the line import
// as a side effect, again for each window built.
TKiallitasBeallitas megrendelesBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Új vevői megrendelés rögzítése");
  b.FejTabla = MegrendelesFejMunkaTabla;
  b.TetelTabla = MegrendelesTetelMunkaTabla;
  b.FejTipus = QStringLiteral("M");
  b.CsoportTipus = QStringLiteral("M");
  b.GridKulcs = QStringLiteral("Megrendeles_rogzitese");
  b.SugoLap = QStringLiteral("megrendelesrogzites.htm");
  b.MinMagassag = 610;
  b.PartnerFelirat = QStringLiteral("Vevő");
  b.UjPartnerFelirat = QStringLiteral("Új vevő [F2]");
  b.KiallitoBlokk = false;
  b.ArfolyamMezo = false;
  b.Nyelvek = false;
  b.UgyfelAdatokMezo = false;
  // The order has one note, plain text in MEGJEGYZES; the lower note gets no column.
  b.FelsoMegjegyzesMezo = QStringLiteral("MEGJEGYZES");
  b.AlsoMegjegyzesMezo.clear();
  b.MegjegyzesRtf = false;
  b.FelsoMegjegyzesFelirat = QStringLiteral("M&egjegyzés a rendeléshez:");
  b.AzonositatlanTetelSzin = true;
  b.Mentes = MegrendelesMentesLeiras();
  TSorImportBeallitas import =
      EladasiSorImport(QStringLiteral("Vevői megrendelés"), QStringLiteral("M"), QString(), QStringLiteral("M"));
  import.Arfolyam = TSorImportBeallitas::ArfolyamForras::Hazai;
  SorImportBeallitas(kAblakNev, import);
  return b;
}

// The trailing stretch takes the spare width, which keeps the widgets together on the left. The
// layout is created without a parent; the form layout's addRow takes it over.
QHBoxLayout* mezoSor(std::initializer_list<QWidget*> elemek) {
  auto* sor = new QHBoxLayout;
  sor->setSpacing(4);
  for (QWidget* w : elemek)
    sor->addWidget(w);
  sor->addStretch();
  return sor;
}

// The length limits setText as well as typing: a stored value longer than hossz is shown cut off,
// so keep the limit no smaller than what the column can hold.
QLineEdit* szovegMezoKeszites(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}

// Blocked signals keep a value being shown from being written back as an edit. A code that is not
// in the list gives index -1, so the combo shows nothing while the row keeps its code.
void comboErtek(QComboBox* combo, const QVariant& ertek) {
  const QSignalBlocker tilt(combo);
  combo->setCurrentIndex(combo->findData(ertek));
}

// QDateEdit ignores an invalid date, so a null column is shown as the minimum date; without that
// fallback the field would keep the date it showed before.
void datumErtek(QDateEdit* mezo, const QVariant& ertek) {
  const QSignalBlocker tilt(mezo);
  const QDate d = ertek.toDate();
  mezo->setDate(d.isValid() ? d : mezo->minimumDate());
}

// The cast is unchecked: pass only fields that really are DatumMezo. An empty field gives a null
// of date-time type, a filled one the start of its day, so 5 March becomes 5 March 00:00 and no
// time of day reaches the row.
QVariant datumMezoErtek(const QDateEdit* mezo) {
  return static_cast<const DatumMezo*>(mezo)->Ures() ? QVariant(QMetaType::fromType<QDateTime>())
                                                      : QVariant(mezo->date().startOfDay());
}

}  // namespace

TMegrendelesRogzitForm::TMegrendelesRogzitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TKiallitasKeret(megrendelesBeallitas(), parent), m_tetelSzerkeszto(tetelSzerkeszto) {
  // The order matters: the first two calls create the widgets and fejKapcsolatok connects them, so
  // before that the pointers it uses are not set.
  fejMezok();
  ugyfelMezok();
  fejKapcsolatok();
  for (QAction* a : {ActFelretesz, ActElonezet})
    ParancsLathato(a, false);
  // The function reads the header when it is called, not now, so the line side gets the tax number
  // and customer as they stand at that moment. The tax number is handed over trimmed and in upper
  // case.
  BizonylatFejForrasBeallitas(MegrendelesTetelMunkaTabla, [] {
    TBizonylatFejAdatok f;
    f.EUAdoszam = MegrendelesFejErtek(QStringLiteral("EUADOSZAM")).toString().trimmed().toUpper();
    f.UgyfelID = MegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt();
    return f;
  });
  // A new partner starts from the order's customer.
  MegrendelesUgyfelAdatai() = [](TMegrendelesUgyfel& u) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from tempmegrendeles"));
    if (q.Eof())
      return false;
    const auto s = [&q](const char* oszlop) { return q.AsString(QString::fromLatin1(oszlop)); };
    // Filled by position: the columns must stay in the order of the fields of TMegrendelesUgyfel,
    // since two swapped texts would still compile. Without a header row the function has already
    // returned false and u is untouched.
    u = {s("UGYFELNEV"), s("SZLAORSZAG"), s("SZLAIRSZ"), s("SZLAVAROS"), s("SZLACIM"), s("ADOSZAM"), s("EUADOSZAM"),
         s("POSNEV"), s("POSORSZAG"), s("POSIRSZ"), s("POSVAROS"), s("POSCIM"), s("KAPCSOLATTARTO"), s("TELEFON"),
         s("FAX"), s("EMAIL"), q.AsInteger(QStringLiteral("FIZMODKOD"))};
    return true;
  };
}

TMegrendelesRogzitForm::~TMegrendelesRogzitForm() {
  // Both hooks live outside the window, so they have to be taken out with it; otherwise they would
  // go on answering from the order's work table after the window is gone.
  BizonylatFejForrasBeallitas(MegrendelesTetelMunkaTabla, nullptr);
  MegrendelesUgyfelAdatai() = nullptr;
}

void TMegrendelesRogzitForm::fejMezok() {
  DBID = szovegMezoKeszites(this, QStringLiteral("DBID"), 10);
  DBID->setReadOnly(true);
  // Ten zeros match the ten characters the field accepts; the 12 extra pixels leave room for frame
  // and margins.
  DBID->setMaximumWidth(DBID->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBHatarido = DatumMezo(QStringLiteral("DBHatarido"), true);
  DBElintezve = DatumMezo(QStringLiteral("DBElintezve"), true);
  DBIktatoszam = szovegMezoKeszites(this, QStringLiteral("DBIktatoszam"), 15);
  DBKuponkod = szovegMezoKeszites(this, QStringLiteral("DBKuponkod"), 20);
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  DBSzallmodkod = new QComboBox(this);
  DBSzallmodkod->setObjectName(QStringLiteral("DBSzallmodkod"));
  for (QComboBox* c : {DBFizmodkod, DBSzallmodkod})
    c->setMinimumContentsLength(18);
  CBFoglalas = new QCheckBox(QStringLiteral("Megrendelt tételek készletfoglalása"), this);
  CBFoglalas->setObjectName(QStringLiteral("CBFoglalas"));
  ElintezveLabel = new QLabel(QStringLiteral("Elintézve:"), this);
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), DBID);
  DokumentumMezok->addRow(QStringLiteral("Megrendelés dátuma:"),
                          mezoSor({DBKelt, new QLabel(QStringLiteral("Vállalási határidő:"), this), DBHatarido}));
  DokumentumMezok->addRow(QStringLiteral("Iktatószám:"),
                          mezoSor({DBIktatoszam, new QLabel(QStringLiteral("(pl. webáruház rendelés azonosító)"), this)}));
  DokumentumMezok->addRow(QStringLiteral("Fizetési mód:"), DBFizmodkod);
  DokumentumMezok->addRow(QStringLiteral("Szállítási mód:"), DBSzallmodkod);
  DokumentumMezok->addRow(QStringLiteral("Kuponkód:"), mezoSor({DBKuponkod, ElintezveLabel, DBElintezve}));
  DokumentumMezok->addRow(CBFoglalas);
  KilepoMezok = {DBKelt, DBHatarido, DBElintezve, DBIktatoszam, DBKuponkod};
}

void TMegrendelesRogzitForm::ugyfelMezok() {
  // The rows are added to the form the frame has already built, so its panel must keep a
  // QFormLayout; the cast does not check this.
  auto* urlap = static_cast<QFormLayout*>(PartnerPanel->layout());
  if (auto* cimke = qobject_cast<QLabel*>(urlap->labelForField(DBUgyfelnev)))
    cimke->setText(QStringLiteral("Vevő neve:"));
  SzamlazasiCimEdit = szovegMezoKeszites(PartnerPanel, QStringLiteral("SzamlazasiCimEdit"), 32767);
  SzallitasiCimEdit = szovegMezoKeszites(PartnerPanel, QStringLiteral("SzallitasiCimEdit"), 32767);
  // Read-only because an address is made up of several columns and is edited in its own window;
  // the event filter turns a click or a typed character into opening it.
  for (QLineEdit* m : {SzamlazasiCimEdit, SzallitasiCimEdit}) {
    m->setReadOnly(true);
    m->setToolTip(QStringLiteral("Kattintson ide a cím módosításához!"));
    m->installEventFilter(this);
  }
  DBKapcsolattarto = szovegMezoKeszites(PartnerPanel, QStringLiteral("DBKapcsolattarto"), 100);
  DBTelefon = szovegMezoKeszites(PartnerPanel, QStringLiteral("DBTelefon"), 50);
  DBFax = szovegMezoKeszites(PartnerPanel, QStringLiteral("DBFax"), 50);
  DBEmail = szovegMezoKeszites(PartnerPanel, QStringLiteral("DBEmail"), 255);
  EmailBtn = KepesGomb(PartnerPanel, QStringLiteral("EmailBtn"), QStringLiteral("E-m&ail"), QString());
  // Push buttons in a dialog are auto-default, so without this Enter in a field could press the
  // button.
  EmailBtn->setAutoDefault(false);
  urlap->addRow(QStringLiteral("Számlázási cím:"), SzamlazasiCimEdit);
  urlap->addRow(QStringLiteral("Szállítási cím:"), SzallitasiCimEdit);
  urlap->addRow(QStringLiteral("Kapcsolattartó:"), DBKapcsolattarto);
  auto* telefon = new QHBoxLayout;
  telefon->addWidget(DBTelefon, 1);
  telefon->addWidget(new QLabel(QStringLiteral("FAX:"), PartnerPanel));
  telefon->addWidget(DBFax, 1);
  urlap->addRow(QStringLiteral("Telefonszám:"), telefon);
  auto* email = new QHBoxLayout;
  email->addWidget(DBEmail, 1);
  email->addWidget(EmailBtn);
  urlap->addRow(QStringLiteral("E-mail cím:"), email);
  // A contact changed is compared with the partner's record again.
  auto* figyelo = new TMezoValtozasFigyelo(this);
  for (QLineEdit* m : {DBKapcsolattarto, DBTelefon, DBFax, DBEmail})
    figyelo->Figyeles(m);
  connect(figyelo, &TMezoValtozasFigyelo::Elhagyva, this, [this](QLineEdit*, bool valtozott) {
    if (valtozott)
      AdatOsszehasonlitas();
  });
}

void TMegrendelesRogzitForm::szovegMezo(QLineEdit* mezo, const QString& oszlop) {
  // textEdited fires only for the user's typing, not for setText, so FejMegjelenites can fill
  // these fields without a blocker or a Betoltes check.
  connect(mezo, &QLineEdit::textEdited, this, [this, oszlop](const QString& szoveg) { FejIras(oszlop, szoveg); });
}

void TMegrendelesRogzitForm::fejKapcsolatok() {
  const std::pair<QLineEdit*, const char*> szovegek[] = {
      {DBIktatoszam, "IKTATOSZAM"}, {DBKuponkod, "KUPONKOD"}, {DBKapcsolattarto, "KAPCSOLATTARTO"},
      {DBTelefon, "TELEFON"},       {DBFax, "FAX"},           {DBEmail, "EMAIL"}};
  for (const auto& [mezo, oszlop] : szovegek)
    szovegMezo(mezo, QString::fromLatin1(oszlop));
  const std::pair<QComboBox*, const char*> listak[] = {{DBFizmodkod, "FIZMODKOD"}, {DBSzallmodkod, "SZALLMODKOD"}};
  // currentIndexChanged also fires when code changes the list, hence the Betoltes check. Index -1
  // has no code behind it; without the check it would be written as 0.
  for (const auto& [combo, oszlop] : listak)
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo = combo, oszlop = QString::fromLatin1(oszlop)] {
      if (Betoltes || combo->currentIndex() < 0)
        return;
      FejIras(oszlop, combo->currentData().toInt());
      AdatOsszehasonlitas();
    });
  for (const auto& [datum, oszlop] : {std::pair{DBHatarido, "HATARIDO"}, std::pair{DBElintezve, "ELINTEZVE"}})
    connect(datum, &QDateEdit::dateChanged, this, [this, datum = datum, oszlop = QString::fromLatin1(oszlop)] {
      if (!Betoltes)
        FejIras(oszlop, datumMezoErtek(datum));
    });
  // The order date waits until the field is left, unlike the other two dates: it can bring a new
  // deadline and a redraw, which should not happen for a half-typed date.
  connect(DBKelt, &QDateEdit::editingFinished, this, &TMegrendelesRogzitForm::datumKilepes);
  // Stored as "T" or null, never as a "no" letter; FejMegjelenites ticks the box for "T" alone.
  connect(CBFoglalas, &QCheckBox::toggled, this, [this](bool be) {
    if (!Betoltes)
      FejIras(QStringLiteral("FOGLALAS"), be ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>()));
  });
  connect(EmailBtn, &QPushButton::clicked, this, &TMegrendelesRogzitForm::EmailBtnClick);
  ParancsBekotes(ActMentes, [this] { ActMentesExecute(); });
  ParancsBekotes(ExcelbeMentAct, [this] { ExcelbeMentExecute(); });
}

// ---- loading and showing ----

void TMegrendelesRogzitForm::listak() {
  const bool ajanlatbol = Megrendeles.Ajanlatbol();
  // A modified order passes its own id as the source, a copy the id of the order copied. For
  // quotes 0 is passed below, because the source type given there is MEGRENDELES and a quote's id
  // would be looked up as an order's.
  const int forras = Megrendeles.Modositas() ? Megrendeles.BizonylatID : Megrendeles.ForrasID;
  const std::pair<QComboBox*, const char*> listak[] = {{DBFizmodkod, "FIZMOD"}, {DBSzallmodkod, "SZALLMOD"}};
  for (const auto& [combo, tabla] : listak) {
    // The table name gives the column too: FIZMOD becomes FIZMODKOD, the column the condition
    // selects from the source document.
    const QString oszlop = QString::fromLatin1(tabla) + QStringLiteral("KOD");
    Lekerdezes q(MainConnection);
    TorzsadatListaSQL(q, QStringLiteral("select ID, MEGNEVEZES from ") + QString::fromLatin1(tabla),
                      QStringLiteral("id in (select ") + oszlop + QStringLiteral(" from [paramforrastipus] where id=[paramid])"),
                      QStringLiteral("order by MEGNEVEZES"), ajanlatbol ? 0 : forras, 0, QStringLiteral("MEGRENDELES"),
                      QStringLiteral("MEGRENDELES"), QString());
    // The first item added to an empty combo becomes current, which would look like a choice by
    // the user. The right item is selected later by comboErtek, so the lists must be filled before
    // the header is shown.
    const QSignalBlocker tilt(combo);
    combo->clear();
    for (q.Open(q.SQL.join(QLatin1Char('\n'))); !q.Eof(); q.Next())
      combo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  }
}

bool TMegrendelesRogzitForm::BizonylatAdatokBetoltese() {
  // Has to come first: the currency below is read from the header row this call loads. On false
  // nothing in the window has been changed yet.
  if (!MegrendelesBetoltese(Megrendeles))
    return false;
  listak();
  const QString felirat = Megrendeles.Modositas() ? QStringLiteral("Vevői megrendelés módosítása")
                                                  : QStringLiteral("Új vevői megrendelés rögzítése");
  setWindowTitle(felirat);
  AblakFejFelirat->setText(felirat);
  for (QWidget* w : std::initializer_list<QWidget*>{ElintezveLabel, DBElintezve})
    w->setVisible(Megrendeles.Modositas());
  // With Enter navigation on, the button takes focus by click only and drops out of the Tab order.
  EmailBtn->setFocusPolicy(Foablak().EnterNavigacio ? Qt::ClickFocus : Qt::StrongFocus);
  m_devizanem = MegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString();
  devizaFormatumok();
  return true;
}

void TMegrendelesRogzitForm::BetoltesUtan() {
  VevoKintlevosegFigyelmeztetes(MegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
  // The zero timer runs the check after this method has returned to the event loop. Called
  // directly, the field it focuses would lose the focus again to the setFocus at the end.
  if (Megrendeles.Modositas())
    QTimer::singleShot(0, this, [this] { azonositasEllenorzes(); });
  if (Megrendeles.Ajanlatbol() && RaktarvalasztasKell(MegrendelesTetelMunkaTabla))
    RaktarValasztoTimer->start();
  AdatOsszehasonlitas();
  (Megrendeles.Ajanlatbol() ? static_cast<QWidget*>(DBFizmodkod) : DBUgyfelnev)->setFocus();
}

// Reads the whole row again, so it can be called whenever code has changed columns behind the
// widgets, as datumKilepes does. Without a row the order's own fields stay as they are.
void TMegrendelesRogzitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  if (q.Eof())
    return;
  DBID->setText(q.AsString(QStringLiteral("ID")));
  datumErtek(DBKelt, q.Ertek(QStringLiteral("KELT")));
  datumErtek(DBHatarido, q.Ertek(QStringLiteral("HATARIDO")));
  datumErtek(DBElintezve, q.Ertek(QStringLiteral("ELINTEZVE")));
  const std::pair<QLineEdit*, const char*> szovegek[] = {
      {DBIktatoszam, "IKTATOSZAM"}, {DBKuponkod, "KUPONKOD"}, {DBKapcsolattarto, "KAPCSOLATTARTO"},
      {DBTelefon, "TELEFON"},       {DBFax, "FAX"},           {DBEmail, "EMAIL"}};
  for (const auto& [mezo, oszlop] : szovegek)
    mezo->setText(q.AsString(QString::fromLatin1(oszlop)));
  comboErtek(DBFizmodkod, q.AsInteger(QStringLiteral("FIZMODKOD")));
  comboErtek(DBSzallmodkod, q.AsInteger(QStringLiteral("SZALLMODKOD")));
  {
    const QSignalBlocker tilt(CBFoglalas);
    CBFoglalas->setChecked(q.AsString(QStringLiteral("FOGLALAS")) == QLatin1String("T"));
  }
  SzamlazasiCimEdit->setText(MegrendelesSzamlazasiCim());
  SzallitasiCimEdit->setText(MegrendelesSzallitasiCim());
  // setText leaves the cursor at the end, which would scroll a long address so that its beginning
  // is hidden.
  for (QLineEdit* m : {SzamlazasiCimEdit, SzallitasiCimEdit})
    m->setCursorPosition(0);
}

void TMegrendelesRogzitForm::datumKilepes() {
  const QDate kelt = DBKelt->date();
  // editingFinished also comes when the field is left unchanged; comparing with the stored date
  // keeps that from offering a deadline again and overwriting one set by hand.
  if (Betoltes || kelt == MegrendelesFejErtek(QStringLiteral("KELT")).toDate())
    return;
  FejIras(QStringLiteral("KELT"), kelt.startOfDay());
  // Only a new order gets a deadline offered from the changed date; a modified one keeps its own.
  // The redraw that follows brings the offered value into the field.
  if (!Megrendeles.Modositas())
    HataridoFelajanlas();
  FejMegjelenites();
}

void TMegrendelesRogzitForm::devizaFormatumok() {
  const TSzamlaTizedesek t = SzamlaTizedesek(m_devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, m_devizanem);
}

void TMegrendelesRogzitForm::DevizanemValtozas() {
  const QString uj = DBDevizanem->currentText();
  // The header gets the old currency before the switch is tried, and m_devizanem moves on only
  // when it succeeds. If a change from EUR to HUF is refused, the combo is set back to EUR with
  // signals blocked, so that this method is not triggered again.
  FejIras(QStringLiteral("DEVIZANEM"), m_devizanem);
  if (MegrendelesDevizaValtas(m_devizanem, uj)) {
    m_devizanem = uj;
  } else {
    const QSignalBlocker tilt(DBDevizanem);
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(m_devizanem, Qt::MatchFixedString));
  }
  // Done after a refused switch too, so the lines and number formats match the currency that ended
  // up in m_devizanem.
  TeteladatokFrissitese();
  devizaFormatumok();
}

void TMegrendelesRogzitForm::azonositasEllenorzes() {
  TMegrendelesFokusz f;
  if (!MegrendelesAzonositasEllenorzes(Megrendeles, f))
    fokusz(f);
}

void TMegrendelesRogzitForm::done(int r) {
  // Raised only when a modification is cancelled, and before the frame's done, which must find it
  // already set. Cancelling a new order and accepting go through unchanged.
  if (r == QDialog::Rejected && Megrendeles.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

// The saved id is kept in Megrendeles.MentettID, not in the work tables, so the opener can still
// read it after this.
void TMegrendelesRogzitForm::FormClose() { MegrendelesMunkaTablakTorlese(); }

bool TMegrendelesRogzitForm::eventFilter(QObject* o, QEvent* e) {
  const bool cimMezo = o == SzamlazasiCimEdit || o == SzallitasiCimEdit;
  // Means something only when cimMezo is true: any other object gets "SZLA" here too, but both
  // uses below test cimMezo first.
  const QString cimTipus = o == SzallitasiCimEdit ? QStringLiteral("POS") : QStringLiteral("SZLA");
  if (cimMezo && e->type() == QEvent::MouseButtonRelease && isEnabled()) {
    CimAdatokModositasMeghivas(cimTipus);
    return true;
  }
  // A key that produces text opens the address editor: "a" does, while arrows and Shift, which
  // have no text, go on to the field. Tab, Backtab and Esc are let through, and so is Enter when
  // it is used for moving between fields; otherwise Enter opens the editor as well.
  if (cimMezo && e->type() == QEvent::KeyPress && isEnabled()) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Esc closes the window, as from any field.
    if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Escape &&
        !(enter && Foablak().EnterNavigacio) && !k->text().isEmpty()) {
      CimAdatokModositasMeghivas(cimTipus);
      return true;
    }
  }
  return TKiallitasKeret::eventFilter(o, e);
}

// ---- saving ----

void TMegrendelesRogzitForm::fokusz(const TMegrendelesFokusz& f) {
  switch (f.Mezo) {
    case TMegrendelesMezo::UgyfelNev:
      // The warning background appears only while the order is not linked to a partner (UGYFELID
      // 0); for a linked customer the field just gets the focus.
      if (MegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt() == 0) {
        QPalette p = DBUgyfelnev->palette();
        p.setColor(QPalette::Base, WinSzin(Szinek().SzinFigyelemHatter));
        DBUgyfelnev->setPalette(p);
      }
      DBUgyfelnev->setFocus();
      break;
    case TMegrendelesMezo::Hatarido: DBHatarido->setFocus(); break;
    case TMegrendelesMezo::Foglalas: CBFoglalas->setFocus(); break;
    case TMegrendelesMezo::Iktatoszam: DBIktatoszam->setFocus(); break;
    case TMegrendelesMezo::Fizmod: DBFizmodkod->setFocus(); break;
    case TMegrendelesMezo::Szallmod: DBSzallmodkod->setFocus(); break;
    case TMegrendelesMezo::Tetelek:
      // A positive TetelID names the line at fault and the grid moves to it; otherwise the grid is
      // focused on its current row.
      if (f.TetelID > 0)
        SorraAllas(f.TetelID);
      wwDBGrid1->setFocus();
      break;
    case TMegrendelesMezo::Nincs: break;
  }
}

void TMegrendelesRogzitForm::ActMentesExecute() {
  // Shared by both callbacks through a reference: the save fills it, the focus callback reads it.
  // It is a local, so neither callback may be kept beyond this call.
  TMegrendelesFokusz f;
  MentesMuvelet(
      [&] {
        const bool mentve = MegrendelesMentes(Megrendeles, f);
        MentettID = Megrendeles.MentettID;
        return mentve;
      },
      true, [&] { fokusz(f); });
}

// ---- the opener ----

int MegrendelesRogzites(const TMegrendeles& forras) {
  // A refusal returns 0, the same as a cancelled window, so callers cannot tell the two apart.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  // Declared before the window because the window holds a reference to it: locals are destroyed in
  // reverse order, so the editor outlives its user.
  TBizonylatKiallitTetelForm szerkeszto;
  TMegrendelesRogzitForm ablak(szerkeszto);
  // Only the four input fields are taken over; a MentettID in forras is ignored, so an old result
  // cannot come back as a new one.
  ablak.Megrendeles.BizonylatID = forras.BizonylatID;
  ablak.Megrendeles.ForrasID = forras.ForrasID;
  ablak.Megrendeles.ForrasTipus = forras.ForrasTipus;
  ablak.Megrendeles.ForrasIDLista = forras.ForrasIDLista;
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Megrendeles.MentettID : 0;
}

void MegrendelesRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // The empty TMegrendeles has no source, which makes this command start a new order.
  beallitas(QStringLiteral("jvevimegrendelsrgztse1"), [] { MegrendelesRogzites({}); });
  // Takes plain values and packs them here, so other registers can open the order window without
  // knowing TMegrendeles. The result is that of MegrendelesRogzites: the saved id, or 0.
  FoablakAblakok().MegrendelesRogzites = [](int bizonylatId, int forrasId, const QString& forrasTipus,
                                            const QString& forrasIdLista) {
    TMegrendeles m;
    m.BizonylatID = bizonylatId;
    m.ForrasID = forrasId;
    m.ForrasTipus = forrasTipus;
    m.ForrasIDLista = forrasIdLista;
    return MegrendelesRogzites(m);
  };
}
