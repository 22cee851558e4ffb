/*
 * Builds and runs the entry window of an incoming invoice on top of the shared document frame
 * TKiallitasKeret. A settings struct tells the frame which parts to use; the constructor then adds
 * the invoice's own fields, hides what does not apply and connects the signals. The header is the
 * common state: handlers change it through FejIras or the invoice functions, and the display
 * methods refill the controls from it afterwards. m_elozoDevizanem holds the currency before a
 * change, so that existing lines can be converted before the rate field and the formats are set
 * anew.
 */
#include "purchasing/bejovoszamlarogzit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "common/beallitasok.h"
#include "common/kiallitas.h"
#include "common/kozos.h"
#include "common/sorimport.h"
#include "documents/arfolyammegad.h"
#include "documents/szamladatumok.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamlarogzittetel.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

// The frame settings, the line import settings and the test for an already open window share this
// name, so changing it touches all three.
const QString kAblakNev = QStringLiteral("BejovoszamlaRogzitForm");

// A free function because its result is passed to the base class constructor, when no member of
// the form exists yet. Besides filling the struct it registers the line import settings under the
// window's name, so that happens at each construction of the window.
TKiallitasBeallitas bejovoszamlaBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Bejövő számla rögzítése");
  b.FejTabla = BejovoszamlaFejMunkaTabla;
  b.TetelTabla = BejovoszamlaTetelMunkaTabla;
  b.TermekdijTabla = BejovoszamlaTermekdijMunkaTabla;
  b.FejTipus = QStringLiteral("B");
  b.SablonTipus = QStringLiteral("B");
  b.CsoportTipus = QStringLiteral("B");
  b.GridKulcs = QStringLiteral("Bejovoszamla_rogzites_tetelek");
  b.SugoLap = QStringLiteral("bejovoszamlarogzites.htm");
  b.MinMagassag = 600;
  b.PartnerFelirat = QStringLiteral("Partner");
  b.UjPartnerFelirat = QStringLiteral("Új partner felvitele [F2]");
  b.FelsoMegjegyzesFelirat = QStringLiteral("Megjegyzés:");
  b.KiallitoBlokk = false;
  b.Nyelvek = false;
  b.UgyfelAdatokMezo = false;
  b.FelsoMegjegyzesMezo = QStringLiteral("MEGJEGYZES");
  // The invoice has one note, shown in the upper field and stored in MEGJEGYZES; the lower note
  // gets no header field.
  b.AlsoMegjegyzesMezo.clear();
  b.MegjegyzesRtf = false;
  b.AzonositatlanTetelSzin = true;
  // Replaces the whole saving description, so the change of TetelRaktar must stay after it.
  b.Mentes = BejovoszamlaMentesLeiras();
  b.Mentes.TetelRaktar = false;  // the grid shows no warehouse
  b.XLSCim = QStringLiteral("Bejövő számla");
  // The same twelve fields as in TetelOszlopok, in the same order, with TERMEKID added in front
  // and MEGJEGYZES at the end. A column added to the grid does not get here by itself.
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,EGYSEGARNETTO,"
                                 "EGYSEGARBRUTTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("SZAMLASZAM");
  TSorImportBeallitas import;
  import.BizonylatNev = QStringLiteral("Bejövő számla");
  import.Keszletkezeles = false;
  import.TizedesEar = 9;
  import.TizedesResz = 2;
  SorImportBeallitas(kAblakNev, import);
  return b;
}

}  // namespace

// The order matters: fejKapcsolatok connects the widgets that fejMezok creates. The line window
// m_tetel is made once and reused for each line.
TBejovoszamlaRogzitForm::TBejovoszamlaRogzitForm(QWidget* parent)
    : TKiallitasKeret(bejovoszamlaBeallitas(), parent), m_tetel(std::make_unique<TBejovoszamlaRogzitTetelForm>()) {
  fejMezok();
  keretIgazitas();
  fejKapcsolatok();
  BizonylatFejForrasBeallitas(BejovoszamlaTetelMunkaTabla, MunkaFejForras(BejovoszamlaFejMunkaTabla));
}

// The header source was registered under the work table's name, not under this window, so it must
// be withdrawn here or it would outlive the window.
TBejovoszamlaRogzitForm::~TBejovoszamlaRogzitForm() { BizonylatFejForrasBeallitas(BejovoszamlaTetelMunkaTabla, nullptr); }

