#include "orders/megrendelesszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/szuresrekord.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

const QString kAblakNev = QStringLiteral("MegrendelesSzuresForm");
const QString kDevizaMegjegyzes = QStringLiteral("Az összegek a megrendelés eredeti devizanemében értendők!");

QList<TSzuresCsopLista*> tombok(TMegrendelesSzuroListak& l) {
  return {&l.Devizanemek,       &l.Fizmodok,          &l.Szallmodok,       &l.Csoportok,  &l.Partnercsoportok1,
          &l.Partnercsoportok2, &l.Partnercsoportok3, &l.Raktarak,         &l.Afakulcsok, &l.Termekcsoportok1,
          &l.Termekcsoportok2,  &l.Termekcsoportok3,  &l.Felhasznalok};
}

QList<const TSzuresCsopLista*> tombok(const TMegrendelesSzuroListak& l) {
  QList<const TSzuresCsopLista*> t;
  for (TSzuresCsopLista* e : tombok(const_cast<TMegrendelesSzuroListak&>(l)))
    t << e;
  return t;
}

bool barmelyik(std::initializer_list<const QCheckBox*> dobozok) {
  for (const QCheckBox* d : dobozok)
    if (d->isChecked())
      return true;
  return false;
}

void megjegyzesSor(TLapSorok& lap) {
  auto* cimke = new QLabel(kDevizaMegjegyzes, lap.Racs->parentWidget());
  lap.Racs->addWidget(cimke, lap.Sor++, lap.Oszlop, 1, 2);
}

}  // namespace

bool MegrendelesPartnercsoportKijelolve(const TMegrendelesSzuroListak& l) {
  return !NincsKijelolve(l.Partnercsoportok1) || !NincsKijelolve(l.Partnercsoportok2) ||
         !NincsKijelolve(l.Partnercsoportok3);
}

bool MegrendelesTermekcsoportKijelolve(const TMegrendelesSzuroListak& l) {
  return !NincsKijelolve(l.Termekcsoportok1) || !NincsKijelolve(l.Termekcsoportok2) ||
         !NincsKijelolve(l.Termekcsoportok3);
}

