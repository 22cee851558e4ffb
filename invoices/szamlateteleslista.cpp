#include "invoices/szamlateteleslista.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "common/tetelosszesites.h"
#include "invoices/elabeszamitas.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlateteleslistanyomt.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kBeszarMod = QStringLiteral("ELÁBÉ beszár mód");
const QString kNyomtatasJog = QStringLiteral("SZAMLATETELLISTA_NYOMTATAS");

QString szam(int n) { return QString::number(n); }

// "round(<expr>,<decimals>)" over exact numbers.
QString kerekitett(const QString& kifejezes, int tizedes) {
  return QStringLiteral("round((") + kifejezes + QStringLiteral(")::numeric,") + szam(tizedes) + QLatin1Char(')');
}

// The unit cost of a row by the method, before the row-by-row pass.
QString beszarKifejezes(int mod) {
  const int e = Foablak().FoDevizaEgysegarTizedes;
  QString kifejezes;
  switch (mod) {
    case 5:
    case 6:
      kifejezes = QStringLiteral("coalesce((select round(sum(bt2.") +
                  (mod == 5 ? QStringLiteral("netto") : QStringLiteral("brutto")) +
                  QStringLiteral(")/(CASE WHEN sum(bt2.mennyiseg)<>0 THEN sum(bt2.mennyiseg::numeric) ELSE NULL END),") +
                  szam(e) +
                  QStringLiteral(") from biztetel bt2 where ((bt2.fejtipus='+') or (bt2.fejtipus='G' and "
                                 "bt2.keszletvaltozas>0) or (bt2.fejtipus='Y' and bt2.keszletvaltozas<0)) "
                                 "and bt2.termekid=szt.termekid and bt2.datum<=sz.kelt),0)");
      break;
    case 7:
    case 8:
      kifejezes = QStringLiteral("coalesce((select round(bt2.") +
                  (mod == 7 ? QStringLiteral("egysegarnetto") : QStringLiteral("egysegarbrutto")) + QLatin1Char(',') +
                  szam(e) +
                  QStringLiteral(") from biztetel bt2 where (bt2.fejtipus='+' or bt2.fejtipus='G') and "
                                 "bt2.keszletvaltozas>0 and bt2.termekid=szt.termekid and bt2.datum<=sz.kelt "
                                 "order by bt2.datum DESC, bt2.fejid DESC, bt2.id DESC LIMIT 1),0)");
      break;
    default:
      kifejezes = QStringLiteral("0");
  }
  if (mod == 0)
    return QStringLiteral("0::numeric");
  // A product without margin costs its own selling price.
  return QStringLiteral("CASE WHEN t.nincsarres='T' THEN round(szt.") +
         (ElabeBruttoMod(mod) ? QStringLiteral("egysegarbrutto") : QStringLiteral("egysegarnetto")) +
         QStringLiteral("*sz.arfolyam::numeric,") + szam(e) + QStringLiteral(") ELSE (") + kifejezes +
         QStringLiteral(")::numeric END");
}

// The list from its rows (a table or a sub-select with the column BESZAR)
// and their derived columns: cost value, margin, margin % and markup %.
QString arresSQL(const QString& forras, bool brutto) {
  const QString p = brutto ? QStringLiteral("bruttobase") : QStringLiteral("nettobase");
  const QString d = szam(Foablak().FoDevizaReszTizedes);
  const QString e = szam(Foablak().FoDevizaEgysegarTizedes);
  const QString arres = QStringLiteral("round(egysegar") + p + QStringLiteral("-beszar,") + e + QLatin1Char(')');
  return QStringLiteral("create temp table tempeladotttetelek as select *,round(mennyiseg*beszar,") + d +
         QStringLiteral(") beszertek,round(") + p + QStringLiteral("-round(mennyiseg*beszar,") + d + QStringLiteral("),") +
         d + QStringLiteral(") arresertek, ") + arres + QStringLiteral(" arres, CASE WHEN egysegar") + p +
         QStringLiteral("=0 THEN 0 ELSE (") + arres + QStringLiteral("/egysegar") + p +
         QStringLiteral(")*100 END as arresszazalek, CASE WHEN beszar=0 THEN 100 ELSE (") + arres +
         QStringLiteral("/beszar)*100 END as haszonszazalek from ") + forras;
}

