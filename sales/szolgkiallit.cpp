/*
 * Runs the modal window in which a document is edited in work tables, then previewed or saved. The
 * opener sets the document and source IDs in Bizonylat before showing the window, and loading
 * fills the work tables from them. Edits are written to the work header, and FejMegjelenites
 * redraws the fields from there. m_devizanem keeps the last accepted currency, against which a
 * change in the combo is judged. Save and preview share one path, which passes on the rate shown
 * on screen and, after a refused check, moves the focus to the field concerned. The saved ID
 * returns to the opener through Bizonylat.MentettID.
 */
#include "sales/szolgkiallit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/betetdij.h"
#include "common/kiallitas.h"
#include "common/kiallitasmezok.h"
#include "common/kintlevoseg.h"
#include "documents/szamladeviza.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

// Merges what belongs to the document kind (f) with what belongs to its window (l) into the
// settings of the common frame. The kind's letter serves as header, template and group type alike.
TKiallitasBeallitas SzolgKiallitasBeallitas(const TSzolgFajta& f, const TSzolgAblakLeiras& l) {
  TKiallitasBeallitas b;
  b.AblakNev = l.AblakNev;
  b.Cim = f.UjFelirat;
  b.FejTabla = f.FejMunka();
  b.TetelTabla = f.TetelMunka();
  b.CimbontasTabla = f.CimbontasMunka();
  b.FejTipus = f.Betu;
  b.SablonTipus = f.Betu;
  b.CsoportTipus = f.Betu;
  b.GridKulcs = l.GridKulcs;
  b.SugoLap = l.SugoLap;
  b.MinMagassag = 600;  // a 1024 x 600 screen holds it
  b.KiallitoFelirat = l.KiallitoFelirat;
  b.PartnerFelirat = l.PartnerFelirat;
  b.UjPartnerFelirat = QStringLiteral("Új vevő [F2]");
  b.FelsoMegjegyzesFelirat = QStringLiteral("Tetszőleges megjegyzés a ") + l.MegjegyzesSzo +
                             QStringLiteral(" &felül (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat = QStringLiteral("Tetszőleges megjegyzés a ") + l.MegjegyzesSzo +
                            QStringLiteral(" &alul (formázás dupla kattintással!)");
  b.CikkszamBeallitas = f.CikkszamBeallitas;
  b.TermekkodBeallitas = f.TermekkodBeallitas;
  // The same description that the save uses, so the window and the save agree on work tables and
  // messages.
  b.Mentes = SzolgMentesLeiras(f);
  b.XLSCim = l.XLSCim;
  b.XLSOszlopok = QStringLiteral(
      "TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,ORIGEGYSEGARNETTO,KEDVEZMENY,"
      "EGYSEGARNETTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  return b;
}

// The line editor is only borrowed: it is kept by reference and must outlive this window.
TSzolgKiallitForm::TSzolgKiallitForm(const TKiallitasBeallitas& beallitas, const TSzolgFajta& fajta,
                                     TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TKiallitasKeret(beallitas, parent), Bizonylat(fajta), m_tetelSzerkeszto(tetelSzerkeszto) {
  SorszamFelirat = new QLabel(this);
  SorszamFelirat->setObjectName(QStringLiteral("SorszamFelirat"));
  QFont felkover = SorszamFelirat->font();
  felkover.setBold(true);
  SorszamFelirat->setFont(felkover);
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  KilepoMezok = {DBKelt, EditArfolyam};
  ParancsLathato(ActFelretesz, false);
  // editingFinished also fires when the field is left without a change, so the date is compared
  // with the header first. A new document in a foreign currency is offered the rate again for the
  // new date, while a modified one keeps the rate it was issued with.
  connect(DBKelt, &QDateEdit::editingFinished, this, [this] {
    const QDateTime kelt = DBKelt->date().startOfDay();
    if (Betoltes || kelt == FejErtek(QStringLiteral("KELT")).toDateTime())
      return;
    FejIras(QStringLiteral("KELT"), kelt);
    KeltValtozas();
    if (!Bizonylat.Modositas() && m_devizanem != QLatin1String("HUF"))
      setArfolyam(SzolgArfolyamFelajanlas(*Bizonylat.Fajta));
    FejMegjelenites();
  });
  connect(EditArfolyam, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    if (!Betoltes)
      FejIras(QStringLiteral("ARFOLYAM"), v);
  });
  ParancsBekotes(ActMentes, [this] { mentesMuvelet(true); });
  ParancsBekotes(ActElonezet, [this] { mentesMuvelet(false); });
  // Registers this header as the source for the kind's line table. The destructor removes it under
  // the same table name, so the two calls must stay paired.
  BizonylatFejForrasBeallitas(fajta.TetelMunka(), MunkaFejForras(fajta.FejMunka()));
  // The long comment captions wrap, so that the window fits 1024 pixels.
  MegjegyzesFeliratokTordelese(this, DBFelsoMemo, DBAlsoMemo);
}

// Passing nullptr withdraws the header source, so that no line lookup reaches it once the window
// is gone.
TSzolgKiallitForm::~TSzolgKiallitForm() {
  BizonylatFejForrasBeallitas(Bizonylat.Fajta->TetelMunka(), nullptr);
}

// ---- loading and showing ----

bool TSzolgKiallitForm::BizonylatAdatokBetoltese() {
  // Lines kept with the stock lines take no deposit fee.
  m_betetdijMod = Bizonylat.Fajta->BizTetel
                      ? QStringLiteral("0")
                      : BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0"));
  // Everything below reads the loaded header, so a failed load ends here before the title,
  // currency or rate is touched.
  if (!SzolgBizonylatBetoltese(Bizonylat))
    return false;
  const QString felirat = Bizonylat.Modositas() ? Bizonylat.Fajta->ModositasFelirat : Bizonylat.Fajta->UjFelirat;
  setWindowTitle(felirat);
  AblakFejFelirat->setText(felirat);
  m_devizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  devizaFormatumok();
  ArfolyamEngedelyezes(m_devizanem.compare(QLatin1String("HUF"), Qt::CaseInsensitive) != 0);
  // A modified document keeps its stored rate; a new one starts from the offered rate.
  setArfolyam(Bizonylat.Modositas() ? FejErtek(QStringLiteral("ARFOLYAM")).toDouble()
                                    : SzolgArfolyamFelajanlas(*Bizonylat.Fajta));
  // Written explicitly, because valueChanged does not fire when the value stays the same, and its
  // handler writes nothing while Betoltes is set.
  FejIras(QStringLiteral("ARFOLYAM"), Arfolyam());
  return true;
}

void TSzolgKiallitForm::BetoltesUtan() {
  // The default comment template of this kind, the first by name if several are marked, or 0 if
  // none is.
  const int sablon = [this] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
               "select ID from MEGJEGYSABLON where TIPUS = ? and ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"),
           {Bizonylat.Fajta->Betu});
    return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  }();
  if (!Bizonylat.Modositas() && sablon > 0) {
    // The signals are blocked so that preselecting the template does not act like a choice by the
    // user. A template missing from the combo gives -1, which qMax turns into the first entry.
    const QSignalBlocker tilt(SablonValasztasCombo);
    SablonValasztasCombo->setCurrentIndex(qMax(0, SablonValasztasCombo->findData(sablon)));
  }
  // The warning about the customer's debts is left out only when a document with payment is being
  // modified.
  if (!Bizonylat.Modositas() || !Bizonylat.Fajta->Fizetes)
    VevoKintlevosegFigyelmeztetes(FejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
  // The focus goes to the first thing likely to need input. A missing rate comes before
  // everything, since the save refuses it. A document made from a source starts at the date or the
  // payment method, one with only a source ID at the lines, and an empty one at the customer. A
  // kind with payment must supply a widget for Fizmod, as the pointer is used directly.
  if (!(Arfolyam() > 0))
    EditArfolyam->setFocus();
  else if (Bizonylat.Forrasbol())
    (Bizonylat.ForrasTipus == QLatin1String("MEGRENDELES") || !Bizonylat.Fajta->Fizetes
         ? static_cast<QWidget*>(DBKelt)
         : FokuszMezo(TSzolgMezo::Fizmod))
        ->setFocus();
  else if (Bizonylat.ForrasID > 0)
    wwDBGrid1->setFocus();
  else
    DBUgyfelnev->setFocus();
}

void TSzolgKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  SorszamFelirat->setText(FejErtek(QStringLiteral("ID")).toString());
  {
    // Showing the stored date must not look like an edit, so the field is silent while it is set.
    const QSignalBlocker tilt(DBKelt);
    DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  }
  DokumentumMegjelenites();
}

void TSzolgKiallitForm::devizaFormatumok() {
  const TSzamlaTizedesek t = SzamlaTizedesek(m_devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, m_devizanem);
}

// Cancelling a modification sets the flag before the base class handles the closing; a new
// document leaves the flag alone.
void TSzolgKiallitForm::done(int r) {
  if (r == QDialog::Rejected && Bizonylat.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

// The work tables belong to this one editing session and are emptied when the window closes.
void TSzolgKiallitForm::FormClose() {
  SzolgMunkaTablakTorlese(*Bizonylat.Fajta);
}

// ---- header ----

void TSzolgKiallitForm::DevizanemValtozas() {
  const QString uj = DBDevizanem->currentText();
  // The old currency is put back in the header first, so that the switch starts from a consistent
  // state and a refused one leaves nothing to undo there.
  FejIras(QStringLiteral("DEVIZANEM"), m_devizanem);
  double arfolyam = Arfolyam();
  if (SzolgDevizaValtas(*Bizonylat.Fajta, m_devizanem, uj, arfolyam)) {
    m_devizanem = uj;
    const bool hazai = m_devizanem.compare(QLatin1String("HUF"), Qt::CaseInsensitive) == 0;
    ArfolyamEngedelyezes(!hazai);
    // An unchanged rate after a switch to a foreign currency still belongs to the old currency.
    // Going from EUR at 390 to USD, 390 equals the field's value, so a rate for USD is offered
    // instead.
    if (arfolyam == Arfolyam() && !hazai)
      arfolyam = SzolgArfolyamFelajanlas(*Bizonylat.Fajta);
    setArfolyam(arfolyam);
    FejIras(QStringLiteral("ARFOLYAM"), arfolyam);
    // The company's block carries the bank account of the currency.
    if (Bizonylat.KiallitoProfil == 0)
      SzolgSzallitoiprofil(*Bizonylat.Fajta, 0);
  } else {
    // After a refusal the combo returns to the kept currency; with signals on, this would start
    // another currency change.
    const QSignalBlocker tilt(DBDevizanem);
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(m_devizanem, Qt::MatchFixedString));
  }
  TeteladatokFrissitese();
  devizaFormatumok();
  CalcOsszesen();
  FejMegjelenites();
}

void TSzolgKiallitForm::NyelvValtozas() {
  if (UgyfelCimkekForditasa())
    SzolgUgyfelcimkijelzes(*Bizonylat.Fajta);
  SzolgNyelvValtozas(Bizonylat);
  FejMegjelenites();
}

void TSzolgKiallitForm::ArfolyamKilepes() {
  if (ArfolyamRogzitesKell(FejErtek(QStringLiteral("KELT")).toDate()))
    UjArfolyam();
}

void TSzolgKiallitForm::UjArfolyam() {
  // The dialog starts from the current rate, and the field changes only if the new one is
  // accepted. The header is written in both cases, so it matches the field.
  double ertek = Arfolyam();
  if (UjArfolyamRogzitese(FejErtek(QStringLiteral("KELT")).toDate(), m_devizanem, ertek))
    setArfolyam(ertek);
  FejIras(QStringLiteral("ARFOLYAM"), Arfolyam());
}

void TSzolgKiallitForm::SzallitoiprofilValasztas(int profilId) {
  SzolgSzallitoiprofil(*Bizonylat.Fajta, profilId);
  // Remembered for DevizanemValtozas, which reloads the company block only for profile 0 and so
  // leaves a chosen profile untouched.
  Bizonylat.KiallitoProfil = profilId;
  FejMegjelenites();
}

// ---- customer ----

// The partner taken; a picked one first offers the languages and currency
// of its newest document, then the warning about its debts.
void TSzolgKiallitForm::ugyfelAtvetel(int ugyfelId, bool felajanlas) {
  // If the customer's data cannot be taken over, the header display and the focus stay as they
  // were.
  if (!SzolgUgyfelAdatokBeallitasa(*Bizonylat.Fajta, ugyfelId, 0, true))
    return;
  FejMegjelenites();
  if (QWidget* fizmod = FokuszMezo(TSzolgMezo::Fizmod))
    fizmod->setFocus();
  // Languages and currency are offered only for a customer picked from the list, on a document
  // without a source. In other cases the empty table list means that there is nothing to offer.
  UgyfelValasztasUtan(ugyfelId, felajanlas && Bizonylat.ForrasID == 0 && !Bizonylat.Forrasbol()
                                    ? IntelligensFelajanlasTablak(Bizonylat.Fajta->Tabla.toLower())
                                    : QString());
}

void TSzolgKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID, true);
}

void TSzolgKiallitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) {
  ugyfelAtvetel(ugyfelId, false);
}

void TSzolgKiallitForm::UgyfelcimSzerkesztes() {
  // A cancelled address window changes nothing. After an accepted one the label is rebuilt in the
  // header before it is shown.
  if (!UgyfelcimAblak())
    return;
  SzolgUgyfelcimkijelzes(*Bizonylat.Fajta);
  FejMegjelenites();
  focusNextChild();
}

// ---- lines ----

void TSzolgKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.Arfolyam = Arfolyam();
  // Lines of these documents are edited without a document ID, stock handling or serial numbers,
  // whatever the common call set up.
  h.BizonylatID = 0;
  h.Keszletkezeles = false;
  h.GyariszamKezeles = false;
  // The line ID is read back from the editor, because a new line has none before it is saved.
  if (SzamlaTetelSzerkesztes(m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto.Hivas.TetelID);
}

// The lines: the product code before the article number; a customs code
// and a warehouse only where lines move stock.
QList<TTetelOszlop> TSzolgKiallitForm::TetelOszlopok() const {
  QList<TTetelOszlop> oszlopok;
  // Each column is taken by value, so the new width does not affect the base list.
  for (TTetelOszlop o : TKiallitasKeret::TetelOszlopok()) {
    if (!Bizonylat.Fajta->BizTetel && (o.Mezo == QLatin1String("VTSZ") || o.Mezo == QLatin1String("RAKTARNEVE")))
      continue;
    if (o.Mezo == QLatin1String("TERMEKNEV"))
      o.Szelesseg = 69;
    oszlopok << o;
  }
  const auto hely = [&oszlopok](const char* mezo) {
    return std::find_if(oszlopok.begin(), oszlopok.end(),
                        [mezo](const TTetelOszlop& o) { return o.Mezo == QLatin1String(mezo); });
  };
  // Both columns must be in the list, as the swap uses the two positions without testing for the
  // end.
  std::iter_swap(hely("CIKKSZAM"), hely("TERMEKKOD"));
  return oszlopok;
}