TMegrendelesSzuresForm::TMegrendelesSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(kAblakNev, QStringLiteral("Vevői megrendelések szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  megrendelesLap();
  tetelLap();
  megrendeloLap();
  csoportLap();
  FelajanlottKezdoMezo(ugyfelnev->Szoveg, iktatoszam->Szoveg, kelt.Tol);
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TMegrendelesSzuresForm::~TMegrendelesSzuresForm() = default;

TTetelSzuroMezok TMegrendelesSzuresForm::tetelMezok() const {
  return {termeknev, termekkod, cikkszam, vtsz, mee, tetelmegjegyzes,
          tetelnetto, tetelafa, tetelbrutto, mennyiseg, egysegar, kedvezmeny};
}

QList<TCheckLista*> TMegrendelesSzuresForm::checkListak() const { return {m_checkListak.begin(), m_checkListak.end()}; }

void TMegrendelesSzuresForm::megrendelesLap() {
  TLapSorok lap = Lap(QStringLiteral("&Megrendelés szerint [ Alt+M ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  iktatoszam = SzovegSor(lap, QStringLiteral("Iktatószám:"), QStringLiteral("iktatoszam"), 15, SzurModok);
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  kelt = DatumTartomanySor(lap, QStringLiteral("Megrendelés kelte:"), QStringLiteral("kelt"));
  hatarido = DatumTartomanySor(lap, QStringLiteral("Vállalási határidő:"), QStringLiteral("hatarido"));
  elintezve = DatumTartomanySor(lap, QStringLiteral("Rendelés elintézve:"), QStringLiteral("elintezve"));
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  kuponkod = SzovegSor(lap, QStringLiteral("Kuponkód:"), QStringLiteral("kuponkod"), 20, SzurModok);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  megjegyzesSor(lap);
  for (TSzovegMezo* m : {iktatoszam, ugyfelnev, kuponkod, megjegyzes})
    m->Szoveg->setMinimumWidth(fontMetrics().averageCharWidth() * 18);

  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  QGroupBox* allapot =
      TickCsoport(jobb, 0, 0, QStringLiteral("Megrendelés állapota szerint"), QStringLiteral("GBAllapot"),
                  {{&CBUjrendeles, "Új"}, {&CBFolyamatban, "Folyamatban"}, {&CBKiadva, "Kiadva"}, {&CBElintezett, "Elintézett"}});
  auto* foglalasCimke = new QLabel(QStringLiteral("Foglalás:"), allapot);
  FoglalasCombo = new QComboBox(allapot);
  FoglalasCombo->setObjectName(QStringLiteral("FoglalasCombo"));
  FoglalasCombo->addItems({QStringLiteral("Aktív"), QStringLiteral("Inaktív"), QStringLiteral("Mindegy")});
  foglalasCimke->setBuddy(FoglalasCombo);
  allapot->layout()->addWidget(foglalasCimke);
  allapot->layout()->addWidget(FoglalasCombo);
  GBTeljesithetoseg = TickCsoport(jobb, 0, 1, QStringLiteral("Megrendelés teljesíthetősége szerint"),
                                  QStringLiteral("GBTeljesithetoseg"),
                                  {{&CBTeljstatuszI, "Igen"}, {&CBTeljstatuszR, "Részben"}, {&CBTeljstatuszN, "Nem"}});
  GBKeszletallapot = TickCsoport(jobb, 0, 2, QStringLiteral("Megrendelés készletállapota szerint"),
                                 QStringLiteral("GBKeszletallapot"),
                                 {{&CBKeszletenI, "Igen"}, {&CBKeszletenR, "Részben"}, {&CBKeszletenN, "Nem"}});
  auto& cl = m_checkListak;
  cl[0] = DevizanemCheckLista(jobb, 1, 0, Listak.Devizanemek);
  cl[1] = FizmodCheckLista(jobb, 1, 1, Listak.Fizmodok);
  cl[2] = SzallmodCheckLista(jobb, 1, 2, Listak.Szallmodok);
  for (int i : {0, 1, 2})
    cl[i]->Lista->setMaximumHeight(fontMetrics().height() * 7);
}

void TMegrendelesSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("Megrendelt &tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  kedvezmeny = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedvezmeny"), 7, false);
  tetelmegjegyzes =
      SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  polchely = SzovegSor(lap, QStringLiteral("Polchely:"), QStringLiteral("polchely"), 20, SzurModok);
  megjegyzesSor(lap);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  m_checkListak[8] = AfakulcsCheckLista(jobb, 0, 0, Listak.Afakulcsok);
  m_checkListak[7] = RaktarCheckLista(jobb, 1, 0, Listak.Raktarak);
  GBRaktar = static_cast<QGroupBox*>(m_checkListak[7]->Lista->parentWidget());
}

void TMegrendelesSzuresForm::megrendeloLap() {
  TLapSorok lap = Lap(QStringLiteral("Megrendelő &adatai szerint [ Alt+A ]"));
  const auto csoportCim = [&lap](const QString& cim) {
    auto* cimke = new QLabel(QStringLiteral("<b>") + cim + QStringLiteral("</b>"), lap.Racs->parentWidget());
    lap.Racs->addWidget(cimke, lap.Sor++, lap.Oszlop, 1, 2);
  };
  csoportCim(QStringLiteral("Elérhetőségek"));
  kapcsolattarto = SzovegSor(lap, QStringLiteral("Kapcsolattartó:"), QStringLiteral("Kapcsolattarto"), 100, SzurModok);
  telefon = SzovegSor(lap, QStringLiteral("Telefonszám:"), QStringLiteral("Telefon"), 50, SzurModok);
  fax = SzovegSor(lap, QStringLiteral("FAX:"), QStringLiteral("Fax"), 50, SzurModok);
  email = SzovegSor(lap, QStringLiteral("E-mail cím:"), QStringLiteral("Email"), 255, SzurModok);
  csoportCim(QStringLiteral("Egyéb adatok"));
  adoszam = SzovegSor(lap, QStringLiteral("Adószám:"), QStringLiteral("Adoszam"), 20, SzurModok);
  euadoszam = SzovegSor(lap, QStringLiteral("EU adószám:"), QStringLiteral("EUAdoszam"), 20, SzurModok);
  lap.UjOszlop();
  csoportCim(QStringLiteral("Számlázási cím"));
  szlaorszag = SzovegSor(lap, QStringLiteral("Ország:"), QStringLiteral("SzlaOrszag"), 40, SzurModok);
  szlairsz = SzovegSor(lap, QStringLiteral("Irányítószám:"), QStringLiteral("SzlaIrsz"), 10, SzurModok);
  szlavaros = SzovegSor(lap, QStringLiteral("Város:"), QStringLiteral("SzlaVaros"), 40, SzurModok);
  szlacim = SzovegSor(lap, QStringLiteral("Cím:"), QStringLiteral("SzlaCim"), 100, SzurModok);
  csoportCim(QStringLiteral("Postázási (szállítási) cím"));
  posnev = SzovegSor(lap, QStringLiteral("Név:"), QStringLiteral("PosNev"), 100, SzurModok);
  posorszag = SzovegSor(lap, QStringLiteral("Ország:"), QStringLiteral("PosOrszag"), 40, SzurModok);
  posirsz = SzovegSor(lap, QStringLiteral("Irányítószám:"), QStringLiteral("PosIrsz"), 10, SzurModok);
  posvaros = SzovegSor(lap, QStringLiteral("Város:"), QStringLiteral("PosVaros"), 40, SzurModok);
  poscim = SzovegSor(lap, QStringLiteral("Cím:"), QStringLiteral("PosCim"), 100, SzurModok);
}

void TMegrendelesSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  auto& cl = m_checkListak;
  cl[3] = CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Megrendelés csoport"), QStringLiteral("Megrendelescsop1CLB"),
                            Listak.Csoportok, QStringLiteral("M"));
  cl[12] = FelhasznaloCheckLista(lap.Racs, 1, 0, Listak.Felhasznalok);
  const auto t = tombok(Listak);
  const std::array<TCheckLista*, 6> csoportok =
      PartnerTermekCsoportListak(lap.Racs, {t[4], t[5], t[6], t[9], t[10], t[11]});
  std::copy_n(csoportok.begin(), 3, cl.begin() + 4);
  std::copy_n(csoportok.begin() + 3, 3, cl.begin() + 9);
}

