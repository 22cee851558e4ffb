/*
 * Builds the tabs of the incoming-invoice filter dialog, moves filter values into and out of their
 * controls, and hands them to shared builders that append SQL conditions and a matching
 * description. The constructor creates the controls tab by tab and then clears them to the neutral
 * filter. Adatok and TetelAdatok take a snapshot of the controls, and both the condition methods
 * and SzuresAdatokElmentese work from those snapshots. The settlement ticks are the exception: the
 * filter reads them from m_kiegyenlites, which the boxes are redrawn from on showing and which
 * done updates on acceptance. BejovoszamlaSzuresDialogus wraps this in a load, show and save cycle
 * over a record owned by the caller.
 */
#include "purchasing/bejovoszamlaszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/adatlekerdezesek.h"
#include "common/datumido.h"
#include "common/szuresrekord.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

// The position is the meaning: the same index 0 to 4 runs through CBKiegyenlites, m_kiegyenlites
// and the fields filled in Adatok (0 Kiegyenlitett, 1 Keskiegyenlitett, 2 Kintlevoseg, 3
// LejartKintlevoseg, 4 Tulfizetes). Reordering the captions alone would put a wrong label on a
// filter case.
const char* const kKiegyenlitesFeliratok[] = {"Kiegyenlített", "Késedelmesen kiegyenlített", "Tartozás",
                                               "Lejárt tartozás", "Túlfizetés"};
const QString kOsszegMegjegyzes = QStringLiteral("Az összegek a bizonylat eredeti devizanemében értendők!");

// The combo's index is stored as the search mode, so the order of the mode items is part of the
// filter data. With nothing selected the index is -1; the max makes it 0, where a bare cast to
// quint8 would give 255.
quint8 mod(const TSzovegMezo* mezo) { return quint8(std::max(0, mezo->Mod->currentIndex())); }

// Takes a whole row across label and field and advances lap.Sor, so the row is counted when the
// tab later sizes the side grid from lap.Sor.
void megjegyzesSor(TLapSorok& lap) {
  lap.Racs->addWidget(new QLabel(kOsszegMegjegyzes, lap.Racs->parentWidget()), lap.Sor++, lap.Oszlop, 1, 2);
}

}  // namespace

// All tabs have to be built before the rest of the body runs: the connect needs TermekdijCombo,
// and the clearing at the end writes to controls on several tabs.
TBejovoszamlaSzuresForm::TBejovoszamlaSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("BejovoszamlaSzuresForm"), QStringLiteral("Bejövő számlák szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  szamlaLap();
  tetelLap();
  csoportLap();
  egyebLap();
  connect(TermekdijCombo, &QComboBox::currentIndexChanged, this, [this] { termekdijValtozas(); });
  // The setting is read inside the lambda, so a changed preference counts the next time the frame
  // asks for the starting field. A value other than the three tested names falls through to the
  // start of the issue date range.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                                       QStringLiteral("UGYFELNEV"));
    if (mezo == QLatin1String("UGYFELNEV"))
      return ugyfelnev->Szoveg;
    if (mezo == QLatin1String("SZAMLASZAM"))
      return szamlaszam->Szoveg;
    return mezo == QLatin1String("TELJESITES") ? teljesites.Tol : kelt.Tol;
  };
  // A virtual call made from a constructor runs this class's own version, which is the one wanted
  // here. It also brings the fee detail rows into line with the combo, which the signal alone
  // would not do if the index stayed the same.
  SzuresTorlese();
  // The header tab's fields and its lists side by side.
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TBejovoszamlaSzuresForm::~TBejovoszamlaSzuresForm() = default;