void TBejovoszamlaRogzitForm::fejMezok() {
  SorszamFelirat = new QLabel(this);
  SorszamFelirat->setObjectName(QStringLiteral("SorszamFelirat"));
  QFont felkover = SorszamFelirat->font();
  felkover.setBold(true);
  SorszamFelirat->setFont(felkover);
  DBSzamlaszam = new QLineEdit(this);
  DBSzamlaszam->setObjectName(QStringLiteral("DBSzamlaszam"));
  // QLineEdit applies the limit to text set by the program as well as to typed text.
  DBSzamlaszam->setMaxLength(26);
  DBSzamlaszam->setMinimumWidth(DBSzamlaszam->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBTeljesites = DatumMezo(QStringLiteral("DBTeljesites"));
  DBEsedekesseg = DatumMezo(QStringLiteral("DBEsedekesseg"));
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  DokumentumMezok->addRow(QStringLiteral("Bizonylatszám:"), DBSzamlaszam);
  DokumentumMezok->addRow(QStringLiteral("Számla kelte:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Teljesítés dátuma:"), DBTeljesites);
  DokumentumMezok->addRow(QStringLiteral("Fizetési határidő:"), DBEsedekesseg);
  DokumentumMezok->addRow(QStringLiteral("Fizetési mód:"), DBFizmodkod);
  KilepoMezok = {DBKelt, DBTeljesites, DBEsedekesseg, EditArfolyam};
  // The attachment links under the partner.
  auto* urlap = qobject_cast<QFormLayout*>(PartnerPanel->layout());
  CsatolmanyLista = new QListWidget(PartnerPanel);
  CsatolmanyLista->setObjectName(QStringLiteral("CsatolmanyLista"));
  CsatolmanyLista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Room for three lines plus 8 pixels for the frame: a line spacing of 16 gives a fixed height of
  // 56.
  CsatolmanyLista->setFixedHeight(CsatolmanyLista->fontMetrics().lineSpacing() * 3 + 8);
  CsatolmanyLista->setContextMenuPolicy(Qt::CustomContextMenu);
  // The row needs PartnerPanel to keep a QFormLayout; with another kind of layout the cast above
  // gives null.
  urlap->addRow(new QLabel(QStringLiteral("Fájlhivatkozások (pl. PDF vagy a számla beszkennelt képe, stb.)"), PartnerPanel));
  urlap->addRow(CsatolmanyLista);
  csatolmanyParancsok();
}

// What an incoming invoice does not have: parking, preview, the new-rate
// button, the discount, the data collector, line order and templates.
void TBejovoszamlaRogzitForm::keretIgazitas() {
  ParancsLathato(ActFelretesz, false);
  ParancsLathato(ActElonezet, false);
  UjArfolyamBtn->hide();
  for (QAction* a : {KedvezmenyAct, AdatgyujtoAct, SorrendFelAct, SorrendLeAct})
    a->setVisible(false);
  // Goes by structure, not by name: an entry that opens a submenu is hidden, a plain command
  // stays. A submenu the frame gains in its own constructor would be hidden too.
  for (QAction* a : EgyebMenu->actions())
    if (a->menu())
      a->setVisible(false);
  ExcelImportAct->setShortcut(Qt::CTRL | Qt::Key_E);
  DevizaPanel->setTitle(QString());
  // Only the name of the date field is bound here; the date itself is read from the header when
  // the command is chosen.
  PopupArfolyam->addAction(QStringLiteral("Árfolyam a számla kelte szerint"), this,
                           [this] { ArfolyamErtekadasa(QStringLiteral("KELT")); });
  PopupArfolyam->addAction(QStringLiteral("Árfolyam a számla teljesítés dátuma szerint"), this,
                           [this] { ArfolyamErtekadasa(QStringLiteral("TELJESITES")); });
}

// textEdited and activated come only from the user, so refilling the number or the payment method
// from the header does not write back. editingFinished also comes when a date field loses focus,
// hence the guard in datumValtozas.
void TBejovoszamlaRogzitForm::fejKapcsolatok() {
  connect(DBSzamlaszam, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("SZAMLASZAM"), szoveg); });
  connect(DBKelt, &QDateEdit::editingFinished, this, [this] {
    datumValtozas([this](const QDate& d) { BejovoszamlaKeltValtozas(Bejovoszamla, d); }, DBKelt->date());
  });
  connect(DBTeljesites, &QDateEdit::editingFinished, this, [this] {
    datumValtozas([this](const QDate& d) { BejovoszamlaTeljesitesValtozas(Bejovoszamla, d); }, DBTeljesites->date());
  });
  connect(DBEsedekesseg, &QDateEdit::editingFinished, this, [this] {
    datumValtozas([this](const QDate& d) { BejovoszamlaEsedekessegValtozas(Bejovoszamla, d); }, DBEsedekesseg->date());
  });
  connect(DBFizmodkod, &QComboBox::activated, this, [this] {
    BejovoszamlaFizmodValtozas(Bejovoszamla, DBFizmodkod->currentData().toInt());
    DatumokMegjelenitese(DBKelt, DBTeljesites, DBEsedekesseg, DBFizmodkod);
  });
  ParancsBekotes(ActMentes, [this] {
    // A shortcut starts the saving without moving the focus. Taking it here makes a date field
    // still being edited emit editingFinished, so the typed date reaches the header before it is
    // saved.
    MentesBtn->setFocus();
    // The saving writes the field at fault into f and the last callback reads it. Both hold f by
    // reference, so they must not be kept beyond this call.
    TBejovoszamlaMezo f = TBejovoszamlaMezo::Nincs;
    MentesMuvelet([&] { return BejovoszamlaMentes(Bejovoszamla, Arfolyam(), f); }, true, [&] { fokusz(f); });
  });
}

