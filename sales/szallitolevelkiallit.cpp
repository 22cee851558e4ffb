/*
 * Runs the window in which a delivery note is issued, previewed and saved. Two things are shared
 * by nearly every method: the Szallitolevel record and the header row of the work table. A user's
 * edit goes into the header row with FejIras, a helper recalculates what depends on it, and
 * FejMegjelenites then reads the row back into the fields. The pad choice has to be in
 * Szallitolevel before the number is set, so methods that change the pad call
 * SzallitolevelBizonylatszamBeallitas afterwards. SzallitolevelKiallitas wraps this in one modal
 * call, and the installer at the end connects that call to the menu and the registers.
 */
#include "sales/szallitolevelkiallit.h"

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
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/kiallitas.h"
#include "common/kiallitasmezok.h"
#include "common/kintlevoseg.h"
#include "common/kozos.h"
#include "common/sorimport.h"
#include "documents/arfolyammegad.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

// One name serves as the frame's window name, the key of the line import, the test for an already
// open window and the key in NyilvMegnyitok. These uses have to stay the same text.
const QString kAblakNev = QStringLiteral("SzallitolevelKiallitForm");

// Fills the settings handed to the base class. It is not a pure getter: it also registers the line
// import under the window's name, and this happens again each time a window is constructed.
TKiallitasBeallitas szallitolevelBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Szállítólevél kiállítása");
  b.FejTabla = SzallitolevelFejMunkaTabla;
  b.TetelTabla = SzallitolevelTetelMunkaTabla;
  b.CimbontasTabla = SzallitolevelCimbontasMunkaTabla;
  b.FejTipus = QStringLiteral("Z");
  b.SablonTipus = QStringLiteral("Z");
  b.CsoportTipus = QStringLiteral("Z");
  b.GridKulcs = QStringLiteral("Szallitolevel_kiallitas_tetelek");
  b.SugoLap = QStringLiteral("szallitolevelkiallitas.htm");
  b.MinSzelesseg = 1024;  // a 1024-pixel screen holds it
  b.MinMagassag = 600;
  b.KiallitoFelirat = QStringLiteral("Szállítólevél kiállító adatai");
  b.PartnerFelirat = QStringLiteral("Partner");
  b.UjPartnerFelirat = QStringLiteral("Új partner felvitele [F2]");
  b.FelsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a szállítólevélhez &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a szállítólevélhez &alul (formázás dupla kattintással!)");
  b.VtszBeallitas = QStringLiteral("VTSZ nyomtatása a szállítólevélen");
  b.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása a szállítólevélen");
  b.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása a szállítólevélen");
  b.ModositasMegseKerdesNelkul = true;
  b.Mentes = SzallitolevelMentesLeiras();
  b.XLSCim = QStringLiteral("Szállítólevél");
  // The list is one string made of two adjacent literals, so the comma closing the first half is
  // needed; without it EGYSEGARNETTO and EGYSEGARBRUTTO would run together into one name.
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,EGYSEGARNETTO,"
                                 "EGYSEGARBRUTTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("BIZONYLATSZAM");
  SorImportBeallitas(kAblakNev, EladasiSorImport(QStringLiteral("Szállítólevél"), QStringLiteral("Z"),
                                                 QStringLiteral("Z"), QStringLiteral("Z")));
  return b;
}

}  // namespace

// The base is constructed first, so the frame's widgets exist when fejMezok uses them.
// fejKapcsolatok must follow fejMezok because it connects the widgets created there; the member
// pointers have no value before that.
TSzallitolevelKiallitForm::TSzallitolevelKiallitForm(QWidget* parent)
    : TKiallitasKeret(szallitolevelBeallitas(), parent),
      m_tetelSzerkeszto(std::make_unique<TBizonylatKiallitTetelForm>()) {
  fejMezok();
  fejKapcsolatok();
  BizonylatFejForrasBeallitas(SzallitolevelTetelMunkaTabla, MunkaFejForras(SzallitolevelFejMunkaTabla));
}

TSzallitolevelKiallitForm::~TSzallitolevelKiallitForm() {
  // The header source is registered under the line table, not under the window, so it is withdrawn
  // here and lasts exactly as long as the window does.
  BizonylatFejForrasBeallitas(SzallitolevelTetelMunkaTabla, nullptr);
}