void TBejovoszamlaSzuresForm::szamlaLap() {
  TLapSorok lap = Lap(QStringLiteral("&Számla szerint [ Alt+S ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  szamlaszam = SzovegSor(lap, QStringLiteral("Bizonylatszám:"), QStringLiteral("szamlaszam"), 26, SzurModok);
  // The lambda looks ugyfelnev up through this when it runs, not when it is created. That matters
  // because the member is assigned only by this same statement; capturing the pointer's value here
  // would keep an unset one.
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  kelt = DatumTartomanySor(lap, QStringLiteral("Számla kelte:"), QStringLiteral("kelt"));
  teljesites = DatumTartomanySor(lap, QStringLiteral("Teljesítés dátuma:"), QStringLiteral("teljesites"));
  esedekesseg = DatumTartomanySor(lap, QStringLiteral("Fizetési határidő:"), QStringLiteral("esedekesseg"));
  kiegyenlites = DatumTartomanySor(lap, QStringLiteral("Kiegyenlítés dátuma:"), QStringLiteral("kiegyenlites"));
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  tartozas = TartomanySor(lap, QStringLiteral("Tartozás:"), QStringLiteral("tartozas"), 14, false);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  filepath = SzovegSor(lap, QStringLiteral("Fájlhivatkozás:"), QStringLiteral("filepath"), 255, ReszletModok);
  BevetelezesCombo = ValasztoSor(lap, QStringLiteral("Bevételezés szerint:"), QStringLiteral("BevetelezesCombo"),
                                 {QStringLiteral("van kapcsolódó bevételezés"),
                                  QStringLiteral("nincs kapcsolódó bevételezés"), QStringLiteral("mindegy")});
  megjegyzesSor(lap);
  // These fields accept up to 255 characters, but the layout may not squeeze them below the width
  // of about 18 average ones, even with the column of lists beside them.
  for (TSzovegMezo* m : {szamlaszam, ugyfelnev, megjegyzes, filepath})
    m->Szoveg->setMinimumWidth(fontMetrics().averageCharWidth() * 18);

  auto* jobb = new QGridLayout;
  // The side grid sits in column 2 and spans the rows used so far plus one, so it must be added
  // after the last row on the left. Placed earlier, it would span too few rows and stretch the
  // upper ones.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  auto* kiegy = new QGroupBox(QStringLiteral("Kiegyenlítés szerint"), lap.Racs->parentWidget());
  kiegy->setObjectName(QStringLiteral("GBKiegyenlites"));
  auto* sorok = new QVBoxLayout(kiegy);
  // The captions are plain UTF-8 byte strings with accented letters, hence fromUtf8. The numbered
  // object names, CBKiegyenlites0 to CBKiegyenlites4, follow the same index as the filter cases.
  for (int i = 0; i < 5; ++i) {
    CBKiegyenlites[i] = new QCheckBox(QString::fromUtf8(kKiegyenlitesFeliratok[i]), kiegy);
    CBKiegyenlites[i]->setObjectName(QStringLiteral("CBKiegyenlites%1").arg(i));
    sorok->addWidget(CBKiegyenlites[i]);
  }
  jobb->addWidget(kiegy, 0, 0, 1, 2);
  // The list data lives in Devizanemek and Fizmodok, which Feltetelek passes on directly. The
  // returned objects are kept so that checkListak can refill and save the lists together with the
  // others.
  m_devizanemLista = DevizanemCheckLista(jobb, 1, 0, Devizanemek);
  m_fizmodLista = FizmodCheckLista(jobb, 1, 1, Fizmodok);
}

void TBejovoszamlaSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("Számlán lévő &tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  egysegar->Felirat->setObjectName(QStringLiteral("egysegarfelirat"));
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  tetelmegjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  megjegyzesSor(lap);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  // Only VAT keys whose torolt is null are offered, the highest rate first and equal rates by long
  // name. The ID column identifies an entry and HOSSZUNEV is what the user sees.
  m_afakulcsLista = CheckLista(jobb, 0, 0, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), Afakulcsok,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("AFAKULCS"), QStringLiteral("torolt is null"),
                                    QStringLiteral("kulcs desc, hosszunev"), QStringLiteral("ID"),
                                    QStringLiteral("HOSSZUNEV"), t, l, false);
             });
}

void TBejovoszamlaSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  m_szamlacsoportLista = CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Számlacsoport"), QStringLiteral("Bejszamlacsop1CLB"), Szamlacsoportok,
                    QStringLiteral("B"));
  // Captioned on every showing.
  const std::array<TCheckLista*, 6> csoportok = PartnerTermekCsoportListak(
      lap.Racs,
      {&Partnercsoportok[0], &Partnercsoportok[1], &Partnercsoportok[2], &Termekcsoportok[0], &Termekcsoportok[1],
       &Termekcsoportok[2]},
      false);
  // The six lists come back in the order of the pointers passed above: the first three belong to
  // Partnercsoportok, the last three to Termekcsoportok. Their titles are later paired with the
  // conditions by index, so a swap here would describe a condition under another group's name.
  std::copy_n(csoportok.begin(), 3, m_partnerListak.begin());
  std::copy_n(csoportok.begin() + 3, 3, m_termekListak.begin());
}

