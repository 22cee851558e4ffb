/*
 * Builds the window for entering a transfer between two warehouses on the shared issuing frame,
 * and supplies the functions that open it. The constructor passes the frame its settings, then
 * creates the header fields, hides the partner commands and connects the signals. Edits go
 * straight into the work header through FejIras, and FejMegjelenites reads them back into the
 * controls. Saving and preview both go through mentesMuvelet, which hands a refused field to
 * fokusz. The work tables have fixed names and are cleared on closing, so the opener lets only one
 * such window run at a time.
 */
#include "stockdocs/atadaskiallit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include "common/beallitasok.h"
#include "common/kiallitasmezok.h"
#include "common/sorimport.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetel.h"
#include "documents/szamlatetelfajtak.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

// One name serves as the key of the frame settings, the line import, the test for an open window
// and the register's opener, so a change here reaches all four together.
const QString kAblakNev = QStringLiteral("AtadasKiallitForm");

// Besides returning the settings this also registers the line import under the window's name, so
// it runs again for each window that is built. The type 'W' has to agree with the FEJTIPUS that
// elokeszites writes into the rows.
TKiallitasBeallitas atadasBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Raktárak közötti átadás");
  b.FejTabla = AtadasFejMunkaTabla;
  b.TetelTabla = AtadasTetelMunkaTabla;
  b.CimbontasTabla = AtadasCimbontasMunkaTabla;
  b.FejTipus = QStringLiteral("W");
  b.SablonTipus = QStringLiteral("W");
  b.CsoportTipus = QStringLiteral("W");
  b.GridKulcs = QStringLiteral("Atadas_tetelek");
  b.SugoLap = QStringLiteral("atadaskiallitas.htm");
  b.MinMagassag = 600;  // a 1024 x 600 screen holds it
  b.KiallitoFelirat = QStringLiteral("Kiállító adatai");
  b.PartnerFelirat = QStringLiteral("Érintett raktárak");
  b.UgyfelAdatokMezo = false;
  b.KeszletBizonylat = true;
  b.FelsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés az átadási bizonylaton &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat =
      QStringLiteral("Tetszőleges megjegyzés az átadási bizonylaton &alul (formázás dupla kattintással!)");
  b.VtszBeallitas = QStringLiteral("VTSZ nyomtatása átadásnál");
  b.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása átadásnál");
  b.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása átadásnál");
  b.Mentes = AtadasMentesLeiras();
  b.XLSCim = QStringLiteral("Átadás");
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,EGYSEGARNETTO,"
                                 "EGYSEGARBRUTTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  // The import takes its warehouse from the header's FORRASRAKTAR instead of offering a choice,
  // because the checks and totals count only rows of the source warehouse and elokeszites deletes
  // the rest.
  TSorImportBeallitas import;
  import.BizonylatNev = QStringLiteral("Átadás");
  import.AdatgyujtoTipus = QStringLiteral("W");
  import.FejTipus = QStringLiteral("W");
  import.RaktarValaszthato = false;
  import.RaktarMezo = QStringLiteral("FORRASRAKTAR");
  import.PartnerMezo.clear();
  import.Jogok = {QStringLiteral("ARMODOSITAS")};
  import.Arfolyam = TSorImportBeallitas::ArfolyamForras::Egy;
  SorImportBeallitas(kAblakNev, import);
  return b;
}

QComboBox* raktarCombo(QWidget* szulo, const QString& nev) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(nev);
  c->setMaxVisibleItems(12);
  c->setMinimumContentsLength(20);
  return c;
}

// An id that is not in the list gives index -1, which leaves the combo without a selection. That
// is how a source of 0 appears, since only the target list has an item for 0.
void comboRaktar(QComboBox* c, int id) {
  const QSignalBlocker tilt(c);
  c->setCurrentIndex(c->findData(id));
}

}  // namespace

// The order matters: the field pointers have no value until fejMezok creates the controls, and
// fejKapcsolatok connects to those controls.
TAtadasKiallitForm::TAtadasKiallitForm(QWidget* parent)
    : TKiallitasKeret(atadasBeallitas(), parent), m_tetelSzerkeszto(std::make_unique<TBizonylatKiallitTetelForm>()) {
  fejMezok();
  keretIgazitas();
  fejKapcsolatok();
}

// Defined here and not in the header, where the line editor is only forward declared: the
// unique_ptr needs the complete type to delete it.
TAtadasKiallitForm::~TAtadasKiallitForm() = default;