QString szamEsDeviza(double ertek, int tizedes, const QString& deviza) {
  return SzamFormazas(ertek, quint8(tizedes)) + QLatin1Char(' ') + deviza;
}

}  // namespace

std::function<void(const QString&)>& NyugtaEladasMegnyitas() {
  static std::function<void(const QString&)> megnyitas;
  return megnyitas;
}

double TEladottOsszesenek::ArresSzazalek() const {
  const double ar = ArresErtek + BeszerzesiErtek;
  return ar == 0 ? 0 : ArresErtek / ar * 100;
}

double TEladottOsszesenek::HaszonSzazalek() const {
  return BeszerzesiErtek > 0 ? ArresErtek / BeszerzesiErtek * 100 : 100;
}

TSzamlateteleslistaForm::TSzamlateteleslistaForm(QWidget* parent)
    : TNyilvantartasKeret(
          [] {
            TNyilvantartasBeallitas b;
            b.AblakNev = QStringLiteral("SzamlateteleslistaForm");
            b.Cim = QStringLiteral("Eladott tételek listája");
            b.DarabSzo = QStringLiteral("tétel");
            b.TempTabla = QStringLiteral("tempeladotttetelek");
            b.GridKulcs = QStringLiteral("Eladott tételek listája V2");
            b.SugoLap = QStringLiteral("kimutatas_teteleslista.htm");
            b.KezdoRendezoMezo = QStringLiteral("KELT");
            b.NevMezo = QStringLiteral("TERMEKNEV");
            b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
            b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
            b.MasodikRendezoMezo = QStringLiteral("SZAMLASZAM");
            b.OszlopLablec = true;
            return b;
          }(),
          nullptr, parent) {
  auto* cimke = new QLabel(QStringLiteral("Beszerzési ár számítása:"), this);
  ComboBeszarCalc = new QComboBox(this);
  ComboBeszarCalc->setObjectName(QStringLiteral("ComboBeszarCalc"));
  ComboBeszarCalc->addItems(ElabeModok());
  const int tarolt =
      int(ElabeModok().indexOf(RegistryOlvas(true, kBeallitasok, kBeszarMod, ElabeModok().constFirst())));
  ComboBeszarCalc->setCurrentIndex(std::max(0, tarolt));
  KeresoPanel->addWidget(cimke);
  KeresoPanel->addWidget(ComboBeszarCalc);
  TobbRaktar = TobbRaktarVan(true);
  QString felajanlas = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"),
                                     QStringLiteral("MEGNEVEZES"));
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  SzuroAlaphelyzet();
  parancsok();
  connect(ComboBeszarCalc, &QComboBox::activated, this, [this] { beszarModValtas(); });
}

TSzamlateteleslistaForm::~TSzamlateteleslistaForm() {
  try {
    TempTablaTorles(MainConnection, QStringLiteral("tempszamlatetelek"));
    TempTablaTorles(MainConnection, ElabeBeszarTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TSzamlateteleslistaForm::parancsok() {
  const TTetelListaParancsok p =
      TetelListaParancsok(QStringLiteral("Számla további adatai"), [this] { SzamlakAttekintes(); }, {}, {});
  SzamlakAttekintesAct = p.Bizonylat;
  TermekAdatlapAct = p.TermekAdatlap;
  UAdatlapAct = p.PartnerAdatlap;
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  ParancsBekotes(SzuresKiAct, [this] {
    SzuroAlaphelyzet();
    ujListaElejen();
  });
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, kNyomtatasJog, [this] { return std::make_unique<TSzamlateteleslistanyomtForm>(this); });
}

void TSzamlateteleslistaForm::SzuroAlaphelyzet() { SzamlaSzuroAlaphelyzet(SzuroAdatok, SzuroListak); }

bool TSzamlateteleslistaForm::SzuresMeghivasa(bool nincsFrissites) {
  const bool rendben = SzamlaSzuresDialogus(SzuroAdatok, SzuroListak, false, this);
  if (rendben && !nincsFrissites)
    ujListaElejen();
  return rendben;
}

// A new filter starts at the first row.
void TSzamlateteleslistaForm::ujListaElejen() {
  PozicioID = 0;
  Frissites();
  wwDBGrid1->setFocus();
}

void TSzamlateteleslistaForm::InduloElsoalaphelyzet() {
  const QString idoszak = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés dátum intervallum"),
                                        QStringLiteral("EV"));
  const bool teljesites = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés felajánlás mező"),
                                        QStringLiteral("UGYFELNEV")) == QLatin1String("TELJESITES");
  QDate tol;
  QDate ig;
  try {
    IdoszakDatumok(tol, ig, idoszak);
  } catch (const std::invalid_argument&) {
    return;
  }
  (teljesites ? SzuroAdatok.TeljesitesTol : SzuroAdatok.KeltTol) = tol;
  (teljesites ? SzuroAdatok.TeljesitesIg : SzuroAdatok.KeltIg) = ig;
}

