/*
 * Runs the modal window in which a counter sale is entered, modified or cancelled, built on the
 * shared issuing frame. The opener copies its fields into the window's Boltieladas, and the load
 * hooks then check the conditions, load the document and adapt the controls to its mode. The sale
 * itself lives in the working tables: a click changes the working header first, and
 * FejMegjelenites then redraws the controls from it. Saving and preview both pass through
 * mentesMuvelet, which brings a refused field back into focus. Opened from the main menu, the
 * window loads the next sale after a save instead of closing.
 */
#include "retail/boltieladasrogzit.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "common/adatlekerdezesek.h"
#include "common/bizonylattomb.h"
#include "common/cimblokk.h"
#include "common/kiallitas.h"
#include "common/kiallitasmezok.h"
#include "common/kintlevoseg.h"
#include "common/sorimport.h"
#include "common/szamok.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "taxauthority/navunit.h"

namespace {

// One key for three uses: the frame's settings, the row import and the check for a window already
// open. They have to agree.
const QString kAblakNev = QStringLiteral("BoltieladasRogzitForm");

// Evaluated as the argument of the base constructor, before any member or widget of this window
// exists, so it may use only free functions and constants.
TKiallitasBeallitas boltieladasBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Nyugtás eladás rögzítése");
  b.FejTabla = BoltieladasFejMunkaTabla;
  b.TetelTabla = BoltieladasTetelMunkaTabla;
  b.CimbontasTabla = BoltieladasCimbontasMunkaTabla;
  // Fee rows follow their moved lines.
  b.TermekdijTabla = TermekdijHasznalatban() ? BoltieladasTermekdijMunkaTabla : QString();
  // The same "S" under which the save writes and deletes lines and address rows in the FEJTIPUS
  // column.
  b.FejTipus = QStringLiteral("S");
  b.CsoportTipus = QStringLiteral("K");
  b.GridKulcs = QStringLiteral("Blokknyomtatos_ertekesites V2");
  b.SugoLap = QStringLiteral("blokknyomtatos_ertekesites.htm");
  b.MinSzelesseg = 898;
  b.MinMagassag = 560;
  b.PartnerFelirat = QStringLiteral("Vevő megadása (számla esetén kötelező)");
  b.UjPartnerFelirat = QStringLiteral("Új vevő [F2]");
  b.FelsoMegjegyzesFelirat = QStringLiteral("Megjegyzés a bizonylat felső részén");
  b.KiallitoBlokk = false;
  b.ArfolyamMezo = false;
  b.Nyelvek = false;
  b.UgyfelAdatokMezo = false;
  b.AlsoMegjegyzesMezo.clear();
  b.MegjegyzesRtf = false;
  // The description used by the save itself, so the window and the write cannot name different
  // tables.
  b.Mentes = BoltieladasMentesLeiras();
  b.XLSCim = QStringLiteral("Nyugtás eladás");
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,EGYSEGARNETTO,"
                                 "EGYSEGARBRUTTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("SZAMLASZAM");
  TSorImportBeallitas import = EladasiSorImport(QStringLiteral("Bolti eladás"), QStringLiteral("S(BOLTI)"),
                                                QStringLiteral("S"), QStringLiteral("S"));
  import.TermekdijTabla = BoltieladasTermekdijMunkaTabla;
  import.Arfolyam = TSorImportBeallitas::ArfolyamForras::Egy;
  // A side effect of building the settings: the import is registered under the window's name
  // before the frame's constructor runs.
  SorImportBeallitas(kAblakNev, import);
  return b;
}

// Looks the label up by its object name and gives null if the frame has none; both callers test
// for that.
QLabel* csoportFelirat(QWidget* ablak) { return ablak->findChild<QLabel*>(QStringLiteral("Csoport1Felirat")); }

}  // namespace

