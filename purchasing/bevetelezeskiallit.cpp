/*
 * Fits the shared issuing-window frame to goods receipts: a settings object gives it texts and
 * table names, and overrides add the receipt's own steps around loading, showing and closing. The
 * header being edited lives in a working table: controls write to it through FejIras and
 * FejMegjelenites reads it back, so code that changes the header there must call FejMegjelenites
 * afterwards. Save and preview share one wrapper that also places the focus after a refusal. The
 * openers fill Bevetelezes before the window is shown, because loading starts from those fields.
 */
#include "purchasing/bevetelezeskiallit.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/kiallitas.h"
#include "common/kiallitasmezok.h"
#include "common/sorimport.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

const QString kAblakNev = QStringLiteral("BevetelezesKiallitForm");

// Called while the constructor is still initialising its base class, so it is a free function that
// needs nothing from the window.
TKiallitasBeallitas bevetelezesBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Bevételezés kiállítása");
  b.FejTabla = BevetelezesFejMunkaTabla;
  b.TetelTabla = BevetelezesTetelMunkaTabla;
  b.CimbontasTabla = BevetelezesCimbontasMunkaTabla;
  b.FejTipus = QStringLiteral("+");
  b.SablonTipus = QStringLiteral("+");
  b.CsoportTipus = QStringLiteral("+");
  b.GridKulcs = QStringLiteral("Bevetbizonylat_tetelek");
  b.SugoLap = QStringLiteral("bevetelezeskiallitas.htm");
  b.MinMagassag = 600;  // a 1024 x 600 screen holds it
  b.KiallitoFelirat = QStringLiteral("Kiállító adatai");
  b.PartnerFelirat = QStringLiteral("Partner adatai");
  b.KeszletBizonylat = true;
  b.UjPartnerFelirat = QStringLiteral("Új partner felvitele [F2]");
  b.FelsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a bevételezési bizonylaton &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés a bevételezési bizonylaton &alul (formázás dupla kattintással!)");
  b.VtszBeallitas = QStringLiteral("VTSZ nyomtatása bevételezésnél");
  b.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása bevételezésnél");
  b.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása bevételezésnél");
  b.Mentes = BevetelezesMentesLeiras();
  b.XLSCim = QStringLiteral("Bevételezés");
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,EGYSEGARNETTO,"
                                 "EGYSEGARBRUTTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  TSorImportBeallitas import;
  import.BizonylatNev = QStringLiteral("Bevételezés");
  import.AdatgyujtoTipus = QStringLiteral("+");
  import.FejTipus = QStringLiteral("+");
  import.Arfolyam = TSorImportBeallitas::ArfolyamForras::Egy;
  // Besides filling the returned settings, the function registers the line import settings under
  // the window's name; each new window repeats this with the same values.
  SorImportBeallitas(kAblakNev, import);
  return b;
}

// The default is "1", so the date is editable unless another value is stored. Only the exact text
// "1" allows editing.
bool keltAllithato() {
  return BeallitasOlvas(QStringLiteral("Bevételezés kelte állítható"), QStringLiteral("1")) == QLatin1String("1");
}

}  // namespace

// fejMezok must come before fejKapcsolatok, which connects the controls created there. The header
// source is registered for the line working table, not for this window object, so it serves one
// receipt window at a time.
TBevetelezesKiallitForm::TBevetelezesKiallitForm(QWidget* parent)
    : TKiallitasKeret(bevetelezesBeallitas(), parent), m_tetelSzerkeszto(std::make_unique<TBizonylatKiallitTetelForm>()) {
  fejMezok();
  fejKapcsolatok();
  BizonylatFejForrasBeallitas(BevetelezesTetelMunkaTabla, MunkaFejForras(BevetelezesFejMunkaTabla));
}

// Takes back the registration made in the constructor, so that the line table does not keep a
// header source after the window is gone.
TBevetelezesKiallitForm::~TBevetelezesKiallitForm() { BizonylatFejForrasBeallitas(BevetelezesTetelMunkaTabla, nullptr); }

void TBevetelezesKiallitForm::fejMezok() {
  SorszamFelirat = KiallitasSzamFelirat(this, QStringLiteral("SorszamFelirat"));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBHivatkozasiszam = KiallitasHivatkozasMezo(this, QStringLiteral("DBHivatkozasiszam"));
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  DokumentumMezok->addRow(QStringLiteral("Bizonylat kelte:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Hivatkozási szám:"), DBHivatkozasiszam);
  KilepoMezok = {DBKelt};
  UgyfelClearBtn = PartnerTorlesGomb(PartnerPanel, DBUgyfelnev);
}