void TBejovoszamlaSzuresForm::egyebLap() {
  TLapSorok lap = Lap(QStringLiteral("&Egyéb feltételek [ Alt+E ]"));
  // The index of the tab just added. showEvent hides the tab by it and TetelAdatok asks by it
  // whether the tab is visible, so a tab inserted before this one after this point would make both
  // act on the wrong one.
  m_egyebLap = Lapok->count() - 1;
  // The index is the stored value: 0 only invoices with a product fee, 1 only those without, 2
  // all. termekdijValtozas tests for 0 and TetelAdatok falls back to 2, so the order of the items
  // must not change.
  TermekdijCombo = ValasztoSor(lap, QStringLiteral("Termékdíj szerint:"), QStringLiteral("TermekdijCombo"),
                               {QStringLiteral("csak a termékdíjas számlák megjelenítése"),
                                QStringLiteral("csak a nem termékdíjas számlák megjelenítése"),
                                QStringLiteral("minden számla megjelenítése")});
  termekdijktkod = SzovegSor(lap, QStringLiteral("Díjkód:"), QStringLiteral("termekdijktkod"), 10, SzurModok);
  termekdijnev = SzovegSor(lap, QStringLiteral("Termékdíj neve:"), QStringLiteral("termekdijnev"), 100, SzurModok);
  termekdijmegjegy = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("termekdijmegjegy"), 255, ReszletModok, 1);
}

// The code, name and note rows are shown only for choice 0, the invoices with a product fee.
// Hiding a row does not empty it: its text stays in the control, is passed on by TetelAdatok
// beside the choice, and reappears when 0 is chosen again.
void TBejovoszamlaSzuresForm::termekdijValtozas() {
  const bool reszletek = TermekdijCombo->currentIndex() == 0;
  for (TSzovegMezo* m : {termekdijktkod, termekdijnev, termekdijmegjegy})
    SorLathatosag(m->Szoveg, reszletek);
}

// Shares its setting with KezdoMezo but has just two outcomes: TELJESITES fills the fulfilment
// dates, while any other value, the default UGYFELNEV included, fills the issue dates. When
// KimutatasIdoszak returns false, both ranges stay as they were.
void TBejovoszamlaSzuresForm::InduloIdoszak() {
  const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                                     QStringLiteral("UGYFELNEV"));
  QDate tol, ig;
  if (!KimutatasIdoszak(tol, ig))
    return;
  const TDatumTartomany& d = mezo == QLatin1String("TELJESITES") ? teljesites : kelt;
  DatumBeallitas(d.Tol, tol);
  DatumBeallitas(d.Ig, ig);
}

void TBejovoszamlaSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  // All five ticked is the neutral state. It also satisfies RendbenEllenorzes, which would refuse
  // a dialog with none ticked.
  KiegyenlitesBeallitas({true, true, true, true, true});
  SzuroBevetelezesID = 0;
  TermekRogzitett = false;
  PartnercsoportFeliratok(m_partnerListak);
  TermekcsoportFeliratok(m_termekListak);
  egysegar->Felirat->setText(EgysegarFelirat());
  // Called directly because currentIndexChanged is not emitted when the combo already stood at the
  // index it is set to.
  termekdijValtozas();
}

// Sets the filter in force and the boxes together, so the new cases count at once without
// "&Rendben". A click by the user changes only the box until done copies it.
void TBejovoszamlaSzuresForm::KiegyenlitesBeallitas(const std::array<bool, 5>& esetek) {
  m_kiegyenlites = esetek;
  for (int i = 0; i < 5; ++i)
    CBKiegyenlites[i]->setChecked(esetek[i]);
}