int TSzamlateteleslistaForm::BeszarMod() const { return std::max(0, ComboBeszarCalc->currentIndex()); }

bool TSzamlateteleslistaForm::NettoEgysegar() const {
  if (BeszarMod() > 0)
    return !ElabeBruttoMod(BeszarMod());
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
}

void TSzamlateteleslistaForm::beszarModValtas() {
  RegistryIr(true, kBeallitasok, kBeszarMod, ComboBeszarCalc->currentText());
  PozicioID = AktualisID();
  Frissites();
}

// A column of the list before the cost: its name and its expression over
// the item row (szt), the invoice (sz), the product (t), the VAT key (afk)
// and the warehouse (rkt).
struct TTetelOszlop {
  QString nev;
  QString kifejezes;
};

QList<TTetelOszlop> TSzamlateteleslistaForm::tetelOszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const auto sz = [](const char* nev) { return TTetelOszlop{QLatin1String(nev), QStringLiteral("sz.") + QLatin1String(nev)}; };
  const auto szt = [](const char* nev) {
    return TTetelOszlop{QLatin1String(nev), QStringLiteral("szt.") + QLatin1String(nev)};
  };
  const auto t = [](const char* nev) { return TTetelOszlop{QLatin1String(nev), QStringLiteral("t.") + QLatin1String(nev)}; };
  const auto ker = [](const char* nev, const QString& kifejezes, int tizedes) {
    return TTetelOszlop{QLatin1String(nev), kerekitett(kifejezes, tizedes)};
  };
  const auto hazai = [&](const char* nev, const char* oszlop, int tizedes) {
    return ker(nev, QStringLiteral("szt.") + QLatin1String(oszlop) + QStringLiteral("*sz.arfolyam::numeric"), tizedes);
  };
  return {sz("ugyfelid"),
          sz("ugyfelnev"),
          sz("szamlaszam"),
          sz("kelt"),
          szt("id"),
          szt("termekid"),
          szt("termeknev"),
          szt("termekkod"),
          szt("cikkszam"),
          szt("vtsz"),
          szt("mee"),
          t("nincsarres"),
          t("keszletkezeles"),
          szt("kedvezmeny"),
          {QStringLiteral("megjegyzes"), QStringLiteral("substring(szt.megjegyzes,1,255)")},
          sz("devizanem"),
          sz("arfolyam"),
          sz("tipusinfo"),
          ker("mennyiseg", QStringLiteral("szt.mennyiseg"), f.MennyisegTizedes),
          ker("egysegarnetto", QStringLiteral("szt.egysegarnetto"), EgysegarTizedesek),
          ker("egysegarbrutto", QStringLiteral("szt.egysegarbrutto"), EgysegarTizedesek),
          ker("netto", QStringLiteral("szt.netto"), OsszegTizedesek),
          ker("afa", QStringLiteral("szt.afa"), OsszegTizedesek),
          ker("brutto", QStringLiteral("szt.brutto"), OsszegTizedesek),
          hazai("egysegarnettobase", "egysegarnetto", f.FoDevizaEgysegarTizedes),
          hazai("egysegarbruttobase", "egysegarbrutto", f.FoDevizaEgysegarTizedes),
          hazai("nettobase", "netto", f.FoDevizaReszTizedes),
          hazai("afabase", "afa", f.FoDevizaReszTizedes),
          hazai("bruttobase", "brutto", f.FoDevizaReszTizedes),
          {QStringLiteral("afakulcs"), QStringLiteral("afk.rovidnev")},
          {QStringLiteral("raktarneve"), QStringLiteral("rkt.megnevezes")}};
}