// The order matters: fejMezok creates the radio buttons, the payment list and the pad menu that
// fejKapcsolatok then connects.
TBoltieladasRogzitForm::TBoltieladasRogzitForm(QWidget* parent)
    : TKiallitasKeret(boltieladasBeallitas(), parent), m_tetelSzerkeszto(std::make_unique<TBizonylatKiallitTetelForm>()) {
  fejMezok();
  gyorsSav();
  egyebMenu();
  fejKapcsolatok();
  // Registered under the name of the line table, not under this window, so it has to be withdrawn
  // when the window goes; the destructor does that.
  BizonylatFejForrasBeallitas(BoltieladasTetelMunkaTabla, MunkaFejForras(BoltieladasFejMunkaTabla));
}

// Without this the registration made in the constructor would outlive the window it was made for.
TBoltieladasRogzitForm::~TBoltieladasRogzitForm() { BizonylatFejForrasBeallitas(BoltieladasTetelMunkaTabla, nullptr); }

void TBoltieladasRogzitForm::fejMezok() {
  DevizaPanel->setVisible(false);
  if (QLabel* l = csoportFelirat(this))
    l->setText(QStringLiteral("Számlacsoport:"));
  DBSzamlaszam = KiallitasSzamFelirat(this, QStringLiteral("DBSzamlaszam"));
  DokumentumMezok->addRow(QStringLiteral("Bizonylatszám:"), DBSzamlaszam);
  // A second name for the frame's own label, not a new widget. The "#" target leads nowhere; it
  // makes the text clickable, and the click opens the pad menu.
  TombKivalLabel = BizonylattombFelirat;
  TombKivalLabel->setText(QStringLiteral("<a href=\"#\">Számlatömb kiválasztása</a>"));
  TombMenu = new QMenu(this);
  TombMenu->setObjectName(QStringLiteral("TombMenu"));

  auto* fizetes = new QGroupBox(QStringLiteral("&Fizetési mód / Fizetendő végösszeg"), this);
  fizetes->setObjectName(QStringLiteral("GBFizetes"));
  auto* fizetesSor = new QHBoxLayout(fizetes);
  DBFizmodkod = new QComboBox(fizetes);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  DBFizmodkod->setMinimumContentsLength(16);
  NagyBetusBrutto = new QLabel(fizetes);
  NagyBetusBrutto->setObjectName(QStringLiteral("NagyBetusBrutto"));
  NagyBetusBrutto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont nagy = NagyBetusBrutto->font();
  nagy.setPointSizeF(nagy.pointSizeF() * 2);
  nagy.setBold(true);
  NagyBetusBrutto->setFont(nagy);
  fizetesSor->addWidget(DBFizmodkod);
  fizetesSor->addWidget(NagyBetusBrutto, 1);
  DokumentumMezok->addRow(fizetes);

  // The choice is added as a row of the buyer panel, so that panel has to keep a form layout.
  auto* partner = qobject_cast<QFormLayout*>(PartnerPanel->layout());
  LabelSzamlaKer = new QLabel(QStringLiteral("Számlát kér?"), PartnerPanel);
  LabelSzamlaKer->setObjectName(QStringLiteral("LabelSzamlaKer"));
  LabelSzamlaKer->setWordWrap(true);
  // The two buttons share a parent, which makes Qt treat them as one exclusive pair; no button
  // group is needed as long as no other radio button joins this panel.
  RBSzamlaIgen = new QRadioButton(QStringLiteral("&Igen"), PartnerPanel);
  RBSzamlaIgen->setObjectName(QStringLiteral("RBSzamlaIgen"));
  RBSzamlaNem = new QRadioButton(QStringLiteral("&Nem"), PartnerPanel);
  RBSzamlaNem->setObjectName(QStringLiteral("RBSzamlaNem"));
  auto* valasztas = new QHBoxLayout;
  valasztas->addWidget(LabelSzamlaKer, 1);
  valasztas->addWidget(RBSzamlaIgen);
  valasztas->addWidget(RBSzamlaNem);
  partner->addRow(valasztas);

  LabelGyujtoinfo = new QLabel(QStringLiteral("Pénztárgép gyűjtő: -"), this);
  LabelGyujtoinfo->setObjectName(QStringLiteral("LabelGyujtoinfo"));
  // The label goes into the first layout beside the frame's footer. Both casts are tested, so with
  // another kind of layout there the label is simply not placed.
  if (auto* sor = qobject_cast<QBoxLayout*>(Lablec->parentWidget()->layout()))
    if (auto* racs = qobject_cast<QBoxLayout*>(sor->itemAt(0)->layout()))
      racs->addWidget(LabelGyujtoinfo);
  ParancsLathato(ActFelretesz, false);
}

