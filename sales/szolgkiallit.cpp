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

#include "common/kiallitas.h"
#include "common/kintlevoseg.h"
#include "documents/szamladeviza.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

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
  b.Mentes = SzolgMentesLeiras(f);
  b.XLSCim = l.XLSCim;
  b.XLSOszlopok = QStringLiteral(
      "TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,ORIGEGYSEGARNETTO,KEDVEZMENY,"
      "EGYSEGARNETTO,AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  return b;
}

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
  BizonylatFejForrasBeallitas(fajta.TetelMunka(), MunkaFejForras(fajta.FejMunka()));
}

TSzolgKiallitForm::~TSzolgKiallitForm() {
  BizonylatFejForrasBeallitas(Bizonylat.Fajta->TetelMunka(), nullptr);
}

// ---- loading and showing ----

bool TSzolgKiallitForm::BizonylatAdatokBetoltese() {
  if (!SzolgBizonylatBetoltese(Bizonylat))
    return false;
  const QString felirat = Bizonylat.Modositas() ? Bizonylat.Fajta->ModositasFelirat : Bizonylat.Fajta->UjFelirat;
  setWindowTitle(felirat);
  AblakFejFelirat->setText(felirat);
  m_devizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  devizaFormatumok();
  const bool hazai = m_devizanem.compare(QLatin1String("HUF"), Qt::CaseInsensitive) == 0;
  EditArfolyam->setEnabled(!hazai);
  UjArfolyamBtn->setEnabled(!hazai);
  setArfolyam(Bizonylat.Modositas() ? FejErtek(QStringLiteral("ARFOLYAM")).toDouble()
                                    : SzolgArfolyamFelajanlas(*Bizonylat.Fajta));
  FejIras(QStringLiteral("ARFOLYAM"), Arfolyam());
  return true;
}

void TSzolgKiallitForm::BetoltesUtan() {
  const int sablon = [this] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
               "select ID from MEGJEGYSABLON where TIPUS = ? and ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"),
           {Bizonylat.Fajta->Betu});
    return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  }();
  if (!Bizonylat.Modositas() && sablon > 0) {
    const QSignalBlocker tilt(SablonValasztasCombo);
    SablonValasztasCombo->setCurrentIndex(qMax(0, SablonValasztasCombo->findData(sablon)));
  }
  if (!Bizonylat.Modositas() || !Bizonylat.Fajta->Fizetes)
    VevoKintlevosegFigyelmeztetes(FejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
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
    const QSignalBlocker tilt(DBKelt);
    DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  }
  DokumentumMegjelenites();
}

void TSzolgKiallitForm::devizaFormatumok() {
  const TSzamlaTizedesek t = SzamlaTizedesek(m_devizanem);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, m_devizanem);
}

void TSzolgKiallitForm::done(int r) {
  if (r == QDialog::Rejected && Bizonylat.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

void TSzolgKiallitForm::FormClose() {
  SzolgMunkaTablakTorlese(*Bizonylat.Fajta);
}

// ---- header ----

void TSzolgKiallitForm::DevizanemValtozas() {
  const QString uj = DBDevizanem->currentText();
  FejIras(QStringLiteral("DEVIZANEM"), m_devizanem);
  double arfolyam = Arfolyam();
  if (SzolgDevizaValtas(*Bizonylat.Fajta, m_devizanem, uj, arfolyam)) {
    m_devizanem = uj;
    const bool hazai = m_devizanem.compare(QLatin1String("HUF"), Qt::CaseInsensitive) == 0;
    EditArfolyam->setEnabled(!hazai);
    UjArfolyamBtn->setEnabled(!hazai);
    if (arfolyam == Arfolyam() && !hazai)
      arfolyam = SzolgArfolyamFelajanlas(*Bizonylat.Fajta);
    setArfolyam(arfolyam);
    FejIras(QStringLiteral("ARFOLYAM"), arfolyam);
    SzolgSzallitoiprofil(*Bizonylat.Fajta, 0);
  } else {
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
  FejMegjelenites();
}

void TSzolgKiallitForm::ArfolyamKilepes() {
  if (ArfolyamRogzitesKell(FejErtek(QStringLiteral("KELT")).toDate()))
    UjArfolyam();
}

void TSzolgKiallitForm::UjArfolyam() {
  double ertek = Arfolyam();
  if (UjArfolyamRogzitese(FejErtek(QStringLiteral("KELT")).toDate(), m_devizanem, ertek))
    setArfolyam(ertek);
  FejIras(QStringLiteral("ARFOLYAM"), Arfolyam());
}

void TSzolgKiallitForm::SzallitoiprofilValasztas(int profilId) {
  SzolgSzallitoiprofil(*Bizonylat.Fajta, profilId);
  FejMegjelenites();
}

// ---- customer ----

void TSzolgKiallitForm::ugyfelAtvetel(int ugyfelId) {
  if (!SzolgUgyfelAdatokBeallitasa(*Bizonylat.Fajta, ugyfelId, 0, true))
    return;
  FejMegjelenites();
  VevoKintlevosegFigyelmeztetes(ugyfelId, 0);
  if (QWidget* fizmod = FokuszMezo(TSzolgMezo::Fizmod))
    fizmod->setFocus();
}

void TSzolgKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  if (!PartnerValasztas(v))
    return;
  ugyfelAtvetel(v.ID);
  if (Bizonylat.ForrasID == 0 && !Bizonylat.Forrasbol())
    IntelligensFelajanlas(v.ID, IntelligensFelajanlasTablak(Bizonylat.Fajta->Tabla.toLower()));
}

void TSzolgKiallitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) {
  ugyfelAtvetel(ugyfelId);
}

void TSzolgKiallitForm::UgyfelcimSzerkesztes() {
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
  h.BizonylatID = 0;
  h.Keszletkezeles = false;
  h.GyariszamKezeles = false;
  if (SzamlaTetelSzerkesztes(m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto.Hivas.TetelID);
}

// ---- saving ----

void TSzolgKiallitForm::Fokusz(const TSzolgFokusz& f) {
  const std::pair<TSzolgMezo, QWidget*> mezok[] = {
      {TSzolgMezo::KiallitoNev, DBKiallitonev},   {TSzolgMezo::Arfolyam, EditArfolyam},
      {TSzolgMezo::UgyfelNev, DBUgyfelnev},       {TSzolgMezo::UgyfelAdatok, DBUgyfeladatok},
      {TSzolgMezo::FelsoMegjegyzes, DBFelsoMemo}, {TSzolgMezo::Tetelek, wwDBGrid1}};
  if (f.Mezo == TSzolgMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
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

void TSzolgKiallitForm::mentesMuvelet(bool mentes) {
  (mentes ? MentesBtn : PreviewBtn)->setFocus();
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
  return !AblakHatterbenNyitva({ablakNev, QStringLiteral("BizonylatKiallitTetelForm")});
}

int SzolgAblakMutatas(TSzolgKiallitForm& ablak, int bizonylatId, int forrasId, const QString& forrasTipus,
                      const QString& forrasIdLista) {
  ablak.Bizonylat.BizonylatID = bizonylatId;
  ablak.Bizonylat.ForrasID = forrasId;
  ablak.Bizonylat.ForrasTipus = forrasTipus;
  ablak.Bizonylat.ForrasIDLista = forrasIdLista;
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Bizonylat.MentettID : 0;
}