void TAtadasKiallitForm::fejMezok() {
  SorszamFelirat = KiallitasSzamFelirat(this, QStringLiteral("SorszamFelirat"));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBHivatkozasiszam = KiallitasHivatkozasMezo(this, QStringLiteral("DBHivatkozasiszam"));
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  DokumentumMezok->addRow(QStringLiteral("Bizonylat kelte:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Hivatkozás száma:"), DBHivatkozasiszam);
  KilepoMezok = {DBKelt};
  // The partner block holds the two warehouses.
  auto* raktarak = static_cast<QFormLayout*>(PartnerPanel->layout());
  // The partner name's row is only hidden, so DBUgyfelnev still exists for the frame. The cast
  // above relies on the frame giving PartnerPanel a QFormLayout.
  raktarak->setRowVisible(DBUgyfelnev, false);
  DBForrasRaktar = raktarCombo(PartnerPanel, QStringLiteral("DBForrasRaktar"));
  DBCelRaktar = raktarCombo(PartnerPanel, QStringLiteral("DBCelRaktar"));
  raktarak->addRow(QStringLiteral("Árukiadó raktár:"), DBForrasRaktar);
  raktarak->addRow(QStringLiteral("Bevételező raktár:"), DBCelRaktar);
}

// A transfer has no partner.
void TAtadasKiallitForm::keretIgazitas() {
  for (QAction* a : {ActPartnerTalloz, ActUjPartner, ActPartnerAdatlap})
    ParancsLathato(a, false);
}

void TAtadasKiallitForm::fejKapcsolatok() {
  // textEdited, like activated on the combos below, fires only on the user's own action, so
  // filling the controls from the header does not write the values back.
  connect(DBHivatkozasiszam, &QLineEdit::textEdited, this,
          [this](const QString& szoveg) { FejIras(QStringLiteral("HIVATKOZASISZAM"), szoveg); });
  // dateChanged also fires when code sets the date, hence the Betoltes test here and the signal
  // blocker in FejMegjelenites. An invalid date is stored as today, and the time of day is always
  // the start of the day.
  connect(DBKelt, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
    if (!Betoltes)
      FejIras(QStringLiteral("KELT"), (datum.isValid() ? datum : QDate::currentDate()).startOfDay());
  });
  connect(DBForrasRaktar, &QComboBox::activated, this,
          [this] { FejIras(QStringLiteral("FORRASRAKTAR"), DBForrasRaktar->currentData().toInt()); });
  connect(DBCelRaktar, &QComboBox::activated, this,
          [this] { FejIras(QStringLiteral("CELRAKTAR"), DBCelRaktar->currentData().toInt()); });
  // Saving passes true so that a stored transfer closes the window; the preview below passes
  // false, because it stores nothing and editing goes on.
  ParancsBekotes(ActMentes, [this] {
    mentesMuvelet([this](TAtadasFokusz& f) { return AtadasMentes(Atadas, f); }, true);
  });
  ParancsBekotes(ActElonezet, [this] {
    mentesMuvelet([this](TAtadasFokusz& f) { return AtadasElonezet(Atadas, f); }, false);
  });
}

// ---- showing ----

void TAtadasKiallitForm::raktarListak() {
  Lekerdezes q(MainConnection);
  for (QComboBox* c : {DBForrasRaktar, DBCelRaktar}) {
    const QSignalBlocker tilt(c);
    c->clear();
  }
  // Only the target gets an empty item. Its data is 0, which the checks refuse as not chosen, so a
  // new transfer does not silently take the first warehouse as its target.
  DBCelRaktar->addItem(QString(), 0);
  for (q.Open(AtadasRaktarListaSQL(Atadas)); !q.Eof(); q.Next())
    for (QComboBox* c : {DBForrasRaktar, DBCelRaktar}) {
      const QSignalBlocker tilt(c);
      c->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
    }
}

void TAtadasKiallitForm::BetoltesElott() {
  DBKelt->setEnabled(BeallitasOlvas(QStringLiteral("Átadás kelte állítható"), QStringLiteral("1")) ==
                     QLatin1String("1"));
  // The same limit as in the checks, set on the control so that a later day cannot be picked at
  // all.
  DBKelt->setMaximumDate(QDate::currentDate());
  KezdoTermekID = Atadas.KezdoTermekID;
}

bool TAtadasKiallitForm::BizonylatAdatokBetoltese() {
  if (!AtadasBetoltese(Atadas))
    return false;
  // The lists are filled only after the load has succeeded, since their query is built from
  // Atadas, and before the header is shown, since comboRaktar can select only ids already listed.
  raktarListak();
  const QString devizanem = AlapDevizanem();
  const TSzamlaTizedesek t = SzamlaTizedesek(devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, devizanem);
  return true;
}