// The signals clicked and activated come from the user's action and not from setChecked or
// setCurrentIndex, so redrawing the controls from the header does not write the header again.
void TBoltieladasRogzitForm::fejKapcsolatok() {
  connect(RBSzamlaIgen, &QRadioButton::clicked, this, [this] { RBSzamlaIgenClick(); });
  connect(RBSzamlaNem, &QRadioButton::clicked, this, [this] { RBSzamlaNemClick(); });
  connect(DBFizmodkod, &QComboBox::activated, this, [this] { DBFizmodkodChange(); });
  // The label's lower left corner in screen coordinates, so the menu opens right below the link.
  connect(TombKivalLabel, &QLabel::linkActivated, this,
          [this] { TombMenu->popup(TombKivalLabel->mapToGlobal(QPoint(0, TombKivalLabel->height()))); });
  ParancsBekotes(ActMentes, [this] { ActMentesExecute(); });
  ParancsBekotes(ActElonezet, [this] { ActElonezetExecute(); });
}

void TBoltieladasRogzitForm::tombMenu() {
  Lekerdezes tombok(MainConnection);
  // The callback runs later, when a pad is picked. A disabled window or an id that is not positive
  // changes nothing.
  BizonylattombMenuFeltoltes(*TombMenu, tombok, QStringLiteral("S"), [this](int id) {
    if (!isEnabled() || id <= 0)
      return;
    // Both fields are set before the call, because the numbering takes its input from Boltieladas.
    // The new number lands in the working header, and FejMegjelenites then brings it to the
    // screen.
    Boltieladas.BizonylattombID = id;
    Boltieladas.ElotagMegtartas = false;
    BoltieladasSzamlaszamBeallitas(Boltieladas);
    FejMegjelenites();
  });
}

// Refills the list without choosing an entry. The caller has to let FejMegjelenites follow, which
// selects the header's method by the id stored with each item.
void TBoltieladasRogzitForm::fizmodLista() {
  const QSignalBlocker tilt(DBFizmodkod);
  DBFizmodkod->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(BoltieladasFizmodSQL(Boltieladas)); !q.Eof(); q.Next())
    DBFizmodkod->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

// ---- showing ----

void TBoltieladasRogzitForm::BetoltesElott() {
  TBoltieladas& b = Boltieladas;
  // Comes first: the printer mode and the cash register type that decide the texts and buttons
  // below are read from b after it.
  BoltieladasAlapBeallitasok(b);
  const bool nyomtato = !b.BlokknyomtatoUzemmod.isEmpty();
  LabelSzamlaKer->setText(nyomtato ? QStringLiteral("Számlát kér?")
                          : b.PenztargepTipus.isEmpty()
                              ? QStringLiteral("(Nyomtatás kikapcsolva: Számla/nyugtamelléklet nyomtatásához állítson be "
                                               "blokknyomtatót a beállításoknál!)")
                              : QStringLiteral("(Nyomtatás kikapcsolva: Számla nyomtatásához állítson be blokknyomtatót a "
                                               "beállításoknál!)"));
  // Without a receipt printer the invoice question is not offered; the label above then explains
  // which setting is missing.
  RBSzamlaIgen->setVisible(nyomtato);
  RBSzamlaNem->setVisible(nyomtato);
  const bool tovabb = BoltieladasTovabbGomb(b);
  // The caption also carries state: ActMentesExecute compares the button's text with "&Tovább" to
  // tell the save which way to go. A changed caption has to be changed there too.
  ActMentes->setText(tovabb ? QStringLiteral("&Tovább") : QStringLiteral("&Mentés"));
  MentesBtn->setText(ActMentes->text());
  // A separate preview command is shown only where the main button does not already open the
  // preview, and only for the graphic printer.
  ParancsLathato(ActElonezet, !tovabb && b.BlokknyomtatoUzemmod == QLatin1String("Grafikus"));
  EditKedvezmeny->setEnabled(JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("KEDVEZMENYMODOSITAS"), Foablak().CegID,
                                                                 Foablak().FelhasznaloID, true));
  if (!SzallitoiProfilMenuFeltoltese())
    return;
  // From here on a failed condition starts AzonnaliBezaras and returns, so the pad menu is not
  // filled for a window that is about to go.
  if (!CegCimEllenorzes()) {
    AzonnaliBezaras->start();
    return;
  }
  Lekerdezes d(MainConnection);
  // The main currency is the row with ID 1; without it no sale can be entered.
  d.Open(QStringLiteral("select MEGNEVEZES from DEVIZANEM where ID = 1"));
  if (d.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("A fő devizanem nem található!"), QStringLiteral("Figyelmeztetés"));
    AzonnaliBezaras->start();
    return;
  }
  tombMenu();
}