void TSzallitolevelKiallitForm::fejMezok() {
  DBBizonylatszam = KiallitasSzamFelirat(this, QStringLiteral("DBBizonylatszam"));
  TombKivalLabel = BizonylattombFelirat;
  // The target of the link is a dummy. The markup is there so that the label emits linkActivated,
  // whose handler opens TombMenu just below the label.
  TombKivalLabel->setText(QStringLiteral("<a href=\"#\">Bizonylattömb kiválasztása</a>"));
  TombMenu = new QMenu(this);
  TombMenu->setObjectName(QStringLiteral("TombMenu"));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBMegrendelesszama = KiallitasHivatkozasMezo(this, QStringLiteral("DBMegrendelesszama"));
  DokumentumMezok->addRow(QStringLiteral("Bizonylatszám:"), DBBizonylatszam);
  DokumentumMezok->addRow(QStringLiteral("Bizonylat kelte:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Megrendelés száma:"), DBMegrendelesszama);
  KilepoMezok = {DBKelt, EditArfolyam};
  UgyfelClearBtn = PartnerTorlesGomb(PartnerPanel, DBUgyfelnev);
  ParancsLathato(ActFelretesz, false);
  MegjegyzesFeliratokTordelese(this, DBFelsoMemo, DBAlsoMemo);
}

void TSzallitolevelKiallitForm::fejKapcsolatok() {
  // textEdited fires for typing but not for setText, so filling the field in FejMegjelenites does
  // not write the value back to the header.
  connect(DBMegrendelesszama, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("MEGRENDELESSZAMA"), szoveg); });
  // Unlike textEdited, dateChanged also fires when the program sets the date. Betoltes keeps
  // loading from writing to the header, and FejMegjelenites blocks the signal for the same reason.
  connect(DBKelt, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
    if (!Betoltes)
      FejIras(QStringLiteral("KELT"), datum.startOfDay());
  });
  // While the date is being changed only KELT is written; the rate and the number follow once the
  // field is left, so half-typed dates do not trigger them.
  DatumKilepesre(DBKelt, this, [this] {
    if (isEnabled())
      DBKeltExit();
  });
  connect(UgyfelClearBtn, &QToolButton::clicked, this, [this] {
    if (isEnabled() && SzallitolevelUgyfelTorles())
      FejMegjelenites();
  });
  connect(TombKivalLabel, &QLabel::linkActivated, this,
          [this] { TombMenu->popup(TombKivalLabel->mapToGlobal(QPoint(0, TombKivalLabel->height()))); });
  connect(TombMenu, &QMenu::aboutToShow, this, [this] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id from bizonylattomb where tipus = 'Z' and (? or id = ?) and (not ? or "
                          "upper(coalesce(elotag, '')) = upper(?)) order by elotag nulls first, id limit 1"),
           {!Szallitolevel.ElotagMegtartas, Szallitolevel.BizonylattombID, Szallitolevel.ElotagMegtartas,
            Szallitolevel.EredetiElotag});
    const int hasznalt = q.Eof() ? 0 : q.AsInteger(QStringLiteral("id"));
    // The check mark is worked out afresh at each opening. Entries whose data is not a positive id
    // stay uncheckable, and when no pad was found hasznalt is 0, which matches none of the others.
    for (QAction* a : TombMenu->actions())
      if (a->data().toInt() > 0) {
        a->setCheckable(true);
        a->setChecked(a->data().toInt() == hasznalt);
      }
  });
  // Saving and previewing share mentesMuvelet and differ in the operation and in the last
  // argument: true for saving, false for the preview.
  ParancsBekotes(ActMentes, [this] {
    mentesMuvelet([this](TSzallitolevelFokusz& f) { return SzallitolevelMentes(Szallitolevel, f); }, true);
  });
  ParancsBekotes(ActElonezet, [this] {
    mentesMuvelet([this](TSzallitolevelFokusz& f) { return SzallitolevelElonezet(Szallitolevel, f); }, false);
  });
}

// The pads of kind "Z": the menu, the default one in use, the link shown
// with more than one.
void TSzallitolevelKiallitForm::tombMenu() {
  Lekerdezes tombok(MainConnection);
  // The callback runs later, when an entry is picked, so it checks again that the window is
  // enabled. Picking a pad also drops ElotagMegtartas before the number is set, and the header is
  // shown last so that the new number appears.
  BizonylattombMenuFeltoltes(*TombMenu, tombok, QStringLiteral("Z"), [this](int id) {
    if (!isEnabled() || id <= 0)
      return;
    Szallitolevel.BizonylattombID = id;
    Szallitolevel.ElotagMegtartas = false;
    SzallitolevelBizonylatszamBeallitas(Szallitolevel);
    FejMegjelenites();
  });
  // The default is the row on which the menu filling left the query, so this has to follow that
  // call. With no pad at all the id becomes 0 and the link stays hidden.
  Szallitolevel.BizonylattombID = tombok.Eof() ? 0 : tombok.AsInteger(QStringLiteral("ID"));
  Szallitolevel.TombValaszthato = tombok.RecordCount() > 1;
  TombKivalLabel->setVisible(Szallitolevel.TombValaszthato);
}

