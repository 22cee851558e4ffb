/*
 * Runs the modal window for issuing one invoice, from choosing its source to returning the id of
 * what was saved. SzamlaKiallitas fills the opener's fields of Allapot, shows the window and
 * afterwards reads the result from the same state. The window holds little logic of its own:
 * loading, numbering, checking and saving are free functions that take Allapot, and the methods
 * here carry their answers to the controls. Lines are edited in a separate form that the window
 * only refers to, so that form must outlive it. Save, parking and preview share one path, which
 * also places the focus after a refusal.
 */
#include "documents/szamlakiallit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/sorimport.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "common/kintlevoseg.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "documents/szamlaszamozas.h"
#include "documents/szamlatetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "taxauthority/navunit.h"

// Has a side effect besides the returned description: each call registers the line import under
// the window name set here. A caller that changes AblakNev in the returned copy does not move that
// registration along.
TKiallitasBeallitas SzamlaKiallitasBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = QStringLiteral("SzamlaKiallitForm");
  b.Cim = QStringLiteral("Számla kiállítása");
  b.FejTabla = SzamlaFejMunkaTabla;
  b.TetelTabla = SzamlaTetelMunkaTabla;
  b.CimbontasTabla = SzamlaCimbontasMunkaTabla;
  b.FejTipus = QStringLiteral("S");
  b.SablonTipus = QStringLiteral("S");
  b.CsoportTipus = QStringLiteral("K");
  b.GridKulcs = QStringLiteral("Szamlazas_tetelek");
  b.SugoLap = QStringLiteral("szamlakiallitas.htm");
  b.MinSzelesseg = 1024;
  b.MinMagassag = 630;
  b.KiallitoFelirat = QStringLiteral("Számla kiállító adatai");
  b.PartnerFelirat = QStringLiteral("Vevő");
  b.UjPartnerFelirat = QStringLiteral("Új vevő [F2]");
  b.FelsoMegjegyzesFelirat = QStringLiteral("Tetszőleges megjegyzés a számlához &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat = QStringLiteral("Tetszőleges megjegyzés a számlához &alul (formázás dupla kattintással!)");
  b.VtszBeallitas = QStringLiteral("VTSZ nyomtatása a számlán");
  b.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása a számlán");
  b.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása a számlán");
  b.Mentes = SzamlaMentesLeiras();
  TSorImportBeallitas import =
      EladasiSorImport(QStringLiteral("Számla"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
  import.TermekdijTabla = SzamlaTermekdijMunkaTabla;
  SorImportBeallitas(b.AblakNev, import);
  return b;
}

// The order of the calls matters: fejMezok creates the date fields, combos and pad menu that
// fejKapcsolatok connects, so connecting first would use pointers not yet set.
TSzamlaKiallitForm::TSzamlaKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TKiallitasKeret(SzamlaKiallitasBeallitas(), parent), m_tetelSzerkeszto(tetelSzerkeszto) {
  fejMezok();
  fejKapcsolatok();
  mentesKapcsolatok();
  arfolyamMenu();
  // Both hooks capture this. They are kept in Allapot, a member of the window, so they go when the
  // window does; a copy of Allapot that lives longer must not call them.
  Allapot.Szamozas = [this] { szamozas(); };
  Allapot.TetelekFrissitese = [this] {
    TeteladatokFrissitese();
    CalcOsszesen();
  };
  // The offset of an advance invoice comes with its own work.
  BeszamitasAct = new QAction(QStringLiteral("Számla beszámítása (pl. előleg)"), this);
  BeszamitasAct->setObjectName(QStringLiteral("BeszamitasAct"));
  BeszamitasAct->setShortcut(Qt::CTRL | Qt::Key_E);
  BeszamitasAct->setShortcutContext(Qt::WindowShortcut);
  // Ties Ctrl+E to the window itself and not just to the menu the action is inserted into below.
  addAction(BeszamitasAct);
  EgyebMenu->insertAction(ExcelImportAct, BeszamitasAct);
  BeszamitasBekotes(*this);
}

TSzamlaKiallitForm::~TSzamlaKiallitForm() = default;

void TSzamlaKiallitForm::FormClose() {
  Allapot.AzonnaliBezarasKert = AzonnaliBezarasKert;
  SzamlaMunkaTablakTorlese();
}

// ---- showing ----

void TSzamlaKiallitForm::BetoltesElott() {
  Allapot.AzonnaliBezarasKert = false;
  Allapot.OsszesitesSzunetel = false;
  Allapot.KiallitoAdatokRogzitve = false;
  // The two fee table names are filled together or are both empty. TetelMeghivas hands the working
  // one on to the line editor, so an empty name reaches it when the fee is not in use.
  const bool termekdij = TermekdijHasznalatban();
  Allapot.TermekdijTempTabla = termekdij ? SzamlaTermekdijMunkaTabla : QString();
  Allapot.TermekdijTabla = termekdij ? QStringLiteral("termekdij_szamla") : QString();
  Allapot.BetetdijMod = BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0"));
  Allapot.ArfolyamDatumMod = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
  Allapot.TeljesitesDatumMod = BeallitasOlvas(QStringLiteral("Teljesítés felajánlás dátuma"), QStringLiteral("ESEDEKESSEG"));
  Allapot.BelepesiArfolyam = 0;
  // The answer is negated: a user without the ARFOLYAM_UJ right in the current company gets true,
  // the ban on recording rates.
  Allapot.ArfolyamRogzitesTiltva =
      !JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("ARFOLYAM_UJ"), Foablak().CegID, Foablak().FelhasznaloID, true);
  Allapot.FelsoSablonRTF.clear();

  const bool nyomtatasNelkul =
      BeallitasOlvas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("1")) == QLatin1String("1");
  // The caption is also a flag: the save command compares the button's text with "&Tovább" to tell
  // SzamlaMentes which way to go. Both places need the same literal, ampersand included, or the
  // save silently takes the other way.
  const QString mentes = nyomtatasNelkul ? QStringLiteral("&Mentés") : QStringLiteral("&Tovább");
  MentesBtn->setText(mentes);
  ActMentes->setText(mentes);
  ParancsLathato(ActElonezet, nyomtatasNelkul);
  // Relies on the order of the issuing modes: 0 (new) and 1 (offset) can be parked, 2 (storno) and
  // 3 (correction) cannot.
  ParancsLathato(ActFelretesz, nyomtatasNelkul && Allapot.KiallitasMod < KiallitasStorno);

  keltBeallitas();

  {
    // With the signals blocked the combo's handler does not run, which is why the chosen text is
    // copied into Allapot by hand at the end of the block.
    const QSignalBlocker tilt(ComboSzamlazasiMod);
    const bool nav = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
    const bool elektronikus =
        BeallitasOlvas(QStringLiteral("Szamlazasi mod"), QStringLiteral("PAPER")).contains(QLatin1String("ELECTRONIC"));
    // A setting containing ELECTRONIC gives "NAV e-számla" when NAVONLINE-USER is filled and "EDI
    // e-számla" when it is empty; without ELECTRONIC the result is "Papír" whatever the user
    // setting holds.
    ComboSzamlazasiMod->setCurrentText(!elektronikus ? QStringLiteral("Papír")
                                       : nav         ? QStringLiteral("NAV e-számla")
                                                     : QStringLiteral("EDI e-számla"));
    Allapot.SzamlazasiMod = ComboSzamlazasiMod->currentText();
  }

  FizmodLista();
  Lekerdezes tombok(MainConnection);
  BizonylattombMenuFeltoltes(*BizonylattombMenu, tombok, QStringLiteral("S"), [this](int id) { tombValasztas(id); });
  // Reads the query the menu routine has just used: its current row becomes the pad in use, or 0
  // when there is none. The link for choosing appears only from two pads upwards.
  Allapot.BizonylattombID = tombok.Eof() ? 0 : tombok.AsInteger(QStringLiteral("ID"));
  BizonylattombFelirat->setText(QStringLiteral("<a href=\"#\">Számlatömb kiválasztása</a>"));
  BizonylattombFelirat->setVisible(tombok.RecordCount() > 1);
}