// Reads the controls as they stand at the call, while the settlement cases come from
// m_kiegyenlites. With the dialog open, newly typed text is therefore already in the result, but a
// newly changed tick is not.
TBejovoszamlaSzuroAdatok TBejovoszamlaSzuresForm::Adatok() const {
  TBejovoszamlaSzuroAdatok a;
  a.SorszamTol = sorszam->TolSzoveg();
  a.SorszamIg = sorszam->IgSzoveg();
  a.Szamlaszam = szamlaszam->Szoveg->text();
  a.SzamlaszamSzurMod = mod(szamlaszam);
  a.PartnerNev = ugyfelnev->Szoveg->text();
  a.PartnerNevSzurMod = mod(ugyfelnev);
  a.PartnerID = ugyfelnev->TorzsID;
  a.KeltTol = Datum(kelt.Tol);
  a.KeltIg = Datum(kelt.Ig);
  a.TeljesitesTol = Datum(teljesites.Tol);
  a.TeljesitesIg = Datum(teljesites.Ig);
  a.EsedekessegTol = Datum(esedekesseg.Tol);
  a.EsedekessegIg = Datum(esedekesseg.Ig);
  a.KiegyenlitesTol = Datum(kiegyenlites.Tol);
  a.KiegyenlitesIg = Datum(kiegyenlites.Ig);
  a.NettoTol = netto->TolSzoveg();
  a.NettoIg = netto->IgSzoveg();
  a.AfaTol = afa->TolSzoveg();
  a.AfaIg = afa->IgSzoveg();
  a.BruttoTol = brutto->TolSzoveg();
  a.BruttoIg = brutto->IgSzoveg();
  a.TartozasTol = tartozas->TolSzoveg();
  a.TartozasIg = tartozas->IgSzoveg();
  a.Megjegyzes = megjegyzes->Szoveg->text();
  a.MegjegyzesSzurMod = mod(megjegyzes);
  a.Kiegyenlitett = m_kiegyenlites[0];
  a.Keskiegyenlitett = m_kiegyenlites[1];
  a.Kintlevoseg = m_kiegyenlites[2];
  a.LejartKintlevoseg = m_kiegyenlites[3];
  a.Tulfizetes = m_kiegyenlites[4];
  a.Filepath = filepath->Szoveg->text();
  a.FilepathSzurMod = mod(filepath);
  a.BevetelezesID = SzuroBevetelezesID;
  a.Bevetelezes = quint8(BevetelezesCombo->currentIndex());
  return a;
}

TTetelSzuroAdatok TBejovoszamlaSzuresForm::TetelAdatok() const {
  TTetelSzuroAdatok t;
  // Gives every field a starting value first, so a field of the shared record that has no control
  // in this dialog keeps the helper's default.
  TetelSzuroAdatokAlaphelyzet(t);
  t.TermekID = termeknev->TorzsID;
  t.TermekRogzitett = TermekRogzitett;
  t.TermekNev = termeknev->Szoveg->text();
  t.TermekNevSzurMod = mod(termeknev);
  t.Termekkod = termekkod->Szoveg->text();
  t.TermekkodSzurMod = mod(termekkod);
  t.Cikkszam = cikkszam->Szoveg->text();
  t.CikkszamSzurMod = mod(cikkszam);
  t.Vtsz = vtsz->Szoveg->text();
  t.VtszSzurMod = mod(vtsz);
  t.Mee = Mee->Szoveg->text();
  t.MeeSzurMod = mod(Mee);
  t.Megjegyzes = tetelmegjegyzes->Szoveg->text();
  t.MegjegyzesSzurMod = mod(tetelmegjegyzes);
  t.MennyisegTol = mennyiseg->TolSzoveg();
  t.MennyisegIg = mennyiseg->IgSzoveg();
  t.EgysegarTol = egysegar->TolSzoveg();
  t.EgysegarIg = egysegar->IgSzoveg();
  // The caption of the unit price is set at run time, so its current text travels with the limits
  // instead of being assumed by the reader of the record.
  t.EgysegarFelirat = egysegar->Felirat->text();
  t.NettoTol = tetelnetto->TolSzoveg();
  t.NettoIg = tetelnetto->IgSzoveg();
  t.AfaTol = tetelafa->TolSzoveg();
  t.AfaIg = tetelafa->IgSzoveg();
  t.BruttoTol = tetelbrutto->TolSzoveg();
  t.BruttoIg = tetelbrutto->IgSzoveg();
  // Without product-fee data the tab is away and its choice adds nothing.
  t.Termekdij = Lapok->isTabVisible(m_egyebLap) ? quint8(TermekdijCombo->currentIndex()) : 2;
  t.TermekdijKod = termekdijktkod->Szoveg->text();
  t.TermekdijKodSzurMod = mod(termekdijktkod);
  t.TermekdijNev = termekdijnev->Szoveg->text();
  t.TermekdijNevSzurMod = mod(termekdijnev);
  t.TermekdijZaradek = termekdijmegjegy->Szoveg->text();
  t.TermekdijZaradekSzurMod = mod(termekdijmegjegy);
  return t;
}