void TMegrendelesSzuresForm::mezokBetoltese(const TMegrendelesSzuroAdatok& a) {
  m_rejtett = a;
  TartomanyBetoltes(sorszam, a.SorszamTol, a.SorszamIg);
  SzovegBetoltes(iktatoszam, a.Iktatoszam, a.IktatoszamSzurMod);
  SzovegBetoltes(ugyfelnev, a.PartnerNev, a.PartnerNevSzurMod, a.PartnerID);
  DatumTartomanyBetoltes(kelt, a.KeltTol, a.KeltIg);
  DatumTartomanyBetoltes(hatarido, a.HataridoTol, a.HataridoIg);
  DatumTartomanyBetoltes(elintezve, a.ElintezveTol, a.ElintezveIg);
  TartomanyBetoltes(netto, a.NettoTol, a.NettoIg);
  TartomanyBetoltes(afa, a.AfaTol, a.AfaIg);
  TartomanyBetoltes(brutto, a.BruttoTol, a.BruttoIg);
  SzovegBetoltes(kuponkod, a.Kuponkod, a.KuponkodSzurMod);
  SzovegBetoltes(megjegyzes, a.Megjegyzes, a.MegjegyzesSzurMod);
  CBUjrendeles->setChecked(a.UjRendeles);
  CBFolyamatban->setChecked(a.Folyamatban);
  CBKiadva->setChecked(a.Kiadva);
  CBElintezett->setChecked(a.Elintezett);
  FoglalasCombo->setCurrentIndex(std::min<int>(a.Foglalas, 2));
  CBTeljstatuszI->setChecked(a.TeljesitveIgen);
  CBTeljstatuszR->setChecked(a.TeljesitveReszben);
  CBTeljstatuszN->setChecked(a.TeljesitveNem);
  CBKeszletenI->setChecked(a.KeszletenIgen);
  CBKeszletenR->setChecked(a.KeszletenReszben);
  CBKeszletenN->setChecked(a.KeszletenNem);
  const TTetelSzuroAdatok& t = a.Tetel;
  TetelMezokBetoltese(tetelMezok(), t);
  SzovegBetoltes(polchely, a.Polchely, a.PolchelySzurMod);
  m_egysegarFelirat = t.EgysegarFelirat;
  if (!t.EgysegarFelirat.isEmpty())
    egysegar->Felirat->setText(t.EgysegarFelirat);
  const std::pair<TSzovegMezo*, std::pair<const QString*, quint8>> cimek[] = {
      {kapcsolattarto, {&a.Kapcsolattarto, a.KapcsolattartoSzurMod}},
      {telefon, {&a.Telefon, a.TelefonSzurMod}},
      {fax, {&a.Fax, a.FaxSzurMod}},
      {email, {&a.Email, a.EmailSzurMod}},
      {adoszam, {&a.Adoszam, a.AdoszamSzurMod}},
      {euadoszam, {&a.EUAdoszam, a.EUAdoszamSzurMod}},
      {szlaorszag, {&a.SzlaOrszag, a.SzlaOrszagSzurMod}},
      {szlairsz, {&a.SzlaIrsz, a.SzlaIrszSzurMod}},
      {szlavaros, {&a.SzlaVaros, a.SzlaVarosSzurMod}},
      {szlacim, {&a.SzlaCim, a.SzlaCimSzurMod}},
      {posnev, {&a.PosNev, a.PosNevSzurMod}},
      {posorszag, {&a.PosOrszag, a.PosOrszagSzurMod}},
      {posirsz, {&a.PosIrsz, a.PosIrszSzurMod}},
      {posvaros, {&a.PosVaros, a.PosVarosSzurMod}},
      {poscim, {&a.PosCim, a.PosCimSzurMod}}};
  for (const auto& [mezo, ertek] : cimek)
    SzovegBetoltes(mezo, *ertek.first, ertek.second);
}