bool TSzamlaKiallitForm::BizonylatAdatokBetoltese() {
  // The pause in totalling is lifted before the result is looked at, so a failed load does not
  // leave it switched on.
  Allapot.OsszesitesSzunetel = true;
  const bool rendben = SzamlaAdatokBetoltese(Allapot);
  Allapot.OsszesitesSzunetel = false;
  ElozmenyUtolsoTetelID = Allapot.ElozmenyUtolsoTetelID;
  if (!rendben)
    return false;
  // The pad offer of the loading: a pad fixed by the loaded invoice stays.
  Allapot.Betoltes = true;
  // The guard clears the flag on every way out of the function, so pad offers made later by
  // szamozas do not count as part of the loading.
  const auto vege = qScopeGuard([this] { Allapot.Betoltes = false; });
  BizonylatTombFelajanlasMeghivasa(Allapot);
  return true;
}

void TSzamlaKiallitForm::BetoltesUtan() {
  setWindowTitle(Allapot.Felirat.isEmpty() ? QStringLiteral("Számla kiállítása") : Allapot.Felirat);
  AblakFejFelirat->setText(windowTitle());
  modSzerintiVezerlok();
  // No warning of outstanding debt for a storno or a correction. The source id is passed only for
  // a DIJBEKERO; with any other source the call gets 0, since ForrasID then belongs to another
  // kind of document.
  if (Allapot.KiallitasMod != KiallitasStorno && Allapot.KiallitasMod != KiallitasHelyesbites)
    VevoKintlevosegFigyelmeztetes(FejErtek(QStringLiteral("UGYFELID")).toInt(),
                                  Allapot.ForrasTipus == QLatin1String("DIJBEKERO") ? Allapot.ForrasID : 0);
  const QString forras = Allapot.ForrasTipus;
  if ((forras == QLatin1String("ARAJANLAT") || forras == QLatin1String("DIJBEKERO") ||
       forras == QLatin1String("TELJIGAZOLAS")) &&
      RaktarvalasztasKell(SzamlaTetelMunkaTabla))
    RaktarValasztoTimer->start();
  // A failed check only starts the closing and returns, so the starting focus is not set on a
  // window about to go.
  if (!OnlineKovSorszamEllenorzesMehet()) {
    AzonnaliBezaras->start();
    return;
  }
  kezdoFokusz();
}