// Mode "0" turns deposit fees off, and the product ID 0 then stands for no deposit product.
int TSzolgKiallitForm::BetetdijTermekID() const {
  return m_betetdijMod == QLatin1String("0") ? 0 : BetetdijTermekAzonosito(false, false, true);
}

bool TSzolgKiallitForm::Betetdijszamitasmeghivasa(int termekId) {
  return BetetdijTetelekFrissitese(m_betetdijMod, termekId);
}

// ---- saving ----

void TSzolgKiallitForm::Fokusz(const TSzolgFokusz& f) {
  const std::pair<TSzolgMezo, QWidget*> mezok[] = {
      {TSzolgMezo::KiallitoNev, DBKiallitonev},   {TSzolgMezo::Arfolyam, EditArfolyam},
      {TSzolgMezo::UgyfelNev, DBUgyfelnev},       {TSzolgMezo::UgyfelAdatok, DBUgyfeladatok},
      {TSzolgMezo::FelsoMegjegyzes, DBFelsoMemo}, {TSzolgMezo::Tetelek, wwDBGrid1}};
  // The row is selected before the focus moves to the grid, so the user lands on the offending
  // line.
  if (f.Mezo == TSzolgMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  // A widget supplied by the concrete window takes precedence over the common table. Fields
  // missing from the table, such as the payment method and the due date, can be reached only this
  // way; otherwise the focus stays where it is.
  if (QWidget* sajat = FokuszMezo(f.Mezo)) {
    sajat->setFocus();
    return;
  }
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo)
      vezerlo->setFocus();
}

bool TSzolgKiallitForm::MentesFuttatas(bool mentes, TSzolgFokusz& f) {
  return mentes ? SzolgMentes(Bizonylat, HivoForm(), Arfolyam(), f) : SzolgElonezet(Bizonylat, Arfolyam(), f);
}

// Moving the focus to the button first makes the field being edited lose it, so a date still being
// typed is finished and written to the header before the checks read it.
void TSzolgKiallitForm::mentesMuvelet(bool mentes) {
  (mentes ? MentesBtn : PreviewBtn)->setFocus();
  // Both lambdas share this target by reference: the first fills it, and the second reads it to
  // place the focus.
  TSzolgFokusz f;
  MentesMuvelet(
      [&] {
        const bool rendben = MentesFuttatas(mentes, f);
        MentettID = Bizonylat.MentettID;
        return rendben;
      },
      mentes, [&] { Fokusz(f); });
}

// ---- the opener ----

bool SzolgAblakNyithato(const QString& ablakNev) {
  // The line editor's window counts too, because these windows share it; one already open in the
  // background blocks a new opening.
  return !AblakHatterbenNyitva({ablakNev, QStringLiteral("BizonylatKiallitTetelForm")});
}

// The fields must be set before the window is shown, since loading works from them. The result is
// the saved document's ID, or 0 if the window was closed without being accepted.
int SzolgAblakMutatas(TSzolgKiallitForm& ablak, int bizonylatId, int forrasId, const QString& forrasTipus,
                      const QString& forrasIdLista) {
  ablak.Bizonylat.BizonylatID = bizonylatId;
  ablak.Bizonylat.ForrasID = forrasId;
  ablak.Bizonylat.ForrasTipus = forrasTipus;
  ablak.Bizonylat.ForrasIDLista = forrasIdLista;
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Bizonylat.MentettID : 0;
}