// Leaving a field while the window loads or is disabled must not count as the user's change.
// Afterwards all four controls are refilled, so that whatever else the rule changed in the header
// shows as well.
void TBejovoszamlaRogzitForm::datumValtozas(const std::function<void(const QDate&)>& valtozas, const QDate& datum) {
  if (Betoltes || !isEnabled())
    return;
  valtozas(datum);
  DatumokMegjelenitese(DBKelt, DBTeljesites, DBEsedekesseg, DBFizmodkod);
}

// ---- showing ----

void TBejovoszamlaRogzitForm::BetoltesElott() {
  // QDateEdit pulls a later value back to the maximum: if today is the 10th, the 12th becomes the
  // 10th.
  DBKelt->setMaximumDate(QDate::currentDate());
  for (QWidget* w : std::initializer_list<QWidget*>{SablonLabel, SablonValasztasCombo, SablonValasztasClearBtn})
    w->hide();
  // The Tab key reaches the attachment list only when saving is the default button; otherwise it
  // takes a click.
  CsatolmanyLista->setFocusPolicy(MentesBtn->isDefault() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Deleted payment methods are left out, except the one in the header: if method 7 was deleted but
// this invoice uses it, 7 is still listed. A null TOROLT counts as not deleted. Clearing loses the
// selection, so a display call has to follow, as in ugyfelAtvetel.
void TBejovoszamlaRogzitForm::fizmodLista() {
  const QSignalBlocker tilt(DBFizmodkod);
  DBFizmodkod->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from FIZMOD where coalesce(TOROLT, '') <> 'T' or ID = ? "
                             "order by MEGNEVEZES"),
              {FejErtek(QStringLiteral("FIZMODKOD")).toInt()});
       !q.Eof(); q.Next())
    DBFizmodkod->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

bool TBejovoszamlaRogzitForm::BizonylatAdatokBetoltese() {
  // Must come first, since everything below reads the header it loads; false stops before any
  // control is touched.
  if (!BejovoszamlaBetoltese(Bejovoszamla))
    return false;
  fizmodLista();
  CsatolmanyLista->clear();
  CsatolmanyLista->addItems(Bejovoszamla.Csatolmanyok);
  // The starting point for DevizanemValtozas: choosing the loaded currency again then counts as no
  // change.
  m_elozoDevizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  // A new empty invoice's rate follows its currency; the others keep theirs.
  const bool arfolyamMegadva = Bejovoszamla.ForrasID != 0;
  if (arfolyamMegadva)
    setArfolyam(FejErtek(QStringLiteral("ARFOLYAM")).toDouble());
  devizaBeallitasok(arfolyamMegadva);
  return true;
}

void TBejovoszamlaRogzitForm::BetoltesUtan() {
  setWindowTitle(Bejovoszamla.Felirat);
  AblakFejFelirat->setText(Bejovoszamla.Felirat);
  if (TetelSzam() > 0)
    wwDBGrid1->selectRow(0);
  // Made from sources of one partner: the number is what is left to type.
  const bool egyForrasPartner = !Bejovoszamla.ForrasTipus.isEmpty() && FejErtek(QStringLiteral("UGYFELID")).toInt() > 0;
  (egyForrasPartner ? static_cast<QWidget*>(DBSzamlaszam) : DBUgyfelnev)->setFocus();
  // Delayed so that the loading ends and the event loop runs before the filling starts. With this
  // as context, the call is dropped if the window is destroyed meanwhile.
  if (Bejovoszamla.ImportMod())
    QTimer::singleShot(50, this, &TBejovoszamlaRogzitForm::ImportModKitoltes);
}