void TAtadasKiallitForm::BetoltesUtan() {
  setWindowTitle(Atadas.Felirat);
  AblakFejFelirat->setText(Atadas.Felirat);
  if (Atadas.AlapSablonID > 0) {
    const QSignalBlocker tilt(SablonValasztasCombo);
    // A default template that is no longer in the list gives -1 from findData; qMax turns it into
    // 0, the first template.
    SablonValasztasCombo->setCurrentIndex(qMax(0, SablonValasztasCombo->findData(Atadas.AlapSablonID)));
  }
  RaktarComboTiltasVizsgalat();
  if (Atadas.ForrasID == 0)
    DBForrasRaktar->setFocus();
  else
    wwDBGrid1->setFocus();
}

void TAtadasKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  SorszamFelirat->setText(FejErtek(QStringLiteral("ID")).toString());
  {
    const QSignalBlocker tilt(DBKelt);
    DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  }
  DBHivatkozasiszam->setText(FejErtek(QStringLiteral("HIVATKOZASISZAM")).toString());
  comboRaktar(DBForrasRaktar, FejErtek(QStringLiteral("FORRASRAKTAR")).toInt());
  comboRaktar(DBCelRaktar, FejErtek(QStringLiteral("CELRAKTAR")).toInt());
}

void TAtadasKiallitForm::RaktarComboTiltasVizsgalat() {
  // The existing lines carry the old source as their RAKTARID. If the header moved to another
  // warehouse, the checks would no longer count them and elokeszites would delete them.
  DBForrasRaktar->setEnabled(TetelSzam() == 0 && !Atadas.Modositas());
}

void TAtadasKiallitForm::FormClose() { AtadasMunkaTablakTorlese(); }

// ---- lines ----

void TAtadasKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  TSzamlaTetelHivas h = KeszletTetelHivas(*this, uj, masolandoId, Atadas.BizonylatID);
  h.ForrasRaktar = FejErtek(QStringLiteral("FORRASRAKTAR")).toInt();
  // An unset source reads as 0. The line editor is not opened then, because a line belongs to the
  // source warehouse and would have none to belong to.
  if (h.ForrasRaktar <= 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, válassza ki az árukiadó raktárt!"), QStringLiteral("Figyelmeztetés"));
    DBForrasRaktar->setFocus();
    return;
  }
  KeszletTetelSzerkesztes(*this, *m_tetelSzerkeszto, h);
}

void TAtadasKiallitForm::SzallitoiprofilValasztas(int profilId) {
  AtadasSzallitoiprofil(profilId);
  // The profile is written behind the controls, so the header has to be shown again.
  FejMegjelenites();
}

// ---- saving ----

void TAtadasKiallitForm::fokusz(const TAtadasFokusz& f) {
  const std::pair<TAtadasMezo, QWidget*> mezok[] = {
      {TAtadasMezo::KiallitoNev, DBKiallitonev},         {TAtadasMezo::KiallitoAdatok, DBKiallitoadatok},
      {TAtadasMezo::ForrasRaktar, DBForrasRaktar},       {TAtadasMezo::CelRaktar, DBCelRaktar},
      {TAtadasMezo::Kelt, DBKelt},                       {TAtadasMezo::FelsoMegjegyzes, DBFelsoMemo},
      {TAtadasMezo::Tetelek, wwDBGrid1}};
  // The grid moves only when the refusal names a line; with TetelID 0 it takes the focus on its
  // current row. A Mezo that is not in the table leaves the focus where it is.
  if (f.Mezo == TAtadasMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

void TAtadasKiallitForm::mentesMuvelet(const std::function<bool(TAtadasFokusz&)>& muvelet, bool bezaras) {
  // Taking the focus away from the edited field first lets it finish its edit before the checks
  // read the work header.
  MentesBtn->setFocus();
  TAtadasFokusz f;
  // Both lambdas share the local f: the command fills it and the second one reads it, so they may
  // run only while this call lasts.
  MentesMuvelet([&] { return muvelet(f); }, bezaras, [&] { fokusz(f); });
}

// ---- openers ----

int AtadasKiallitas(const TAtadas& adatok) {
  // Also refuses while the line editor is open under another document. The 0 returned is the same
  // as for a window closed without saving.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("BizonylatKiallitTetelForm")}))
    return 0;
  TAtadasKiallitForm ablak;
  // The fields arrive after construction, so the constructor must not rely on Atadas; the loading
  // steps read it later.
  ablak.Atadas = adatok;
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Atadas.MentettID : 0;
}

void AtadasKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // The register's opener starts the transfer with the chosen product and warehouse, and reports
  // true only when something was stored. The menu command below starts from empty fields and drops
  // the result.
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    TAtadas adatok;
    adatok.KezdoTermekID = m.TermekID;
    adatok.KezdoRaktarID = m.RaktarID;
    return AtadasKiallitas(adatok) > 0;
  };
  beallitas(QStringLiteral("TobbRaktarMenu1"), [] { AtadasKiallitas(TAtadas()); });
}