QString TSzamlateteleslistaForm::tetelekSQL(QStringList& leiras) {
  const bool partnercsoport = PartnercsoportKijelolve(SzuroListak);
  QStringList oszlopok;
  for (const TTetelOszlop& o : tetelOszlopok())
    oszlopok << o.kifejezes + QStringLiteral(" as ") + o.nev;
  QStringList sql{QStringLiteral("create temp table tempszamlatetelek as select ") + oszlopok.join(QLatin1Char(',')) +
                  QLatin1Char(',') + beszarKifejezes(BeszarMod()) +
                  QStringLiteral(" as beszar from biztetel szt join szamla sz on sz.id=szt.fejid "
                                 "join termek t on t.id=szt.termekid left join afakulcs afk on afk.id=szt.afakod "
                                 "left join raktar rkt on rkt.id=szt.raktarid ") +
                  (partnercsoport ? QStringLiteral("join ugyfel u on u.id=sz.ugyfelid ") : QString()) +
                  QStringLiteral("where szt.fejtipus='S' ")};
  SzamlaFeltetelek(sql, leiras, SzuroAdatok, SzuroListak, false);
  SzamlaTetelFeltetelek(sql, leiras, QStringLiteral("szt"), SzuroAdatok, SzuroListak);
  return sql.join(QLatin1Char(' '));
}

// The listed rows with the costs that the row-by-row pass found in place of
// their first ones ("offset 0" keeps the cost converted once per row, not in
// each derived column).
QString TSzamlateteleslistaForm::soronkentiBeszarForras() const {
  QStringList oszlopok;
  for (const TTetelOszlop& o : tetelOszlopok())
    oszlopok << QStringLiteral("l.") + o.nev;
  return QStringLiteral("(select ") + oszlopok.join(QLatin1Char(',')) +
         QStringLiteral(",coalesce(b.beszar::numeric,l.beszar) as beszar from tempszamlatetelek l left join ") +
         ElabeBeszarTabla + QStringLiteral(" b on b.id=l.id offset 0) l");
}

// Builds the rows with their costs; the frame then makes the list of
// derived columns from them.
QStringList TSzamlateteleslistaForm::ListaSQL(QStringList& leiras) {
  const TMainFormAdatok& f = Foablak();
  TobbDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1;
  OsszegTizedesek = TobbDeviza ? 2 : f.FoDevizaReszTizedes;
  EgysegarTizedesek = TobbDeviza ? MaxDevizaTizedesjegy() : f.FoDevizaEgysegarTizedes;
  m_netto = NettoEgysegar();
  const QString sql = tetelekSQL(leiras);
  TempTablaTorles(MainConnection, QStringLiteral("tempszamlatetelek"));
  if (!SzuroAdatok.Ervenytelenitett)
    StornozottSzamlakTempTabla();
  if (!SzuroAdatok.Modositott)
    HelyesbitettSzamlakTempTabla();
  IdokorlatNelkuliUtasitas(sql);
  if (!ElabeSoronkent(BeszarMod()))
    return {arresSQL(QStringLiteral("tempszamlatetelek"), ElabeBruttoMod(BeszarMod()))};
  setEnabled(false);
  struct Visszakapcsolas {
    QWidget* w;
    ~Visszakapcsolas() { w->setEnabled(true); }
  } visszakapcsolas{this};
  SoronkentiBeszarSzamitas(BeszarMod());
  return {arresSQL(soronkentiBeszarForras(), ElabeBruttoMod(BeszarMod()))};
}