void TBejovoszamlaRogzitForm::sorszamKijelzes() {
  if (Bejovoszamla.Modositas()) {
    SorszamFelirat->setText(QString::number(Bejovoszamla.BizonylatID));
    return;
  }
  // The next number the identity gives, for show only.
  Lekerdezes q(MainConnection);
  // Reads the sequence without drawing from it, so opening the window uses up no number. The last
  // value is null while nothing has been drawn, which becomes 0.
  q.Open(QStringLiteral("select coalesce(pg_sequence_last_value(pg_get_serial_sequence('bejovoszamla', 'id')::regclass), "
                        "0) as UTOLSO, exists (select 1 from BEJOVOSZAMLA) as VAN"));
  const qint64 utolso = q.AsInt64(QStringLiteral("UTOLSO"));
  const bool van = q.Ertek(QStringLiteral("VAN")).toBool();
  // A last value of 41 shows 42. With nothing drawn and an empty table the label stays empty; with
  // nothing drawn but rows present it shows 1.
  SorszamFelirat->setText(utolso < 1 && !van ? QString() : QString::number(utolso + 1));
}

// Runs again after partner and currency changes, not only at loading. The attachment list is
// rebuilt from Bejovoszamla.Csatolmanyok, so a change made only in the widget would be lost here.
void TBejovoszamlaRogzitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  sorszamKijelzes();
  DBSzamlaszam->setText(FejErtek(QStringLiteral("SZAMLASZAM")).toString());
  DatumokMegjelenitese(DBKelt, DBTeljesites, DBEsedekesseg, DBFizmodkod);
  CsatolmanyLista->clear();
  CsatolmanyLista->addItems(Bejovoszamla.Csatolmanyok);
}