// SzamlaModVezerlok decides from the state and this method only applies the answer. The two
// ordering actions and the discount are disabled besides hiding the menu command, so they cannot
// be triggered by another route either.
void TSzamlaKiallitForm::modSzerintiVezerlok() {
  const TSzamlaModVezerlok v = SzamlaModVezerlok(Allapot);
  for (QAction* a : {ActUjTetel, ActModositas, ActMasolas, ActTorles, ExcelbeMentAct, ActPartnerTalloz, ActUjPartner,
                     ActPartnerAdatlap})
    ParancsLathato(a, v.TetelEsPartnerGombok);
  for (QWidget* w : std::initializer_list<QWidget*>{DBUgyfelnev, DBUgyfeladatok, DBFizmodkod, DBTeljesites, DBEsedekesseg})
    w->setEnabled(v.UgyfelFizmodDatumok);
  ParancsLathato(EgyebAct, v.Egyeb);
  for (QAction* a : {SorrendFelAct, SorrendLeAct, KedvezmenyAct})
    a->setEnabled(v.Egyeb);
  for (QWidget* w : std::initializer_list<QWidget*>{DBDevizanem, NyelvCombo1, NyelvCombo2})
    w->setEnabled(v.DevizaNyelvek);
}

void TSzamlaKiallitForm::kezdoFokusz() {
  // The new line button is looked up by its object name and may come back null, hence the test in
  // the loop. After a renaming the focus would just stay where it was, without an error.
  const std::pair<TSzamlaKezdoFokusz, QWidget*> vezerlok[] = {
      {TSzamlaKezdoFokusz::Arfolyam, EditArfolyam},
      {TSzamlaKezdoFokusz::UgyfelNev, DBUgyfelnev},
      {TSzamlaKezdoFokusz::Mentes, MentesBtn},
      {TSzamlaKezdoFokusz::Fizmod, DBFizmodkod},
      {TSzamlaKezdoFokusz::TetelRacs, wwDBGrid1},
      {TSzamlaKezdoFokusz::UjTetel, findChild<QPushButton*>(QStringLiteral("UjTetelBtn"))}};
  const TSzamlaKezdoFokusz fokusz = SzamlaKezdoFokusz(Allapot);
  for (const auto& [hely, vezerlo] : vezerlok)
    if (hely == fokusz && vezerlo)
      vezerlo->setFocus();
}

// ---- saving ----

void TSzamlaKiallitForm::mentesKapcsolatok() {
  ParancsBekotes(ActMentes, [this] {
    mentesMuvelet([this](TSzamlaFokusz& f) { return SzamlaMentes(Allapot, MentesBtn->text() == QStringLiteral("&Tovább"), f); },
                  true);
  });
  ParancsBekotes(ActFelretesz,
                 [this] { mentesMuvelet([this](TSzamlaFokusz& f) { return SzamlaFelretesz(Allapot, f); }, true); });
  // Passes false for closing: a successful preview leaves the window open, while saving and
  // parking end it.
  ParancsBekotes(ActElonezet,
                 [this] { mentesMuvelet([this](TSzamlaFokusz& f) { return SzamlaElonezet(Allapot, f); }, false); });
}

// The operation fills fokusz and the refusal callback reads it, both through references to this
// local, so MentesMuvelet has to run them before it returns and must not keep them.
void TSzamlaKiallitForm::mentesMuvelet(const std::function<bool(TSzamlaFokusz&)>& muvelet, bool bezaras) {
  TSzamlaFokusz fokusz;
  MentesMuvelet([&] { return muvelet(fokusz); }, bezaras, [&] { FokuszBeallitas(fokusz); });
}