// ---- showing ----

void TSzallitolevelKiallitForm::BetoltesElott() {
  // The date can be edited unless the setting holds something other than "1"; a missing setting
  // counts as "1". ugyfelAtvetel looks at this state when it chooses where to put the focus.
  DBKelt->setEnabled(BeallitasOlvas(QStringLiteral("Szállítólevél kelte állítható"), QStringLiteral("1")) ==
                     QLatin1String("1"));
  KezdoTermekID = Szallitolevel.KezdoTermekID;
  tombMenu();
}

bool TSzallitolevelKiallitForm::BizonylatAdatokBetoltese() {
  if (!SzallitolevelBetoltese(Szallitolevel))
    return false;
  // Only a new note is offered a rate. A modified one keeps the rate it was loaded with, while the
  // number is set in both cases.
  if (!Szallitolevel.Modositas())
    FejIras(QStringLiteral("ARFOLYAM"), SzallitolevelArfolyamFelajanlas());
  SzallitolevelBizonylatszamBeallitas(Szallitolevel);
  return true;
}

void TSzallitolevelKiallitForm::BetoltesUtan() {
  setWindowTitle(Szallitolevel.Felirat);
  AblakFejFelirat->setText(Szallitolevel.Felirat);
  if (Szallitolevel.AlapSablonID > 0) {
    const QSignalBlocker tilt(SablonValasztasCombo);
    // findData gives -1 for a template that is not in the list, and qMax turns that into 0, the
    // first entry. The blocker keeps this preselection from being taken for a choice by the user.
    SablonValasztasCombo->setCurrentIndex(qMax(0, SablonValasztasCombo->findData(Szallitolevel.AlapSablonID)));
  }
  const QString& forras = Szallitolevel.ForrasTipus;
  VevoKintlevosegFigyelmeztetes(FejErtek(QStringLiteral("UGYFELID")).toInt(),
                                forras == SzallitolevelForrasDijbekero ? Szallitolevel.ForrasID : 0);
  // The warehouse question is for notes made from a quote or a payment request, and is left out
  // when the window was started for one product. It goes through a timer, so it comes after this
  // method has returned.
  if (KezdoTermekID == 0 && (forras == SzallitolevelForrasArajanlat || forras == SzallitolevelForrasDijbekero) &&
      RaktarvalasztasKell(SzallitolevelTetelMunkaTabla))
    RaktarValasztoTimer->start();
  // The focus goes to the first thing still to be filled in. A note made from a quote with a rate
  // of 1 and no order number starts in the order number; with the order number present it starts
  // in the grid.
  if (Arfolyam() <= 0)
    EditArfolyam->setFocus();
  else if (forras.isEmpty())
    DBUgyfelnev->setFocus();
  else if (DBMegrendelesszama->text().trimmed().isEmpty())
    DBMegrendelesszama->setFocus();
  else
    wwDBGrid1->setFocus();
}

// Everything shown here comes from the header row, so a value must be written there before this is
// called or the old one reappears. m_devizanem keeps the currency last shown, which
// DevizanemValtozas and UjArfolyam rely on. The rate field is enabled only for currencies other
// than the forint.
void TSzallitolevelKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  m_devizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  const TSzamlaTizedesek t = SzamlaTizedesek(m_devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, m_devizanem);
  ArfolyamEngedelyezes(!DevizanemForint(m_devizanem));
  setArfolyam(FejErtek(QStringLiteral("ARFOLYAM")).toDouble());
  DBBizonylatszam->setText(FejErtek(QStringLiteral("BIZONYLATSZAM")).toString());
  {
    const QSignalBlocker tilt(DBKelt);
    DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  }
  DBMegrendelesszama->setText(FejErtek(QStringLiteral("MEGRENDELESSZAMA")).toString());
}

// An invalid date is replaced first, because the year test below reads KELT back from the header.
// The number is set again only when the year differs: with EV 2023, moving the date to 2 January
// 2024 renumbers the note, while moving it from March to May 2023 does not.
void TSzallitolevelKiallitForm::DBKeltExit() {
  if (!DBKelt->date().isValid())
    FejIras(QStringLiteral("KELT"), QDate::currentDate().startOfDay());
  FejIras(QStringLiteral("ARFOLYAM"), SzallitolevelArfolyamFelajanlas());
  if (FejErtek(QStringLiteral("EV")).toInt() != FejErtek(QStringLiteral("KELT")).toDate().year())
    SzallitolevelBizonylatszamBeallitas(Szallitolevel);
  FejMegjelenites();
}

