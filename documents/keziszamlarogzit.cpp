/*
 * Runs the window in which a pad invoice is typed, built on the issuing frame TKiallitasKeret.
 * KeziszamlaRogzites sets the invoice IDs, the frame's hooks load the working tables and show
 * them, and FormClose drops them. Edits go to the working header through FejIras or the invoice's
 * shared date, currency and customer routines, and FejMegjelenites then redraws the fields. The
 * exchange rate travels in Keziszamla.Allapot instead. Saving hands that state to
 * KeziszamlaMentes, and a refused check returns the control to focus.
 */
#include "documents/keziszamlarogzit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/kiallitas.h"
#include "common/sorimport.h"
#include "documents/keziszamla.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlakiallit.h"
#include "documents/szamlatetel.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlaugyfel.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

// Serves as the window's name, the key of its line import and the name looked for among windows
// open in the background, so all three must stay the same.
const QString kAblakNev = QStringLiteral("KeziszamlaRogzitForm");

// Runs while the base class is being constructed, so it must not touch the form. Besides returning
// the settings it registers the line import for this window.
TKiallitasBeallitas keziszamlaBeallitas() {
  TKiallitasBeallitas b = SzamlaKiallitasBeallitas();
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Kézi (számlatömbös) számla rögzítése");
  b.GridKulcs = QStringLiteral("Keziszamla_tetelek");
  b.SugoLap = QStringLiteral("keziszamlarogzites.htm");
  b.MinMagassag = 600;
  b.FelsoMegjegyzesFelirat = QStringLiteral("Tetszőleges megjegyzés a számlához [ Alt+F ]");
  b.AlsoMegjegyzesFelirat.clear();
  b.Mentes = KeziszamlaMentesLeiras();
  TSorImportBeallitas import;
  import.BizonylatNev = QStringLiteral("Kézi számla");
  import.FejTipus = QStringLiteral("S");
  import.TermekdijTabla = SzamlaTermekdijMunkaTabla;
  import.BeszerzesiAralattiTipus = QStringLiteral("S");
  SorImportBeallitas(kAblakNev, import);
  return b;
}

// Places two fields in one form row; only the right one stretches. The layout is returned without
// a parent, and the form layout that receives it takes it over.
QHBoxLayout* mezoSor(QWidget* bal, const QString& felirat, QWidget* jobb, QWidget* szulo) {
  auto* sor = new QHBoxLayout;
  sor->setSpacing(4);
  sor->addWidget(bal);
  sor->addWidget(new QLabel(felirat, szulo));
  sor->addWidget(jobb, 1);
  return sor;
}

}  // namespace

TKeziszamlaRogzitForm::TKeziszamlaRogzitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TKiallitasKeret(keziszamlaBeallitas(), parent), m_tetelSzerkeszto(tetelSzerkeszto) {
  // The fields must exist before fejKapcsolatok connects their signals.
  fejMezok();
  keretIgazitas();
  fejKapcsolatok();
  // The line editor knows the lines by the view's name, so the working header is registered under
  // that name; the destructor removes the entry.
  BizonylatFejForrasBeallitas(KeziszamlaTetelNezet, MunkaFejForras(SzamlaFejMunkaTabla));
}

TKeziszamlaRogzitForm::~TKeziszamlaRogzitForm() { BizonylatFejForrasBeallitas(KeziszamlaTetelNezet, nullptr); }

void TKeziszamlaRogzitForm::fejMezok() {
  DBSzamlaszam = new QLineEdit(this);
  DBSzamlaszam->setObjectName(QStringLiteral("DBSzamlaszam"));
  DBSzamlaszam->setMaxLength(13);
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBTeljesites = DatumMezo(QStringLiteral("DBTeljesites"));
  DBEsedekesseg = DatumMezo(QStringLiteral("DBEsedekesseg"));
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  DokumentumMezok->addRow(QStringLiteral("Számla száma:"), DBSzamlaszam);
  DokumentumMezok->addRow(QStringLiteral("Számla kelte:"), mezoSor(DBKelt, QStringLiteral("Teljesítés:"), DBTeljesites, this));
  DokumentumMezok->addRow(QStringLiteral("Fizetési határidő:"),
                          mezoSor(DBEsedekesseg, QStringLiteral("Fizetési mód:"), DBFizmodkod, this));
  KilepoMezok = {DBKelt, DBTeljesites, DBEsedekesseg, EditArfolyam};
  ActFelsoMemoFocus = new QAction(this);
  ActFelsoMemoFocus->setObjectName(QStringLiteral("ActFelsoMemoFocus"));
  // The key is the one shown in the caption of the comment field. Adding the action to the window
  // makes the shortcut work without a menu or button.
  ActFelsoMemoFocus->setShortcut(Qt::ALT | Qt::Key_F);
  addAction(ActFelsoMemoFocus);
}