void TBejovoszamlaRogzitForm::done(int r) {
  // Set only when a modification is cancelled, and before the base class's done, which closes the
  // window.
  if (r == QDialog::Rejected && Bejovoszamla.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

void TBejovoszamlaRogzitForm::FormClose() { BejovoszamlaMunkaTablakTorlese(); }

// ---- currency ----

// The rate field, formats and decimal settings of the current currency; a
// rate just given is kept, otherwise 1 for the home currency and 0 for
// another.
void TBejovoszamlaRogzitForm::devizaBeallitasok(bool arfolyamMegadva) {
  const QString deviza = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  const bool hazai = deviza.compare(AlapDevizanem(), Qt::CaseInsensitive) == 0;
  // ArfolyamErtekadasa takes the disabled state as the sign of the home currency, so the two must
  // stay in step.
  EditArfolyam->setEnabled(!hazai);
  if (hazai)
    setArfolyam(1);
  else if (!arfolyamMegadva)
    setArfolyam(0);
  DevizaFormatumok(2, 2, 2, deviza);
  FejIras(QStringLiteral("TIZEDESBEALLITASOK"), BejovoszamlaTizedesbeallitasok());
}

// When this runs the header already holds the new currency and m_elozoDevizanem the old one.
// Without lines only the settings change; with lines a conversion factor above 0 is needed first,
// or the change is undone.
void TBejovoszamlaRogzitForm::DevizanemValtozas() {
  const QString uj = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  const QString regi = m_elozoDevizanem;
  if (uj.compare(regi, Qt::CaseInsensitive) == 0)
    return;
  bool arfolyamMegadva = false;
  if (TetelSzam() > 0) {
    double szorzo = 0;
    // From a foreign currency to forint the rate on the form is already the factor: EUR lines at
    // 400 are converted by 400 with no question. A rate of 0 leads to the dialog instead.
    if (!DevizanemForint(regi) && DevizanemForint(uj) && Arfolyam() > 0) {
      szorzo = Arfolyam();
    } else {
      // Kept because the field is zeroed before the dialog opens; cancelling puts it back.
      const double elozoArfolyam = Arfolyam();
      TArfolyammegadForm ablak;
      const QString felajanlas = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
      ablak.ArfolyamDatumMod = felajanlas;
      // The setting chooses the date for the rate: a value containing TELJESITES takes the
      // fulfilment date, anything else the issue date.
      ablak.ArfolyamDatum =
          FejErtek(felajanlas.contains(QLatin1String("TELJESITES")) ? QStringLiteral("TELJESITES") : QStringLiteral("KELT"))
              .toDate();
      ablak.RegiDevizanem = regi;
      ablak.UjDevizanem = uj;
      setArfolyam(0);
      // A cancelled dialog, or no usable rate, keeps the currency and lines.
      if (!AtvaltasiSzorzoBekerese(ablak) || !(ablak.AtvaltasiSzorzo > 0)) {
        // m_elozoDevizanem has not been touched yet, so restoring the header is enough to make the
        // two agree again. The rate is put back after the redisplay.
        FejIras(QStringLiteral("DEVIZANEM"), regi);
        FejMegjelenites();
        setArfolyam(elozoArfolyam);
        return;
      }
      szorzo = ablak.AtvaltasiSzorzo;
      // The dialog's second rate is used when neither currency is forint, as from EUR to USD; from
      // HUF to EUR it is the first one.
      setArfolyam(!DevizanemForint(regi) && !DevizanemForint(uj) ? ablak.EditArfolyam2->value()
                                                                  : ablak.EditArfolyam1->value());
      arfolyamMegadva = true;
    }
    BejovoszamlaTetelekAtvaltasa(szorzo);
    TeteladatokFrissitese();
  }
  // Comes after the conversion because devizaBeallitasok may overwrite the rate. In the EUR to HUF
  // example 400 has served as the factor by now, and with HUF as home currency the field becomes
  // 1.
  m_elozoDevizanem = uj;
  devizaBeallitasok(arfolyamMegadva);
}

// Takes the name of a header date field, KELT or TELJESITES. In the home currency the rate is 1
// and nothing is looked up.
void TBejovoszamlaRogzitForm::ArfolyamErtekadasa(const QString& datumMezo) {
  if (!EditArfolyam->isEnabled()) {
    setArfolyam(1);
    return;
  }
  setArfolyam(ArfolyamLekerdezes(FejErtek(QStringLiteral("DEVIZANEM")).toString(), FejErtek(datumMezo).toDate(), false));
}

// ---- lines ----

QList<TTetelOszlop> TBejovoszamlaRogzitForm::TetelOszlopok() const {
  return {{QStringLiteral("TERMEKNEV"), QStringLiteral("Megnevezés"), 100},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14},
          {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14},
          {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA%"), 3},
          {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14},
          {QStringLiteral("AFA"), QStringLiteral("ÁFA"), 14},
          {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14}};
}

void TBejovoszamlaRogzitForm::TetelMeghivas(bool uj, int masolandoId) {
  // The same window serves line after line, so its inputs are set anew on each call; one left out
  // would keep the previous line's value.
  TBejovoszamlaRogzitTetelForm& t = *m_tetel;
  t.UjTetel = uj;
  t.MasolandoTetelID = masolandoId;
  t.TetelID = uj ? 0 : AktualisTetelID();
  // Modifying needs a current line; without one nothing opens.
  if (!uj && t.TetelID == 0)
    return;
  t.TermekdijTablaNev = Bejovoszamla.TermekdijTablaNev;
  // Continuous recording applies to new lines only, even when the setting is on.
  t.FolyamatosRogzites = uj && RegistryOlvas(true, QStringLiteral("Beállítások"),
                                             QStringLiteral("Számlázás folyamatos rögzítéssel"),
                                             QStringLiteral("0")) == QLatin1String("1");
  t.Devizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  t.UgyfelID = FejErtek(QStringLiteral("UGYFELID")).toInt();
  t.ImportMod = Bejovoszamla.ImportMod();
  const bool rendben = ModalMutat(&t) == QDialog::Accepted;
  // Cancelling does not mean that nothing was saved: after two recorded lines and a cancelled
  // third, MentettSorok is 2 and the grid and totals must still be refreshed.
  if (!rendben && t.MentettSorok == 0)
    return;
  TeteladatokFrissitese(t.MentettTetelID > 0 ? t.MentettTetelID : -1);
  CalcOsszesen();
}

// The user entering the empty grid starts a new line at once.
bool TBejovoszamlaRogzitForm::eventFilter(QObject* o, QEvent* e) {
  if (o == wwDBGrid1 && e->type() == QEvent::FocusIn && !Betoltes && isEnabled() && TetelSzam() == 0) {
    const Qt::FocusReason ok = static_cast<QFocusEvent*>(e)->reason();
    // Focus given by the program or by the window becoming active does not count. Otherwise
    // fokusz, or returning from a cancelled line window, would open a new line again. The zero
    // timer lets the focus event finish before the modal window opens.
    if (ok == Qt::TabFocusReason || ok == Qt::BacktabFocusReason || ok == Qt::MouseFocusReason)
      QTimer::singleShot(0, ActUjTetel, &QAction::trigger);
  }
  return TKiallitasKeret::eventFilter(o, e);
}

// ---- partner ----

void TBejovoszamlaRogzitForm::ugyfelAtvetel(int ugyfelId, bool fizmodAtvetel) {
  // Nothing else happens if the partner cannot be set in the header. The due date is recalculated
  // only when the partner's payment method was taken over, since it depends on it.
  if (!BejovoszamlaUgyfelBeallitas(ugyfelId, fizmodAtvetel))
    return;
  if (fizmodAtvetel)
    BejovoszamlaEsedekessegAllitas(Bejovoszamla);
  const QString deviza = Bejovoszamla.ImportMod() ? QString() : BejovoszamlaIntelligensFelajanlas(Bejovoszamla, ugyfelId);
  // Read again because the header may now hold another payment method, perhaps a deleted one that
  // the old list lacks.
  fizmodLista();
  FejMegjelenites();
  // The suggested currency takes the same path as the user's choice, so existing lines are
  // converted and the user may cancel. If it equals the present one, DevizanemValtozas returns at
  // once.
  if (!deviza.isEmpty()) {
    FejIras(QStringLiteral("DEVIZANEM"), deviza);
    DevizanemValtozas();
    FejMegjelenites();
  }
  // Must precede setFocus, since a disabled window's field cannot take the focus.
  setEnabled(true);
  DBSzamlaszam->setFocus();
}

void TBejovoszamlaRogzitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNERNYILV_BELEP")))
    return;
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  // In import mode the partner is taken without the payment method, so the due date is not
  // recalculated either.
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID, !Bejovoszamla.ImportMod());
}

void TBejovoszamlaRogzitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId, !Bejovoszamla.ImportMod()); }

// ---- saving ----

void TBejovoszamlaRogzitForm::fokusz(TBejovoszamlaMezo mezo) {
  // Nincs has no pair here, so the focus then stays where it is, on the save button after a save
  // command.
  const std::pair<TBejovoszamlaMezo, QWidget*> mezok[] = {
      {TBejovoszamlaMezo::UgyfelNev, DBUgyfelnev}, {TBejovoszamlaMezo::Szamlaszam, DBSzamlaszam},
      {TBejovoszamlaMezo::Arfolyam, EditArfolyam}, {TBejovoszamlaMezo::Tetelek, wwDBGrid1},
      {TBejovoszamlaMezo::Fizmod, DBFizmodkod},    {TBejovoszamlaMezo::Devizanem, DBDevizanem}};
  for (const auto& [m, vezerlo] : mezok)
    if (m == mezo)
      vezerlo->setFocus();
}

// ---- openers ----

std::unique_ptr<TBejovoszamlaRogzitForm> BejovoszamlaRogzitAblak(const TBejovoszamla& adatok) {
  auto ablak = std::make_unique<TBejovoszamlaRogzitForm>();
  // Only what the caller asks for is copied; results such as MentettID keep their initial values.
  // A new input field in TBejovoszamla has to be added here to reach the window.
  TBejovoszamla& b = ablak->Bejovoszamla;
  b.BizonylatID = adatok.BizonylatID;
  b.ForrasID = adatok.ForrasID;
  b.ForrasTipus = adatok.ForrasTipus;
  b.ForrasIDLista = adatok.ForrasIDLista;
  b.ForrasJelolve = adatok.ForrasJelolve;
  b.KiallitasMod = adatok.KiallitasMod;
  return ablak;
}

int BejovoszamlaRogzites(const TBejovoszamla& adatok) {
  // An invoice or line window open in the background refuses the new one. The caller gets 0, the
  // same as after a cancelled entry.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BejovoszamlaRogzitTetelForm")}))
    return 0;
  const std::unique_ptr<TBejovoszamlaRogzitForm> ablak = BejovoszamlaRogzitAblak(adatok);
  return ModalMutat(ablak.get()) == QDialog::Accepted ? ablak->Bejovoszamla.MentettID : 0;
}

void BejovoszamlaRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // Starts from a default TBejovoszamla, so the caller names no source, and the returned id is
  // dropped.
  beallitas(QStringLiteral("jbejvszmlargztse1"), [] { BejovoszamlaRogzites(TBejovoszamla()); });
}