// Takes the titles from the group boxes at the moment of the call, so the description uses the
// group names then on screen. Title i belongs to list i.
QStringList TBejovoszamlaSzuresForm::feliratok(const std::array<TCheckLista*, 3>& listak) const {
  QStringList l;
  for (const TCheckLista* c : listak)
    l << c->Doboz()->title();
  return l;
}

bool TBejovoszamlaSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  return BejovoszamlaSzuroFeltetelek(where, leiras, Adatok(), Devizanemek, Fizmodok, Szamlacsoportok,
                                     Partnercsoportok[0], Partnercsoportok[1], Partnercsoportok[2],
                                     feliratok(m_partnerListak));
}

bool TBejovoszamlaSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  return BejovoszamlaTetelSzuroFeltetelek(where, leiras, TetelAdatok(), Afakulcsok, Termekcsoportok[0],
                                          Termekcsoportok[1], Termekcsoportok[2], feliratok(m_termekListak));
}

// The order is a contract with SzuresAdatokBetoltese and SzuresAdatokElmentese, which pass the
// record's lists in the same sequence. All entries have one type, so the compiler would not notice
// a swap, and ticks would land in another list.
QList<TCheckLista*> TBejovoszamlaSzuresForm::checkListak() const {
  return {m_devizanemLista,   m_fizmodLista,      m_szamlacsoportLista, m_partnerListak[0], m_partnerListak[1],
          m_partnerListak[2], m_afakulcsLista,    m_termekListak[0],    m_termekListak[1],  m_termekListak[2]};
}

void TBejovoszamlaSzuresForm::SzuresAdatokBetoltese(const TBejovoszamlaSzuro& sz) {
  CheckListakBetoltese(checkListak(), {&sz.Devizanemek, &sz.Fizmodok, &sz.Szamlacsoportok, &sz.Partnercsoportok1,
                                       &sz.Partnercsoportok2, &sz.Partnercsoportok3, &sz.Afakulcsok,
                                       &sz.Termekcsoportok1, &sz.Termekcsoportok2, &sz.Termekcsoportok3});
  const TBejovoszamlaSzuroAdatok& a = sz.Adatok;
  TartomanyBetoltes(sorszam, a.SorszamTol, a.SorszamIg);
  SzovegBetoltes(szamlaszam, a.Szamlaszam, a.SzamlaszamSzurMod);
  SzovegBetoltes(ugyfelnev, a.PartnerNev, a.PartnerNevSzurMod, a.PartnerID);
  DatumTartomanyBetoltes(kelt, a.KeltTol, a.KeltIg);
  DatumTartomanyBetoltes(teljesites, a.TeljesitesTol, a.TeljesitesIg);
  DatumTartomanyBetoltes(esedekesseg, a.EsedekessegTol, a.EsedekessegIg);
  DatumTartomanyBetoltes(kiegyenlites, a.KiegyenlitesTol, a.KiegyenlitesIg);
  TartomanyBetoltes(netto, a.NettoTol, a.NettoIg);
  TartomanyBetoltes(afa, a.AfaTol, a.AfaIg);
  TartomanyBetoltes(brutto, a.BruttoTol, a.BruttoIg);
  TartomanyBetoltes(tartozas, a.TartozasTol, a.TartozasIg);
  SzovegBetoltes(megjegyzes, a.Megjegyzes, a.MegjegyzesSzurMod);
  SzovegBetoltes(filepath, a.Filepath, a.FilepathSzurMod);
  // The values must follow the index order of the captions. This writes m_kiegyenlites as well as
  // the boxes, so the loaded cases survive the redraw in showEvent.
  KiegyenlitesBeallitas({a.Kiegyenlitett, a.Keskiegyenlitett, a.Kintlevoseg, a.LejartKintlevoseg, a.Tulfizetes});
  SzuroBevetelezesID = a.BevetelezesID;
  BevetelezesCombo->setCurrentIndex(a.Bevetelezes);
  const TTetelSzuroAdatok& t = sz.Tetel;
  // The fields are matched by position, and the order differs from the screen: net, VAT and gross
  // come before quantity and unit price.
  TetelMezokBetoltese({termeknev, termekkod, cikkszam, vtsz, Mee, tetelmegjegyzes, tetelnetto, tetelafa, tetelbrutto,
                       mennyiseg, egysegar, nullptr},
                      t);
  TermekRogzitett = t.TermekRogzitett;
  TermekdijCombo->setCurrentIndex(t.Termekdij);
  SzovegBetoltes(termekdijktkod, t.TermekdijKod, t.TermekdijKodSzurMod);
  SzovegBetoltes(termekdijnev, t.TermekdijNev, t.TermekdijNevSzurMod);
  SzovegBetoltes(termekdijmegjegy, t.TermekdijZaradek, t.TermekdijZaradekSzurMod);
}