QList<TNyilvOszlop> TSzamlateteleslistaForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const int mod = BeszarMod();
  const bool beszar = mod > 0;
  const bool brutto = ElabeBruttoMod(mod);
  const QString hazai = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  const QString koltsegUtotag = TobbDeviza ? hazai : QString();
  const auto koltsegFelirat = [&](const QString& netto, const QString& br) {
    return (brutto ? br : netto) + koltsegUtotag;
  };
  const int ear = f.FoDevizaEgysegarTizedes;
  const int resz = f.FoDevizaReszTizedes;
  const Qt::Alignment kozep = Qt::AlignHCenter;
  return {
      {QStringLiteral("SZAMLASZAM"), QStringLiteral("Bizonylatszám"), 14},
      {QStringLiteral("KELT"), QStringLiteral("Kelt"), 12, true, kozep},
      {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35},
      {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 35},
      {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
      {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
      {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
      {QStringLiteral("RAKTARNEVE"), QStringLiteral("Érintett raktár"), 20, TobbRaktar},
      {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7, true, {}, f.MennyisegTizedes},
      {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
      {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 8, true, {}, 2, QStringLiteral("%")},
      {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14, m_netto, {}, EgysegarTizedesek},
      {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14, !m_netto, {}, EgysegarTizedesek},
      {QStringLiteral("DEVIZANEM"), QStringLiteral("Pénzn."), 3, true, kozep},
      {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA"), 3},
      {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14, true, {}, OsszegTizedesek},
      {QStringLiteral("AFA"), QStringLiteral("Áfa"), 14, true, {}, OsszegTizedesek},
      {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14, true, {}, OsszegTizedesek},
      {QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + hazai, 10, TobbDeviza, {}, 4},
      {QStringLiteral("EGYSEGARNETTOBASE"), QStringLiteral("Egységár") + hazai, 14, m_netto && TobbDeviza, {}, ear},
      {QStringLiteral("EGYSEGARBRUTTOBASE"), QStringLiteral("Br. egységár") + hazai, 14, !m_netto && TobbDeviza, {},
       ear},
      {QStringLiteral("BESZAR"), koltsegFelirat(QStringLiteral("Beszerzési ár"), QStringLiteral("Br. beszerzési ár")),
       14, beszar, {}, ear},
      {QStringLiteral("ARRES"), koltsegFelirat(QStringLiteral("Árrés"), QStringLiteral("Br. árrés")), 14, beszar, {},
       ear},
      {QStringLiteral("NETTOBASE"), QStringLiteral("Nettó") + hazai, 14, TobbDeviza, {}, resz},
      {QStringLiteral("AFABASE"), QStringLiteral("Áfa") + hazai, 14, TobbDeviza, {}, resz},
      {QStringLiteral("BRUTTOBASE"), QStringLiteral("Bruttó") + hazai, 14, TobbDeviza, {}, resz},
      {QStringLiteral("BESZERTEK"),
       koltsegFelirat(QStringLiteral("Beszerzés értéke"), QStringLiteral("Br. beszerzés értéke")), 14, beszar, {},
       resz},
      {QStringLiteral("ARRESERTEK"), koltsegFelirat(QStringLiteral("Árrés összesen"), QStringLiteral("Br. árrés összesen")),
       14, beszar, {}, resz},
      {QStringLiteral("ARRESSZAZALEK"), QStringLiteral("Árrés %"), 10, beszar, {}, 2, QStringLiteral("%")},
      {QStringLiteral("HASZONSZAZALEK"), QStringLiteral("Haszon %"), 10, beszar, {}, 2, QStringLiteral("%")},
      {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
  };
}

// The totals summed exactly by the server, once turned into doubles.
void TSzamlateteleslistaForm::CalcOsszesen() {
  QHash<QString, double> tovabbi;
  TEladottOsszesenek o;
  static_cast<TTetelOsszesenek&>(o) = TetelOsszesitesOlvasas(
      QStringLiteral("tempeladotttetelek"), QStringLiteral("1"),
      {QStringLiteral("beszertek"), QStringLiteral("arresertek")}, tovabbi);
  o.BeszerzesiErtek = tovabbi.value(QStringLiteral("beszertek"));
  o.ArresErtek = tovabbi.value(QStringLiteral("arresertek"));
  m_osszesen = o;
}

// The footer texts under the columns: totals, the rate of a one-currency
// list, and the margin and markup as ratios of the totals.
QHash<QString, QString> TSzamlateteleslistaForm::OszlopLablecek() {
  CalcOsszesen();
  const TMainFormAdatok& f = Foablak();
  const TEladottOsszesenek& o = m_osszesen;
  QHash<QString, QString> l = TetelOsszesitoLablecek(o, OsszegTizedesek);
  if (BeszarMod() > 0) {
    const int d = f.FoDevizaReszTizedes;
    l.insert(QStringLiteral("BESZERTEK"), szamEsDeviza(o.BeszerzesiErtek, d, f.FoDevizanem));
    l.insert(QStringLiteral("ARRESERTEK"), szamEsDeviza(o.ArresErtek, d, f.FoDevizanem));
    l.insert(QStringLiteral("ARRESSZAZALEK"), SzamFormazas(o.ArresSzazalek(), 2) + QLatin1Char('%'));
    l.insert(QStringLiteral("HASZONSZAZALEK"), SzamFormazas(o.HaszonSzazalek(), 2) + QLatin1Char('%'));
  }
  return l;
}

void TSzamlateteleslistaForm::SzamlakAttekintes() {
  if (SorDarab() == 0)
    return;
  const QString szamlaszam = AktualisErtek(QStringLiteral("szamlaszam")).toString();
  if (AktualisErtek(QStringLiteral("tipusinfo")).toString() == QLatin1String("N")) {
    if (!JogosultsagEllenorzes(QStringLiteral("NYUGTA_BELEP")))
      return;
    if (NyugtaEladasMegnyitas())
      NyugtaEladasMegnyitas()(szamlaszam);
    else
      TajekoztatoUzenet(QStringLiteral("Hamarosan"));
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("SZAMLANYILV_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("SzamlanyilvForm")}))
    return;
  TSzamlanyilvForm szamlak;
  szamlak.SzuroAlaphelyzet();
  szamlak.SzuroAdatok.Szamlaszam = szamlaszam;
  szamlak.SzuroAdatok.SzamlaszamSzurMod = 1;
  ModalMutat(&szamlak);
}

void TSzamlateteleslistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Eladott tételek listája"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {},
                                    {QStringLiteral("KEDVEZMENY"), QStringLiteral("ARRESSZAZALEK"),
                                     QStringLiteral("HASZONSZAZALEK")});
  t.SorSzin = [](int) { return QColor(); };
  const TEladottOsszesenek o = m_osszesen;
  const auto tetelOsszesito = TetelListaOsszesito(o);
  t.Osszesito = [o, tetelOsszesito](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    const QString& m = oszlop.Mezo;
    if (m == QLatin1String("BESZERTEK") || m == QLatin1String("ARRESERTEK"))
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    if (m == QLatin1String("ARRESSZAZALEK"))
      return o.ArresSzazalek() / 100;
    if (m == QLatin1String("HASZONSZAZALEK"))
      return o.HaszonSzazalek() / 100;
    return tetelOsszesito(oszlop, tartomany);
  };
  ExportIras(t, fajl);
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

void EladottTetelekMegnyitasa(const QString& tipusok) {
  TSzamlateteleslistaForm ablak;
  if (!tipusok.isEmpty())
    ablak.SzuroAdatok.Tipusok = tipusok;
  ablak.InduloElsoalaphelyzet();
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) !=
          QLatin1String("0") &&
      !ablak.SzuresMeghivasa(true))
    return;
  ModalMutat(&ablak);
}

void EladottTetelekTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Szmlatteleklistja2"), [] { EladottTetelekMegnyitasa(QString()); });
  parancsBeallitas(QStringLiteral("Szmlkttelei1"), [] { EladottTetelekMegnyitasa(QStringLiteral("G12EK")); });
  parancsBeallitas(QStringLiteral("Nyugtseladsokttelei1"), [] { EladottTetelekMegnyitasa(QStringLiteral("N")); });
}