void TBevetelezesKiallitForm::fejKapcsolatok() {
  // textEdited fires only for the user's typing, so the setText in FejMegjelenites does not write
  // the value back.
  connect(DBHivatkozasiszam, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("HIVATKOZASISZAM"), szoveg); });
  // Unlike textEdited, dateChanged also fires when code sets the date; the Betoltes test keeps
  // loading from writing to the header.
  connect(DBKelt, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
    if (!Betoltes)
      FejIras(QStringLiteral("KELT"), datum.startOfDay());
  });
  connect(UgyfelClearBtn, &QToolButton::clicked, this, [this] {
    if (isEnabled() && BevetelezesUgyfelTorles())
      FejMegjelenites();
  });
  // The last argument is the difference between the two commands: a successful save closes the
  // window, a preview leaves it open.
  ParancsBekotes(ActMentes, [this] {
    mentesMuvelet([this](TBevetelezesFokusz& f) { return BevetelezesMentes(Bevetelezes, f); }, true);
  });
  ParancsBekotes(ActElonezet, [this] {
    mentesMuvelet([this](TBevetelezesFokusz& f) { return BevetelezesElonezet(Bevetelezes, f); }, false);
  });
}

// ---- showing ----

void TBevetelezesKiallitForm::BetoltesElott() {
  DBKelt->setEnabled(keltAllithato());
  // The same limit as in mindenSzakaszban, which tests the date held in the working table again.
  DBKelt->setMaximumDate(QDate::currentDate());
  // A starting product counts only in SOLO mode; in other modes it is set to 0, even if the opener
  // passed one.
  KezdoTermekID = Bevetelezes.MeghivasMod == QLatin1String("SOLO") ? Bevetelezes.KezdoTermekID : 0;
}

bool TBevetelezesKiallitForm::BizonylatAdatokBetoltese() {
  // On failure the formats are left untouched and the caller learns of it from the false result.
  if (!BevetelezesBetoltese(Bevetelezes))
    return false;
  const QString devizanem = AlapDevizanem();
  const TSzamlaTizedesek t = SzamlaTizedesek(devizanem);
  // Prices and totals get the decimals of the home currency, whatever the source of the receipt
  // was.
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, devizanem);
  return true;
}

void TBevetelezesKiallitForm::BetoltesUtan() {
  setWindowTitle(Bevetelezes.Felirat);
  AblakFejFelirat->setText(Bevetelezes.Felirat);
  if (Bevetelezes.AlapSablonID > 0) {
    // Blocked signals keep this preselection from being handled as a choice by the user. findData
    // gives -1 for a template missing from the list, and qMax turns that into the first entry.
    const QSignalBlocker tilt(SablonValasztasCombo);
    SablonValasztasCombo->setCurrentIndex(qMax(0, SablonValasztasCombo->findData(Bevetelezes.AlapSablonID)));
  }
  // Only a receipt made from an incoming invoice, without a starting product, offers the warehouse
  // choice by itself. The timer lets it run from the event loop, after this method has returned.
  if (KezdoTermekID == 0 && Bevetelezes.ForrasTipus == BevetelezesForrasBejovoSzamla &&
      RaktarvalasztasKell(BevetelezesTetelMunkaTabla))
    RaktarValasztoTimer->start();
  // The focus goes to the first thing likely to need work: the partner when there is no source,
  // the save button when a typed source has filled the receipt, the lines when there is a source
  // id without a type.
  if (Bevetelezes.ForrasID == 0)
    DBUgyfelnev->setFocus();
  else if (!Bevetelezes.ForrasTipus.isEmpty())
    MentesBtn->setFocus();
  else
    wwDBGrid1->setFocus();
}

void TBevetelezesKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  SorszamFelirat->setText(FejErtek(QStringLiteral("ID")).toString());
  {
    // This method also runs after a partner or address change, not just during loading, so the
    // signal is blocked here instead of relying on Betoltes.
    const QSignalBlocker tilt(DBKelt);
    DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  }
  DBHivatkozasiszam->setText(FejErtek(QStringLiteral("HIVATKOZASISZAM")).toString());
}

// The working tables go with the window; the stored id stays readable because it is kept in
// Bevetelezes.
void TBevetelezesKiallitForm::FormClose() { BevetelezesMunkaTablakTorlese(); }

// ---- lines ----

void TBevetelezesKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  TSzamlaTetelHivas h = KeszletTetelHivas(*this, uj, masolandoId, Bevetelezes.BizonylatID);
  // The partner is read from the header at each call, so the line editor gets the one chosen at
  // that moment.
  h.UgyfelID = FejErtek(QStringLiteral("UGYFELID")).toInt();
  KeszletTetelSzerkesztes(*this, *m_tetelSzerkeszto, h);
}

bool TBevetelezesKiallitForm::RaktarValasztas() { return RaktarvalasztasMunkaTablara(BevetelezesTetelMunkaTabla); }