void TSzamlaKiallitForm::FokuszBeallitas(const TSzamlaFokusz& fokusz) {
  const std::pair<TSzamlaMezo, QWidget*> mezok[] = {
      {TSzamlaMezo::KiallitoNev, DBKiallitonev},   {TSzamlaMezo::KiallitoAdatok, DBKiallitoadatok},
      {TSzamlaMezo::UgyfelNev, DBUgyfelnev},       {TSzamlaMezo::UgyfelAdatok, DBUgyfeladatok},
      {TSzamlaMezo::Kelt, DBKelt},                 {TSzamlaMezo::Teljesites, DBTeljesites},
      {TSzamlaMezo::Esedekesseg, DBEsedekesseg},   {TSzamlaMezo::Arfolyam, EditArfolyam},
      {TSzamlaMezo::Fizmod, DBFizmodkod},          {TSzamlaMezo::SzamlazasiMod, ComboSzamlazasiMod},
      {TSzamlaMezo::FelsoMegjegyzes, DBFelsoMemo}, {TSzamlaMezo::Tetelek, wwDBGrid1}};
  // The refused line is made current before the grid gets the focus; with TetelID 0 the current
  // line stays. Mezo Nincs has no pair in the table, so nothing is focused then.
  if (fokusz.Mezo == TSzamlaMezo::Tetelek && fokusz.TetelID > 0)
    SorraAllas(fokusz.TetelID);
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == fokusz.Mezo)
      vezerlo->setFocus();
}

// ---- numbering ----

void TSzamlaKiallitForm::szamozas() {
  BizonylatTombFelajanlasMeghivasa(Allapot);
  szamlaszamMegjelenites();
}

void TSzamlaKiallitForm::tombValasztas(int bizonylattombId) {
  // A save runs with the window disabled, and a pad chosen during it is ignored, as is a menu
  // entry without a positive id.
  if (!isEnabled() || bizonylattombId <= 0)
    return;
  Allapot.BizonylattombID = bizonylattombId;
  // A choice by hand lifts the fixing to the loaded pad. This comes before the renumbering, which
  // gets the same state, and from then on the menu ticks the chosen pad instead of the loaded
  // prefix's.
  Allapot.TombRogzitett = false;
  SzamlaszamBeallitas(Allapot, false);
  szamlaszamMegjelenites();
}

// ---- lines ----

void TSzamlaKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  // A new line is checked as id 0, an existing one by its own id; a refusal ends here, before the
  // editor is prepared.
  if (!keszletFigyelmeztetes(uj ? 0 : AktualisTetelID()))
    return;
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.BizonylatID = 0;
  h.Arfolyam = Arfolyam();
  h.Keszletkezeles = FejErtek(QStringLiteral("KESZLETKEZELES")).toString() == QLatin1String("T");
  h.TermekdijTablaNev = Allapot.TermekdijTempTabla;
  // The id comes from the editor's own Hivas, the flag for continuous entry from h. When the
  // editing returns false, the follow-up is skipped.
  if (SzamlaTetelSzerkesztes(m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto.Hivas.TetelID);
}

// ---- closing and the opener ----

int SzamlaKiallitas(int forrasId, const QString& forrasTipus, const QString& forrasIdLista, quint8 kiallitasMod,
                    const QHash<int, QString>& forrasJelolve) {
  // Looks for open windows by name before the two forms bearing these names are created below.
  if (AblakHatterbenNyitva({QStringLiteral("SzamlaKiallitForm"), QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  // Declared before the window on purpose of lifetime: locals are destroyed in reverse order, so
  // the window holding a reference to the editor goes first.
  TBizonylatKiallitTetelForm szerkeszto;
  TSzamlaKiallitForm ablak(szerkeszto);
  ablak.Allapot.ForrasID = forrasId;
  ablak.Allapot.ForrasTipus = forrasTipus;
  ablak.Allapot.ForrasIDLista = forrasIdLista;
  ablak.Allapot.KiallitasMod = kiallitasMod;
  ablak.Allapot.ForrasJelolve = forrasJelolve;
  // The opener's fields must be in place by now, because the loading that runs while the window is
  // shown reads them.
  const int eredmeny = ModalMutat(&ablak);
  // MentettID counts only when the window closed with OK; any other ending gives 0.
  return eredmeny == QDialog::Accepted ? ablak.Allapot.MentettID : 0;
}

void SzamlaKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  beallitas(QStringLiteral("jszmlakilltsa1"), [] { SzamlaKiallitas(0, QString(), QString(), KiallitasUj); });
}