// What a pad invoice does not have: languages, comment templates, the
// lower comment, parking, preview, line order and the collector import.
void TKeziszamlaRogzitForm::keretIgazitas() {
  DevizaPanel->setTitle(QStringLiteral("Pénznem"));
  // These labels are recognised by the end of their text, so rewording them in the frame would
  // leave them visible here.
  for (QLabel* cimke : DevizaPanel->findChildren<QLabel*>())
    if (cimke->text().endsWith(QLatin1String("nyelv:")))
      cimke->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{NyelvCombo1, NyelvCombo2, DBAlsoMemo})
    w->hide();
  // The label of the lower comment is found through its buddy, the hidden memo.
  for (QLabel* cimke : findChildren<QLabel*>())
    if (cimke->buddy() == DBAlsoMemo)
      cimke->hide();
  for (QAction* a : {ActFelretesz, ActElonezet})
    ParancsLathato(a, false);
  for (QAction* a : {SorrendFelAct, SorrendLeAct, KedvezmenyAct, AdatgyujtoAct})
    a->setVisible(false);
  // Comes after the hiding, because the size hint shrinks only once the language fields are gone.
  DevizaPanel->setMaximumHeight(DevizaPanel->sizeHint().height());
}

void TKeziszamlaRogzitForm::fejKapcsolatok() {
  // textEdited fires for typing only, so the setText in FejMegjelenites does not write the number
  // back.
  connect(DBSzamlaszam, &QLineEdit::textEdited, this, [this](const QString& szam) { FejIras(QStringLiteral("SZAMLASZAM"), szam); });
  // This signal also fires when code changes the list, hence the test for loading and for index
  // -1, which means no selection.
  connect(DBFizmodkod, &QComboBox::currentIndexChanged, this, [this] {
    if (Betoltes || DBFizmodkod->currentIndex() < 0)
      return;
    FizmodValtozas(Keziszamla.Allapot, DBFizmodkod->currentData().toInt());
    FejMegjelenites();
  });
  connect(ActFelsoMemoFocus, &QAction::triggered, DBFelsoMemo, [this] { DBFelsoMemo->setFocus(); });
  ParancsBekotes(ActMentes, [this] { ActMentesExecute(); });
  // editingFinished comes on Enter and on leaving the field even if nothing changed; datumKilepes
  // filters those cases out.
  for (QDateEdit* d : {DBKelt, DBTeljesites, DBEsedekesseg})
    connect(d, &QDateEdit::editingFinished, this, [this, d] { datumKilepes(d); });
}

// ---- showing ----

void TKeziszamlaRogzitForm::BetoltesElott() {
  for (QWidget* w : std::initializer_list<QWidget*>{SablonLabel, SablonValasztasCombo, SablonValasztasClearBtn})
    w->hide();
  // Keeps the user from choosing an issue date later than today.
  DBKelt->setMaximumDate(QDate::currentDate());
}

bool TKeziszamlaRogzitForm::BizonylatAdatokBetoltese() {
  // Set before the load, so the shared routines can refresh the grid and totals from their first
  // call; the load's reset of the state leaves it alone.
  Keziszamla.Allapot.TetelekFrissitese = [this] {
    TeteladatokFrissitese();
    CalcOsszesen();
  };
  if (!KeziszamlaBetoltese(Keziszamla))
    return false;
  // The first item added to an empty list becomes the current one, and without the blocker that
  // could run FizmodValtozas and overwrite the loaded payment method.
  const QSignalBlocker tilt(DBFizmodkod);
  DBFizmodkod->clear();
  Lekerdezes q(MainConnection);
  // A deleted payment method is still listed if this invoice uses it, so the field can show it.
  // The query reads the working header and therefore has to follow the load.
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from FIZMOD where TOROLT is null or ID = (select FIZMODKOD from "
                             "tempszamla) order by MEGNEVEZES"));
       !q.Eof(); q.Next())
    DBFizmodkod->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  return true;
}

// The title was chosen by the load, which knows whether this is a new or a modified invoice.
void TKeziszamlaRogzitForm::BetoltesUtan() {
  setWindowTitle(Keziszamla.Allapot.Felirat);
  AblakFejFelirat->setText(windowTitle());
  devizaAllapot();
  DBSzamlaszam->setFocus();
}

void TKeziszamlaRogzitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  if (!DatumokMegjelenitese(DBKelt, DBTeljesites, DBEsedekesseg, DBFizmodkod))
    return;
  DBSzamlaszam->setText(FejErtek(QStringLiteral("SZAMLASZAM")).toString());
  // The rate comes from the shared state and not from the header, which receives it in the save's
  // preparation.
  setArfolyam(Keziszamla.Allapot.Arfolyam);
}