bool TBoltieladasRogzitForm::BizonylatAdatokBetoltese() {
  if (!BoltieladasBetoltese(Boltieladas))
    return false;
  // The limit is known only after loading, so it is passed to the frame here and not in the
  // settings.
  ElozmenyUtolsoTetelID = Boltieladas.ElozmenyTetelHatar;
  fizmodLista();
  return true;
}

void TBoltieladasRogzitForm::BetoltesUtan() {
  TBoltieladas& b = Boltieladas;
  setWindowTitle(b.Felirat);
  AblakFejFelirat->setText(b.Felirat);
  modVezerlok();
  // A missing buyer reads as 0. A cancellation gives no debt warning.
  if (!b.Storno())
    VevoKintlevosegFigyelmeztetes(FejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
  // For a sale made from a quotation. The question is on unless the registry value differs from
  // "1", and the working lines are examined last, only when the first two conditions hold.
  if (b.ForrasTipus == BoltieladasForrasArajanlat &&
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Raktárválasztó ablak kérdés kell"),
                    QStringLiteral("1")) == QLatin1String("1") &&
      RaktarvalasztasKell(BoltieladasTetelMunkaTabla))
    RaktarValasztoTimer->start();
  if (!OnlineKovSorszamEllenorzesMehet()) {
    // Set before the close is started, so that the window goes without asking about the loaded
    // lines. The return also skips the starting focus.
    AzonnaliBezarasKert = true;
    AzonnaliBezaras->start();
    return;
  }
  EditKedvezmeny->setValue(b.Kedvezmeny);
  kezdoFokusz();
}

// A cancellation waits for its save; a sale starts in the search field.
void TBoltieladasRogzitForm::kezdoFokusz() {
  if (Boltieladas.Storno())
    MentesBtn->setFocus();
  else
    EditKeres->setFocus();
}

// Cancellation locks the lines and the buyer; the kind stays as loaded for
// a cancellation and a modification.
void TBoltieladasRogzitForm::modVezerlok() {
  const bool storno = Boltieladas.Storno();
  // A cancellation hides these commands, while those in the next list stay in view but disabled.
  for (QAction* a : {ActUjTetel, ActModositas, ActMasolas, ActTorles, ExcelbeMentAct, EgyebAct, ActPartnerTalloz,
                     ActUjPartner, ActPartnerAdatlap})
    ParancsLathato(a, !storno);
  for (QAction* a : {KedvezmenyAct, SorrendFelAct, SorrendLeAct, ExcelImportAct, AdatgyujtoAct, MegjegyzesAct})
    a->setEnabled(!storno);
  GBGyorsitoSav->setVisible(!storno);
  VevoClearBtn->setVisible(!storno);
  DBUgyfelnev->setEnabled(!storno);
  DBFizmodkod->setEnabled(!storno);
  const bool valaszthato = !storno && !Boltieladas.Modositas();
  RBSzamlaIgen->setEnabled(valaszthato);
  RBSzamlaNem->setEnabled(valaszthato);
}