// Meant to be called after an accepted close, since the settlement cases reach m_kiegyenlites only
// in done. The group captions are stored too, so the record can be described later without this
// dialog.
void TBejovoszamlaSzuresForm::SzuresAdatokElmentese(TBejovoszamlaSzuro& sz) const {
  CheckListakMentese(checkListak(), {&sz.Devizanemek, &sz.Fizmodok, &sz.Szamlacsoportok, &sz.Partnercsoportok1,
                                     &sz.Partnercsoportok2, &sz.Partnercsoportok3, &sz.Afakulcsok, &sz.Termekcsoportok1,
                                     &sz.Termekcsoportok2, &sz.Termekcsoportok3});
  sz.Adatok = Adatok();
  sz.Tetel = TetelAdatok();
  sz.PartnercsoportFeliratok = feliratok(m_partnerListak);
  sz.TermekcsoportFeliratok = feliratok(m_termekListak);
}

bool TBejovoszamlaSzuresForm::TermekcsoportKijelolve() const { return VanKijelolt(Termekcsoportok); }

// Judges the boxes on screen and not m_kiegyenlites, which still holds the last accepted set at
// this point. One tick is enough; with none, the user is warned and the result is false.
bool TBejovoszamlaSzuresForm::RendbenEllenorzes() {
  for (const QCheckBox* cb : CBKiegyenlites)
    if (cb->isChecked())
      return true;
  FigyelmeztetoUzenet(QStringLiteral("Kérem, határozza meg a kiegyenlítés jellegét legalább 1 szempont szerint!"));
  return false;
}

void TBejovoszamlaSzuresForm::showEvent(QShowEvent* e) {
  // Drops ticks left over from a cancelled showing. If "Tartozás" was unticked and the dialog
  // cancelled, m_kiegyenlites[2] is still true and the box is ticked again here.
  for (int i = 0; i < 5; ++i)
    CBKiegyenlites[i]->setChecked(m_kiegyenlites[i]);
  // Decided anew on every showing. Hiding the tab also neutralises its choice, as TetelAdatok then
  // reports 2 whatever the combo holds.
  Lapok->setTabVisible(m_egyebLap, TermekdijHasznalatban());
  termekdijValtozas();
  EnterNavigacioKeresoGombokkal({PartnerKeresesBtn, TermekKeresesBtn});
  TSzuresAblakKeret::showEvent(e);
}

// Runs for acceptance and cancelling alike, but only acceptance takes the ticks over. The copy
// comes before the base call that closes the dialog, so whoever reacts to the closing already
// reads the new cases.
void TBejovoszamlaSzuresForm::done(int r) {
  if (r == QDialog::Accepted)
    for (int i = 0; i < 5; ++i)
      m_kiegyenlites[i] = CBKiegyenlites[i]->isChecked();
  TSzuresAblakKeret::done(r);
}

bool BejovoszamlaSzuresDialogus(TBejovoszamlaSzuro& szuro, QWidget* szulo) {
  if (AblakHatterbenNyitva({QStringLiteral("BejovoszamlaSzuresForm")}))
    return false;
  TBejovoszamlaSzuresForm ablak(szulo);
  // Must precede the showing, because showEvent redraws the settlement boxes from the cases loaded
  // here.
  ablak.SzuresAdatokBetoltese(szuro);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  // Reached only after acceptance, so every earlier return leaves the caller's record untouched.
  ablak.SzuresAdatokElmentese(szuro);
  return true;
}