void TMegrendelesSzuresForm::SzuresAdatokBetoltese(const TMegrendelesSzuroAdatok& adatok,
                                                  const TMegrendelesSzuroListak& listak) {
  CheckListakBetoltese(checkListak(), tombok(listak));
  mezokBetoltese(adatok);
}

void TMegrendelesSzuresForm::SzuresAdatokElmentese(TMegrendelesSzuroAdatok& a, TMegrendelesSzuroListak& listak) {
  CheckListakMentese(checkListak(), tombok(listak));
  a = m_rejtett;
  a.SorszamTol = sorszam->Tol->text();
  a.SorszamIg = sorszam->Ig->text();
  a.Iktatoszam = iktatoszam->Szoveg->text();
  a.IktatoszamSzurMod = SzurMod(iktatoszam);
  a.PartnerNev = ugyfelnev->Szoveg->text();
  a.PartnerNevSzurMod = SzurMod(ugyfelnev);
  a.PartnerID = ugyfelnev->TorzsID;
  a.KeltTol = Datum(kelt.Tol);
  a.KeltIg = Datum(kelt.Ig);
  a.HataridoTol = Datum(hatarido.Tol);
  a.HataridoIg = Datum(hatarido.Ig);
  a.ElintezveTol = Datum(elintezve.Tol);
  a.ElintezveIg = Datum(elintezve.Ig);
  a.NettoTol = netto->Tol->text();
  a.NettoIg = netto->Ig->text();
  a.AfaTol = afa->Tol->text();
  a.AfaIg = afa->Ig->text();
  a.BruttoTol = brutto->Tol->text();
  a.BruttoIg = brutto->Ig->text();
  a.Kuponkod = kuponkod->Szoveg->text();
  a.KuponkodSzurMod = SzurMod(kuponkod);
  a.Megjegyzes = megjegyzes->Szoveg->text();
  a.MegjegyzesSzurMod = SzurMod(megjegyzes);
  a.UjRendeles = CBUjrendeles->isChecked();
  a.Folyamatban = CBFolyamatban->isChecked();
  a.Kiadva = CBKiadva->isChecked();
  a.Elintezett = CBElintezett->isChecked();
  a.Foglalas = quint8(std::max(0, FoglalasCombo->currentIndex()));
  a.TeljesitveIgen = CBTeljstatuszI->isChecked();
  a.TeljesitveReszben = CBTeljstatuszR->isChecked();
  a.TeljesitveNem = CBTeljstatuszN->isChecked();
  a.KeszletenIgen = CBKeszletenI->isChecked();
  a.KeszletenReszben = CBKeszletenR->isChecked();
  a.KeszletenNem = CBKeszletenN->isChecked();
  a.Polchely = polchely->Szoveg->text();
  a.PolchelySzurMod = SzurMod(polchely);
  const std::pair<const TSzovegMezo*, std::pair<QString*, quint8*>> cimek[] = {
      {kapcsolattarto, {&a.Kapcsolattarto, &a.KapcsolattartoSzurMod}},
      {telefon, {&a.Telefon, &a.TelefonSzurMod}},
      {fax, {&a.Fax, &a.FaxSzurMod}},
      {email, {&a.Email, &a.EmailSzurMod}},
      {adoszam, {&a.Adoszam, &a.AdoszamSzurMod}},
      {euadoszam, {&a.EUAdoszam, &a.EUAdoszamSzurMod}},
      {szlaorszag, {&a.SzlaOrszag, &a.SzlaOrszagSzurMod}},
      {szlairsz, {&a.SzlaIrsz, &a.SzlaIrszSzurMod}},
      {szlavaros, {&a.SzlaVaros, &a.SzlaVarosSzurMod}},
      {szlacim, {&a.SzlaCim, &a.SzlaCimSzurMod}},
      {posnev, {&a.PosNev, &a.PosNevSzurMod}},
      {posorszag, {&a.PosOrszag, &a.PosOrszagSzurMod}},
      {posirsz, {&a.PosIrsz, &a.PosIrszSzurMod}},
      {posvaros, {&a.PosVaros, &a.PosVarosSzurMod}},
      {poscim, {&a.PosCim, &a.PosCimSzurMod}}};
  for (const auto& [mezo, cel] : cimek) {
    *cel.first = mezo->Szoveg->text();
    *cel.second = SzurMod(mezo);
  }
  TTetelSzuroAdatok& t = a.Tetel;
  TetelMezokMentese(tetelMezok(), t);
  t.EgysegarFelirat = m_egysegarFelirat;
}

void TMegrendelesSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  TMegrendelesSzuroAdatok uj;
  TMegrendelesSzuroListak ures;
  MegrendelesSzuroAlaphelyzet(uj, ures);
  SzuresAdatokBetoltese(uj, ures);
}

void TMegrendelesSzuresForm::showEvent(QShowEvent* e) {
  GBTeljesithetoseg->setVisible(TeljesithetosegSzures);
  GBKeszletallapot->setVisible(TeljesithetosegSzures);
  GBRaktar->setVisible(Listak.Raktarak.size() > 1);
  SorLathatosag(polchely->Szoveg,
                PolchelySzures && BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) ==
                                      QLatin1String("1"));
  EnterNavigacioKeresoGombokkal({PartnerKeresesBtn, TermekKeresesBtn});
  TSzuresAblakKeret::showEvent(e);
}

bool TMegrendelesSzuresForm::RendbenEllenorzes() {
  QString hiba;
  if (!barmelyik({CBUjrendeles, CBFolyamatban, CBKiadva, CBElintezett}))
    hiba = QStringLiteral("Kérem, határozza meg a megrendelés állapotát legalább 1 szempont szerint!");
  else if (!barmelyik({CBUjrendeles, CBFolyamatban}) && TeljesithetosegSzures &&
           barmelyik({CBTeljstatuszI, CBTeljstatuszR, CBTeljstatuszN, CBKeszletenI, CBKeszletenR, CBKeszletenN}))
    hiba = QStringLiteral("A teljesíthetőség/készletállapot szerinti szűréshez szűrje be az új és/vagy folyamatban "
                          "állapotú rendeléseket!");
  else if (EgyPenznemKotelezo && m_checkListak[0]->Lista->count() > 1) {
    int db = 0;
    for (int i = 0; i < m_checkListak[0]->Lista->count(); ++i)
      db += m_checkListak[0]->Lista->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (db != 1)
      hiba = QStringLiteral("Különböző pénznemű megrendelések összege nem adható össze!\rKérem, válasszon ki egy "
                            "megadott pénznemet!");
  }
  if (hiba.isEmpty())
    return SzamokEllenorzese();
  FigyelmeztetoUzenet(hiba);
  return false;
}

bool MegrendelesSzuresDialogus(TMegrendelesSzuroAdatok& adatok, TMegrendelesSzuroListak& listak,
                               bool egyPenznemKotelezo, bool teljesithetosegSzures, bool polchelySzures,
                               QWidget* szulo) {
  if (AblakHatterbenNyitva({kAblakNev}))
    return false;
  TMegrendelesSzuresForm ablak(szulo);
  ablak.EgyPenznemKotelezo = egyPenznemKotelezo;
  ablak.TeljesithetosegSzures = teljesithetosegSzures;
  ablak.PolchelySzures = polchelySzures;
  ablak.SzuresAdatokBetoltese(adatok, listak);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  ablak.SzuresAdatokElmentese(adatok, listak);
  return true;
}