// ---- partner and issuer ----

void TBevetelezesKiallitForm::ugyfelAtvetel(int ugyfelId) {
  // When the partner's data cannot be taken over, the header, the display and the focus stay as
  // they were.
  if (!BevetelezesUgyfelAdatokBeallitasa(ugyfelId))
    return;
  FejMegjelenites();
  // A disabled widget does not accept focus, so the window is enabled before the focus is set.
  setEnabled(true);
  // The date can be locked by the setting read in BetoltesElott; the reference number is then the
  // next editable field.
  if (DBKelt->isEnabled())
    DBKelt->setFocus();
  else
    DBHivatkozasiszam->setFocus();
}

void TBevetelezesKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID);
}

void TBevetelezesKiallitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId); }

void TBevetelezesKiallitForm::UgyfelcimSzerkesztes() {
  if (!UgyfelcimAblak())
    return;
  // The address text in the header is rebuilt first, otherwise FejMegjelenites would show the old
  // one.
  BevetelezesUgyfelcimkijelzes();
  FejMegjelenites();
  focusNextChild();
}

void TBevetelezesKiallitForm::SzallitoiprofilValasztas(int profilId) {
  BevetelezesSzallitoiprofil(profilId);
  FejMegjelenites();
}

// ---- saving ----

void TBevetelezesKiallitForm::fokusz(const TBevetelezesFokusz& f) {
  // Pairs each field a check can name with its control; a field without a pair leaves the focus
  // where it is.
  const std::pair<TBevetelezesMezo, QWidget*> mezok[] = {
      {TBevetelezesMezo::KiallitoNev, DBKiallitonev},   {TBevetelezesMezo::UgyfelNev, DBUgyfelnev},
      {TBevetelezesMezo::UgyfelAdatok, DBUgyfeladatok}, {TBevetelezesMezo::Kelt, DBKelt},
      {TBevetelezesMezo::FelsoMegjegyzes, DBFelsoMemo}, {TBevetelezesMezo::Tetelek, wwDBGrid1}};
  // With a known line id the grid first moves to the faulty line; 0 means the refusal concerns the
  // lines as a whole.
  if (f.Mezo == TBevetelezesMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

void TBevetelezesKiallitForm::mentesMuvelet(const std::function<bool(TBevetelezesFokusz&)>& muvelet, bool bezaras) {
  // Takes the focus out of the field being edited, so that input committed on leaving a field
  // arrives before the save reads it.
  MentesBtn->setFocus();
  TBevetelezesFokusz f;
  // Both lambdas hold f by reference: the command fills it and the second one reads it. They must
  // not be kept beyond this call.
  MentesMuvelet([&] { return muvelet(f); }, bezaras, [&] { fokusz(f); });
}

// ---- openers ----

std::unique_ptr<TBevetelezesKiallitForm> BevetelezesKiallitAblak(const TBevetelezesAdatok& adatok) {
  auto ablak = std::make_unique<TBevetelezesKiallitForm>();
  TBevetelezes& b = ablak->Bevetelezes;
  b.BizonylatID = adatok.BizonylatID;
  b.ForrasID = adatok.ForrasID;
  b.ForrasTipus = adatok.ForrasTipus;
  b.ForrasArfolyam = adatok.Arfolyam;
  b.KiallitasMod = adatok.KiallitasMod;
  b.MeghivasMod = adatok.Mod;
  b.KezdoTermekID = adatok.KezdoTermekID;
  return ablak;
}

int BevetelezesKiallitas(const TBevetelezesAdatok& adatok) {
  // 0 therefore also means that the window did not open at all.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  const std::unique_ptr<TBevetelezesKiallitForm> ablak = BevetelezesKiallitAblak(adatok);
  // MentettID is read while the window object still exists, and only after an accepted close.
  return ModalMutat(ablak.get()) == QDialog::Accepted ? ablak->Bevetelezes.MentettID : 0;
}

void BevetelezesKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  FoablakAblakok().BevetelezesKiallitForm = [](const TBevetelezesAdatok& adatok) -> std::unique_ptr<QDialog> {
    return BevetelezesKiallitAblak(adatok);
  };
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    TBevetelezesAdatok adatok;
    // SOLO is needed for the product to take effect, since BetoltesElott drops the product id in
    // other modes.
    adatok.Mod = QStringLiteral("SOLO");
    adatok.KezdoTermekID = m.TermekID;
    return BevetelezesKiallitas(adatok) > 0;
  };
  // Default data names no source and no product, so the window starts with an empty receipt.
  beallitas(QStringLiteral("jbevtelezsrgztse1"), [] { BevetelezesKiallitas(TBevetelezesAdatok()); });
}