void TSzallitolevelKiallitForm::FormClose() { SzallitolevelMunkaTablakTorlese(); }

// ---- currency, rate, languages ----

// The frame wrote the chosen code: the previous one goes back until the
// change is done, which a cancelled conversion does not.
void TSzallitolevelKiallitForm::DevizanemValtozas() {
  // The new code is read from the combo box first, since FejMegjelenites resets the display. If
  // HUF was shown and EUR is picked, the header goes back to HUF and the conversion receives EUR
  // as its target; if it is cancelled, the header still says HUF and the display returns to it.
  const QString uj = DBDevizanem->currentText();
  FejIras(QStringLiteral("DEVIZANEM"), m_devizanem);
  SzallitolevelDevizanemValtozas(Szallitolevel, uj);
  FejMegjelenites();
  TeteladatokFrissitese();
  CalcOsszesen();
}

// The typed rate is stored in the header whether or not UjArfolyam then opens to record it for the
// date.
void TSzallitolevelKiallitForm::ArfolyamKilepes() {
  FejIras(QStringLiteral("ARFOLYAM"), Arfolyam());
  if (ArfolyamRogzitesKell(FejErtek(QStringLiteral("KELT")).toDate()))
    UjArfolyam();
}

void TSzallitolevelKiallitForm::UjArfolyam() {
  double ertek = Arfolyam();
  // The header and the field change together, and only when recording succeeds; otherwise both
  // keep the rate they had.
  if (UjArfolyamRogzitese(FejErtek(QStringLiteral("KELT")).toDate(), m_devizanem, ertek)) {
    FejIras(QStringLiteral("ARFOLYAM"), ertek);
    setArfolyam(ertek);
  }
}

void TSzallitolevelKiallitForm::NyelvValtozas() {
  SzallitolevelNyelvValtozas(Szallitolevel, UgyfelCimkekForditasa());
  FejMegjelenites();
}

// Typing in the upper comment forgets the origin note: a language change
// no longer rewrites it.
void TSzallitolevelKiallitForm::FelsoMegjegyzesGepeles() {
  Szallitolevel.ForrasSzamok.clear();
  Szallitolevel.ForrasMegjegyzes.clear();
}

// ---- lines ----

bool TSzallitolevelKiallitForm::KeszletkezelesFigyelmeztetes() {
  return SzallitolevelKeszletkezelesFigyelmeztetes(Szallitolevel);
}

// The frame fills the general part of the call, and the fields that depend on the note are added
// here. The same line editor is reused for the whole life of the window, and the id of the edited
// line is read from its Hivas, not from h.
void TSzallitolevelKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.BizonylatID = Szallitolevel.BizonylatID;
  h.Arfolyam = Arfolyam();
  h.Keszletkezeles = FejErtek(QStringLiteral("KESZLETKEZELES")).toString() == QLatin1String("T");
  h.KezdoTermekID = KezdoTermekID;
  if (SzamlaTetelSzerkesztes(*m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto->Hivas.TetelID);
}

bool TSzallitolevelKiallitForm::RaktarValasztas() { return RaktarvalasztasMunkaTablara(SzallitolevelTetelMunkaTabla); }

// ---- partner and issuer ----

bool TSzallitolevelKiallitForm::ugyfelAtvetel(int ugyfelId) {
  if (!SzallitolevelUgyfelAdatokBeallitasa(Szallitolevel, ugyfelId))
    return false;
  FejMegjelenites();
  // The window is enabled before the focus is set, because a disabled widget cannot take it. The
  // cast gives both branches of the choice a common type; QDateEdit and QLineEdit pointers do not
  // convert to each other.
  setEnabled(true);
  (DBKelt->isEnabled() ? static_cast<QWidget*>(DBKelt) : DBMegrendelesszama)->setFocus();
  return true;
}

// A picked partner: the offer of its newest document's languages and
// currency (a note made from no other), then the warning about its debts.
void TSzallitolevelKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  if (!PartnerValasztas(v) || !ugyfelAtvetel(v.ID))
    return;
  const TSzallitolevel& b = Szallitolevel;
  UgyfelValasztasUtan(v.ID, b.ForrasID == 0 ? IntelligensFelajanlasTablak(QStringLiteral("szallitolevel")) : QString(),
                      b.ForrasTipus == SzallitolevelForrasDijbekero ? b.ForrasID : 0);
}

void TSzallitolevelKiallitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId); }

void TSzallitolevelKiallitForm::UgyfelcimSzerkesztes() {
  if (!UgyfelcimAblak())
    return;
  // The partner stays the same, but its data are taken over again so that the header follows what
  // was changed in the address window.
  SzallitolevelUgyfelAdatokBeallitasa(Szallitolevel, FejErtek(QStringLiteral("UGYFELID")).toInt());
  FejMegjelenites();
  focusNextChild();
}

void TSzallitolevelKiallitForm::SzallitoiprofilValasztas(int profilId) {
  SzallitolevelSzallitoiprofil(profilId);
  Szallitolevel.KiallitoProfil = profilId;
  // A pad is looked up only for a real profile, and the current pad stays when none is offered. If
  // profile 3 brings pad 12, that pad replaces the earlier choice; with profile 0 the pad is
  // untouched. The number is set again either way.
  const int tomb = profilId > 0 ? BizonylattombFelajanlas(QStringLiteral("Z"), QStringLiteral("P"), profilId) : 0;
  if (tomb > 0) {
    Szallitolevel.BizonylattombID = tomb;
    Szallitolevel.ElotagMegtartas = false;
  }
  SzallitolevelBizonylatszamBeallitas(Szallitolevel);
  FejMegjelenites();
}

// ---- saving ----

void TSzallitolevelKiallitForm::fokusz(const TSzallitolevelFokusz& f) {
  const std::pair<TSzallitolevelMezo, QWidget*> mezok[] = {
      {TSzallitolevelMezo::KiallitoNev, DBKiallitonev},   {TSzallitolevelMezo::Arfolyam, EditArfolyam},
      {TSzallitolevelMezo::UgyfelNev, DBUgyfelnev},       {TSzallitolevelMezo::UgyfelAdatok, DBUgyfeladatok},
      {TSzallitolevelMezo::Kelt, DBKelt},                 {TSzallitolevelMezo::FelsoMegjegyzes, DBFelsoMemo},
      {TSzallitolevelMezo::Tetelek, wwDBGrid1}};
  // The line is selected before the grid receives the focus. A field that is not in the table
  // above leaves the focus where it is.
  if (f.Mezo == TSzallitolevelMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

void TSzallitolevelKiallitForm::mentesMuvelet(const std::function<bool(TSzallitolevelFokusz&)>& muvelet, bool bezaras) {
  // Moving the focus to the button makes the field being edited lose it, so what is done on
  // leaving a field happens before the operation reads the header.
  MentesBtn->setFocus();
  TSzallitolevelFokusz f;
  // Both lambdas share the local f by reference: the operation fills in which field stopped it,
  // and the last one moves the focus there. They must therefore not outlive this call.
  MentesMuvelet([&] { return muvelet(f); }, bezaras, [&] { fokusz(f); });
}

// ---- openers ----

int SzallitolevelKiallitas(const TSzallitolevel& nyito) {
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  TSzallitolevelKiallitForm ablak;
  TSzallitolevel& b = ablak.Szallitolevel;
  // The opener's fields are copied one by one, so a new one has no effect until it gets a line
  // here. The result is read from the window's own record, and nyito stays unchanged.
  b.BizonylatID = nyito.BizonylatID;
  b.ForrasID = nyito.ForrasID;
  b.ForrasTipus = nyito.ForrasTipus;
  b.ForrasIDLista = nyito.ForrasIDLista;
  b.KiallitasMod = nyito.KiallitasMod;
  b.KezdoTermekID = nyito.KezdoTermekID;
  return ModalMutat(&ablak) == QDialog::Accepted ? b.MentettID : 0;
}

void SzallitolevelKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // The two register hooks report true only when a note was stored: starting from invoice 57 sets
  // ForrasID to 57 and gives false if the window is cancelled. The menu command ignores the
  // result.
  SzamlanyilvHivasok().SzallitolevelSzamlabol = [](int szamlaId) {
    TSzallitolevel b;
    b.ForrasTipus = SzallitolevelForrasSzamla;
    b.ForrasID = szamlaId;
    return SzallitolevelKiallitas(b) > 0;
  };
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    TSzallitolevel b;
    b.KezdoTermekID = m.TermekID;
    return SzallitolevelKiallitas(b) > 0;
  };
  beallitas(QStringLiteral("jszlltlevlkilltsa1"), [] { SzallitolevelKiallitas(TSzallitolevel()); });
}