// Redraws the header controls from the working header, so it has to follow each change made there;
// a control changed without a header write would jump back to the stored value.
void TBoltieladasRogzitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  const TSzamlaTizedesek t = SzamlaTizedesek(FejErtek(QStringLiteral("DEVIZANEM")).toString());
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, FejErtek(QStringLiteral("DEVIZANEM")).toString());
  DBSzamlaszam->setText(FejErtek(QStringLiteral("SZAMLASZAM")).toString());
  DBUgyfelnev->setText(BoltieladasUgyfelSor());
  const bool szamla = FejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E");
  {
    // The blockers keep the redraw from being taken for a choice by the user. They live only
    // within the braces, so later clicks are reported normally.
    const QSignalBlocker tilt1(RBSzamlaIgen), tilt2(RBSzamlaNem);
    RBSzamlaIgen->setChecked(szamla);
    RBSzamlaNem->setChecked(!szamla);
  }
  {
    const QSignalBlocker tilt(DBFizmodkod);
    // If the header's method is not in the list, findData gives -1 and the box shows no selection
    // instead of a wrong one.
    DBFizmodkod->setCurrentIndex(DBFizmodkod->findData(FejErtek(QStringLiteral("FIZMODKOD")).toInt()));
  }
  // The group is shown only where there is something to choose: with one entry in the list it
  // stays hidden, with two it appears, and for a receipt sale never.
  const bool csoport = szamla && RBSzamlaIgen->isVisible() && DBCsoport1->count() > 1;
  for (QWidget* w : std::initializer_list<QWidget*>{DBCsoport1, Csoport1ClearBtn, csoportFelirat(this)})
    if (w)
      w->setVisible(csoport);
  TombKivalLabel->setVisible(szamla && Boltieladas.TombValaszthato);
  OsszesitesUtan();
}

// Does nothing while the document is loading or before a header row exists, since the totals are
// read from the working tables.
void TBoltieladasRogzitForm::OsszesitesUtan() {
  if (Betoltes || !FejErtek(QStringLiteral("ID")).isValid())
    return;
  const TBoltieladasOsszesen o = BoltieladasOsszesites();
  LabelGyujtoinfo->setText(o.GyujtoFelirat);
  // The setting is kept from going below zero before the cast: -1 turned into a quint8 would ask
  // for 255 decimals.
  NagyBetusBrutto->setText(SzamFormazas(o.Fizetendo, quint8(qMax(0, Foablak().FoDevizaVegTizedes))) +
                           QStringLiteral(" Ft"));
}

// The working tables belong to one opening of the window, so they go with it.
void TBoltieladasRogzitForm::FormClose() { BoltieladasMunkaTablakTorlese(); }