// The mark has to be set before the frame's own done runs, and only when a modification is left
// without saving.
void TKeziszamlaRogzitForm::done(int r) {
  if (r == QDialog::Rejected && Keziszamla.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

void TKeziszamlaRogzitForm::FormClose() { KeziszamlaMunkaTablakTorlese(); }

// ---- dates, currency and rate ----

bool TKeziszamlaRogzitForm::eventFilter(QObject* o, QEvent* e) {
  // Keeps the date the field had on entry, for datumKilepes to compare with. The cast is valid
  // because the object is one of the three date fields.
  if (e->type() == QEvent::FocusIn && (o == DBKelt || o == DBTeljesites || o == DBEsedekesseg))
    Keziszamla.Allapot.BelepesiDatum = static_cast<QDateEdit*>(o)->date();
  return TKiallitasKeret::eventFilter(o, e);
}

// The new date is remembered at once, so Enter followed by leaving the field runs the change a
// single time. The redraw at the end is needed because changing one date may move the others.
void TKeziszamlaRogzitForm::datumKilepes(QDateEdit* mezo) {
  auto& a = Keziszamla.Allapot;
  if (Betoltes || mezo->date() == a.BelepesiDatum)
    return;
  a.BelepesiDatum = mezo->date();
  if (mezo == DBKelt)
    KeltValtozas(a, mezo->date());
  else if (mezo == DBTeljesites)
    TeljesitesValtozas(a, mezo->date());
  else
    EsedekessegValtozas(a, mezo->date());
  FejMegjelenites();
}

// Brings the rate field, its button, the number formats and the shown rate in line with the
// header's currency; called after loading and after a change of currency or customer.
void TKeziszamlaRogzitForm::devizaAllapot() {
  auto& a = Keziszamla.Allapot;
  const bool mezo = ArfolyamMezoEngedelyezett(a);
  EditArfolyam->setEnabled(mezo);
  UjArfolyamBtn->setEnabled(mezo);
  const QString devizanem = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
  const TSzamlaTizedesek t = SzamlaTizedesek(devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, devizanem);
  setArfolyam(a.Arfolyam);
}

void TKeziszamlaRogzitForm::DevizanemValtozas() {
  auto& a = Keziszamla.Allapot;
  const QString uj = DBDevizanem->currentText();
  // Puts the previous currency back into the header first, so the shared routine starts from the
  // old state and receives the new currency as its argument.
  FejIras(QStringLiteral("DEVIZANEM"), a.ElozoDevizanem);
  // The leading :: is needed, since this method hides the global routine of the same name.
  if (!::DevizanemValtozas(a, uj)) {
    // Cancelled: the previous currency stays, the lines as they were.
    const QSignalBlocker tilt(DBDevizanem);
    // MatchFixedString ignores case, and the blocker above keeps this step back from starting
    // another currency change.
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(a.ElozoDevizanem, Qt::MatchFixedString));
  }
  // Runs after a cancelled change too, so the grid, fields and totals match the working tables
  // either way.
  TeteladatokFrissitese();
  FejMegjelenites();
  devizaAllapot();
  CalcOsszesen();
}

void TKeziszamlaRogzitForm::ArfolyamBelepes() { Keziszamla.Allapot.BelepesiArfolyam = Arfolyam(); }

// Opens the recording of a rate only when the typed value was accepted and the routine asked for
// it. The field is then filled from the state, so a value that was not accepted disappears.
void TKeziszamlaRogzitForm::ArfolyamKilepes() {
  bool rogzites = false;
  if (ArfolyamBeiras(Keziszamla.Allapot, Arfolyam(), &rogzites) && rogzites)
    UjArfolyam();
  setArfolyam(Keziszamla.Allapot.Arfolyam);
}

// Gives up when no date is obtained. The typed rate is the starting value, the dialog may change
// it, and the state takes it only if it was recorded.
void TKeziszamlaRogzitForm::UjArfolyam() {
  auto& a = Keziszamla.Allapot;
  QDate datum;
  if (!ArfolyamRogzitesDatum(a, datum))
    return;
  double ertek = Arfolyam();
  if (UjArfolyamRogzitese(datum, SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString(), ertek))
    a.Arfolyam = ertek;
  setArfolyam(a.Arfolyam);
}

void TKeziszamlaRogzitForm::ArfolyamDatumModValasztas(const QString& mod) {
  ArfolyamDatumModBeallitas(Keziszamla.Allapot, mod);
  setArfolyam(Keziszamla.Allapot.Arfolyam);
}

// ---- customer and issuer ----

void TKeziszamlaRogzitForm::ugyfelAtvetel(int ugyfelId) {
  // A refusal leaves the window as it was. Otherwise the header may have changed in several
  // places, so the fields and the currency state are both refreshed before the focus moves on to
  // the payment method.
  if (!UgyfelAdatokBeallitasa(Keziszamla.Allapot, ugyfelId, 0, false, true))
    return;
  IntelligensFelajanlasFunkcio(Keziszamla.Allapot, ugyfelId);
  FejMegjelenites();
  devizaAllapot();
  DBFizmodkod->setFocus();
}

void TKeziszamlaRogzitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  // Nothing is taken over unless the choice is accepted; the ID then goes the same way as one
  // coming from the customer's data sheet.
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID);
}

void TKeziszamlaRogzitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId); }

void TKeziszamlaRogzitForm::UgyfelcimSzerkesztes() {
  if (!UgyfelcimAblak())
    return;
  Ugyfelcimkijelzes(Keziszamla.Allapot);
  FejMegjelenites();
}

// The mark is cleared before the profile is applied, in the same order as when a new invoice is
// loaded.
void TKeziszamlaRogzitForm::SzallitoiprofilValasztas(int profilId) {
  Keziszamla.Allapot.KiallitoAdatokRogzitve = false;
  SzallitoiprofilBeallitasa(Keziszamla.Allapot, profilId);
  FejMegjelenites();
}

// ---- lines ----

void TKeziszamlaRogzitForm::TetelMeghivas(bool uj, int masolandoId) {
  // Completes the frame's call with what belongs to this invoice. The rate is read from the field,
  // so a value just typed counts for the line.
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.BizonylatID = Keziszamla.BizonylatID;
  h.Arfolyam = Arfolyam();
  h.Keszletkezeles = SzamlaFejErtek(QStringLiteral("KESZLETKEZELES")).toString() == QLatin1String("T");
  h.TermekdijTablaNev = Keziszamla.Allapot.TermekdijTempTabla;
  // The grid is brought up to date only when the editor saved; the line's ID is taken from the
  // editor, since a new line has none beforehand.
  if (SzamlaTetelSzerkesztes(m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto.Hivas.TetelID);
}

// ---- saving ----

void TKeziszamlaRogzitForm::fokusz(const TKeziszamlaFokusz& f) {
  // Turns the control named by a refused check into a real focus change. For the lines it first
  // moves to the faulty row, if its ID is known, and then focuses the grid; Nincs leaves the focus
  // alone.
  switch (f.Mezo) {
    case TKeziszamlaMezo::KiallitoNev: DBKiallitonev->setFocus(); break;
    case TKeziszamlaMezo::Szamlaszam: DBSzamlaszam->setFocus(); break;
    case TKeziszamlaMezo::Arfolyam: EditArfolyam->setFocus(); break;
    case TKeziszamlaMezo::UgyfelNev: DBUgyfelnev->setFocus(); break;
    case TKeziszamlaMezo::UgyfelAdatok: DBUgyfeladatok->setFocus(); break;
    case TKeziszamlaMezo::Fizmod: DBFizmodkod->setFocus(); break;
    case TKeziszamlaMezo::Devizanem: DBDevizanem->setFocus(); break;
    case TKeziszamlaMezo::Tetelek:
      if (f.TetelID > 0)
        SorraAllas(f.TetelID);
      wwDBGrid1->setFocus();
      break;
    case TKeziszamlaMezo::Nincs: break;
  }
}

void TKeziszamlaRogzitForm::ActMentesExecute() {
  TKeziszamlaFokusz f;
  MentesMuvelet(
      [&] {
        // Copied just before saving, because the checks and the preparation read the rate from the
        // state and the user may not have left the field yet.
        Keziszamla.Allapot.Arfolyam = Arfolyam();
        return KeziszamlaMentes(Keziszamla, f);
      },
      true, [&] { fokusz(f); });
}

// ---- the opener ----

int KeziszamlaRogzites(int bizonylatId, int forrasId) {
  // Returns the saved invoice's ID, or 0 if nothing was saved. Both arguments 0 open an empty
  // invoice, a source alone makes a copy, and a modification passes its own ID as both. The listed
  // windows must not be open in the background, since the invoice window uses the same working
  // tables.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("SzamlaKiallitForm"), QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  // Declared before the window, so it is destroyed after it; the window keeps a reference to this
  // editor.
  TBizonylatKiallitTetelForm szerkeszto;
  TKeziszamlaRogzitForm ablak(szerkeszto);
  ablak.Keziszamla.BizonylatID = bizonylatId;
  ablak.Keziszamla.ForrasID = forrasId;
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Keziszamla.MentettID : 0;
}

void KeziszamlaRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // The menu command opens an empty new invoice and ignores the returned ID.
  beallitas(QStringLiteral("KeziSzamlaMenu"), [] { KeziszamlaRogzites(0, 0); });
}