// Only a new sale with lines asks before it is dropped.
void TBoltieladasRogzitForm::done(int r) {
  // Marks the close as one that needs no question: a modification, or a sale without lines. A
  // disabled window is left out, so a reject arriving then does not set the flag.
  if (r == QDialog::Rejected && isEnabled() && (Boltieladas.Modositas() || TetelSzam() == 0))
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

QList<TTetelOszlop> TBoltieladasRogzitForm::TetelOszlopok() const {
  // The names are columns of the working line table. The gross unit price appears twice, before
  // and after the discount, with the discount between them.
  return {{QStringLiteral("TERMEKNEV"), QStringLiteral("Megnevezés"), 40},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 8},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("ORIGEGYSEGARBRUTTO"), QStringLiteral("Bruttó eár."), 12},
          {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 7},
          {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Kedv. eár."), 12},
          {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 13},
          {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA%"), 4},
          {QStringLiteral("RAKTARNEVE"), QStringLiteral("Raktár"), 20}};
}

// ---- header ----

void TBoltieladasRogzitForm::szamlaValasztas(bool szamla) {
  // Ignored while the window is disabled, as with the pad menu.
  if (!isEnabled())
    return;
  BoltieladasSzamlaValasztas(Boltieladas, szamla);
  FejMegjelenites();
  // An invoice needs a buyer, so the picker opens at once when none is set; a null id reads as 0.
  // Leaving the picker without a choice does not turn the sale back into a receipt here.
  if (szamla && FejErtek(QStringLiteral("UGYFELID")).toInt() <= 0)
    ActPartnerTalloz->trigger();
}

void TBoltieladasRogzitForm::RBSzamlaIgenClick() { szamlaValasztas(true); }

void TBoltieladasRogzitForm::RBSzamlaNemClick() { szamlaValasztas(false); }

void TBoltieladasRogzitForm::DBFizmodkodChange() {
  // The header is written first, because the redraw at the end selects the method found there and
  // would otherwise undo the choice.
  FejIras(QStringLiteral("FIZMODKOD"), DBFizmodkod->currentData().toInt());
  // Another method may call for another pad, but only a new invoice is offered one; a modification
  // keeps its number.
  if (!Betoltes && !Boltieladas.Modositas() && FejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E"))
    BoltieladasBizonylatTombFelajanlas(Boltieladas);
  FejMegjelenites();
}

// ---- lines ----

void TBoltieladasRogzitForm::TetelMeghivas(bool uj, int masolandoId) {
  // The shared call fills the common part, and the lines below add what this document needs. Stock
  // handling is read from the header for each line, so a change there counts from the next line
  // on.
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.BizonylatID = Boltieladas.BizonylatID;
  h.Keszletkezeles = FejErtek(QStringLiteral("KESZLETKEZELES")).toString() == QLatin1String("T");
  h.PartnerKedvezmeny = EditKedvezmeny->value();
  h.ArkategoriaFokusz = m_arFokusz;
  h.TermekdijTablaNev = Boltieladas.TermekdijTablaNev;
  // A cancelled edit leaves the lines alone. The id comes from the editor's own Hivas and not from
  // h, which was filled before the editor ran.
  if (SzamlaTetelSzerkesztes(*m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto->Hivas.TetelID);
}

bool TBoltieladasRogzitForm::RaktarValasztas() { return RaktarvalasztasMunkaTablara(BoltieladasTetelMunkaTabla); }

// ---- buyer ----

void TBoltieladasRogzitForm::ugyfelAtvetel(int ugyfelId) {
  // On a refusal nothing in the window has been changed yet, so a plain return is enough.
  if (!BoltieladasUgyfelAdatokBeallitasa(Boltieladas, ugyfelId, 0, true))
    return;
  // The methods offered depend on the sale's data, so the list is rebuilt before FejMegjelenites
  // selects from it; the other way round the selection would be lost.
  fizmodLista();
  EditKedvezmeny->setValue(Boltieladas.Kedvezmeny);
  FejMegjelenites();
  VevoKintlevosegFigyelmeztetes(ugyfelId, 0);
  // A disabled window cannot give focus to a field, so it is enabled before the focus is set: to
  // the search field without lines, to the save button with them.
  setEnabled(true);
  if (TetelSzam() == 0)
    EditKeres->setFocus();
  else
    MentesBtn->setFocus();
}

void TBoltieladasRogzitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  // modVezerlok disables the buyer field for a cancellation, and that state is what refuses the
  // picker here.
  if (!DBUgyfelnev->isEnabled()) {
    FigyelmeztetoUzenet(QStringLiteral("Ebben az üzemmódban nem választható ki másik partner!"));
    return;
  }
  const int ugyfel = FejErtek(QStringLiteral("UGYFELID")).toInt();
  // The typed text is used only when there is no buyer yet. With buyer 12 the picker gets 12 and
  // an empty text; with 0 and "abc" typed it gets "abc".
  TPartnerValasztas v = DokumentumPartnerValasztas(ugyfel, ugyfel > 0 ? QString() : keresoSzoveg, QString());
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID);
}

void TBoltieladasRogzitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId); }

// ---- saving ----

void TBoltieladasRogzitForm::mentesMuvelet(const std::function<bool(TBoltieladasFokusz&)>& muvelet, bool bezaras) {
  // Moving the focus ends editing in the field being typed in, so a value committed on leaving the
  // field is stored before the operation reads it.
  MentesBtn->setFocus();
  // Filled by the operation and read by the focus callback. Both lambdas hold a reference to this
  // local, so MentesMuvelet has to finish with them before it returns.
  TBoltieladasFokusz f;
  MentesMuvelet([&] { return muvelet(f); }, bezaras, [&] { fokusz(f); });
}

void TBoltieladasRogzitForm::fokusz(const TBoltieladasFokusz& f) {
  using M = TBoltieladasMezo;
  // The row is made current before the grid gets the focus, so the cursor stands on the line the
  // message is about.
  if (f.Mezo == M::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  const std::pair<M, QWidget*> mezok[] = {
      {M::UgyfelNev, DBUgyfelnev}, {M::Fizmod, DBFizmodkod}, {M::Tetelek, wwDBGrid1}, {M::Mentes, MentesBtn}};
  // A field not in the table leaves the focus where it is.
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

// The next sale of the series: the same opener's fields, a new number. The
// stored sale's id goes only once the next one has loaded: until then the
// window saves nothing again.
bool TBoltieladasRogzitForm::kovetkezoEladas() {
  // The message between two sales is off by default and appears only when the registry holds "1".
  if (RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Folyamatos rögzítés közben üzenet"),
                    QStringLiteral("0")) == QLatin1String("1"))
    TajekoztatoUzenet(QStringLiteral("Az eladás adatai mentve lettek, rögzítheti a következőt!"));
  if (!DokumentumBetoltes())
    return false;
  Boltieladas.MentettID = 0;
  return true;
}

void TBoltieladasRogzitForm::ActMentesExecute() {
  // Taken before the save, because loading the next sale works on the same Boltieladas.
  const bool sorozat = Boltieladas.FoMenubol;
  bool kovetkezo = false;
  mentesMuvelet(
      [this, sorozat, &kovetkezo](TBoltieladasFokusz& f) {
        if (!BoltieladasMentes(Boltieladas, MentesBtn->text() == QStringLiteral("&Tovább"), f))
          return false;
        // The result of loading the next sale goes only into kovetkezo. The save has succeeded by
        // then, so true is returned even if that load fails.
        if (sorozat)
          kovetkezo = kovetkezoEladas();
        return true;
      },
      !sorozat);
  // The disabled window took no focus while the next sale loaded.
  if (kovetkezo)
    kezdoFokusz();
}

void TBoltieladasRogzitForm::ActElonezetExecute() {
  // Uses the same path as the save, so a refused check also moves the focus to its field; the
  // window stays open whatever the result.
  mentesMuvelet([this](TBoltieladasFokusz& f) { return BoltieladasElonezet(Boltieladas, f); }, false);
}

// ---- openers ----

int BoltieladasRogzites(const TBoltieladas& nyito) {
  // Returns 0 at once if this window or its line editor is already open, since both would use the
  // same working tables.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  TBoltieladasRogzitForm ablak;
  TBoltieladas& b = ablak.Boltieladas;
  // Only these opener's fields are copied; anything else set in nyito is ignored, and the rest is
  // filled by loading.
  b.BizonylatID = nyito.BizonylatID;
  b.ForrasID = nyito.ForrasID;
  b.ForrasTipus = nyito.ForrasTipus;
  b.ForrasIDLista = nyito.ForrasIDLista;
  b.KiallitasMod = nyito.KiallitasMod;
  b.FoMenubol = nyito.FoMenubol;
  // Gives the stored id only for an accepted window. In a series MentettID is cleared as each next
  // sale loads, so closing the window afterwards returns 0.
  return ModalMutat(&ablak) == QDialog::Accepted ? b.MentettID : 0;
}

void BoltieladasRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // Lets the invoice register open this window through a stored function. The caller gives only
  // the source id and the mode, so FoMenubol is not set here.
  SzamlanyilvHivasok().BoltiEladas = [](int forrasId, int mod) {
    TBoltieladas b;
    b.ForrasID = forrasId;
    b.KiallitasMod = quint8(mod);
    return BoltieladasRogzites(b);
  };
  // The menu command sets FoMenubol, which is what makes the window go on to a next sale after
  // each save; the returned id is not needed.
  beallitas(QStringLiteral("Ujnyugtaseladasmenu"), [] {
    TBoltieladas b;
    b.FoMenubol = true;
    BoltieladasRogzites(b);
  });
}
