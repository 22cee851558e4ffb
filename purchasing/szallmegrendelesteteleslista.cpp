#include "purchasing/szallmegrendelesteteleslista.h"

#include <QAction>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/szallmegrendelesszures.h"
#include "purchasing/szallmegrendelesteteleslistanyomt.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kTabla = QStringLiteral("tempszmegrendlistatetelek");
const QString kNyomtatasJog = QStringLiteral("SZ_MEGRENDELES_LISTANYOMTATAS");

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = QStringLiteral("SzallMegrendelesteteleslistaForm");
  b.Cim = QStringLiteral("Szállítói megrendelés-tételek listája");
  b.DarabSzo = QStringLiteral("tétel");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("SzallMegrendeles-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_szmegrendeles.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("TERMEKNEV");
  b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
  b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
  b.MasodikRendezoMezo = QStringLiteral("FEJID");
  b.OszlopLablec = true;
  return b;
}

QString kerekitett(const char* oszlop, int tizedes) {
  return QStringLiteral("round(mt.") + QLatin1String(oszlop) + QStringLiteral("::numeric,") + QString::number(tizedes) +
         QStringLiteral(") as ") + QLatin1String(oszlop);
}

}  // namespace

TSzallMegrendelesteteleslistaForm::TSzallMegrendelesteteleslistaForm(QWidget* parent)
    : TNyilvantartasKeret(beallitas(), nullptr, parent) {
  setMinimumWidth(800 * logicalDpiX() / 96);
  PolchelyKezeles = BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
  TobbRaktar = TobbRaktarVan(true);
  const QString felajanlas =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  SzuroAlaphelyzet();
  const TTetelListaParancsok p =
      TetelListaParancsok(QStringLiteral("Megrendelés további adatai"), [this] { MegrendelesMegnyitas(); }, {}, {});
  MegrendelesAct = p.Bizonylat;
  UAdatlapAct = p.PartnerAdatlap;
  TermekAdatlapAct = p.TermekAdatlap;
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  ParancsBekotes(SzuresKiAct, [this] {
    SzuroAlaphelyzet();
    PozicioID = 0;
    Frissites();
  });
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, kNyomtatasJog,
                        [this] { return std::make_unique<TSzallMegrendelesteteleslistanyomtForm>(this, this); });
}

TSzallMegrendelesteteleslistaForm::~TSzallMegrendelesteteleslistaForm() {
  try {
    TempTablaTorles(MainConnection, kTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TSzallMegrendelesteteleslistaForm::SzuroAlaphelyzet() {
  TSzuresCsopLista* l = SzuroListak;
  SzallMegrendelesSzuroAdatokAlaphelyzet(SzuroAdatok, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10],
                                         l[11], l[12]);
}

void TSzallMegrendelesteteleslistaForm::InduloElsoalaphelyzet() { KimutatasIdoszak(SzuroAdatok.KeltTol, SzuroAdatok.KeltIg); }

bool TSzallMegrendelesteteleslistaForm::SzuresMeghivasa(bool nincsFrissites) {
  return SzuroRekordSzures(*this, nincsFrissites,
                           [this] { return SzallMegrendelesSzuresDialogus(SzuroAdatok, SzuroListak, true, this); });
}

bool TSzallMegrendelesteteleslistaForm::nettoEgysegar() const {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
}

QStringList TSzallMegrendelesteteleslistaForm::ListaSQL(QStringList& leiras) {
  const TMainFormAdatok& f = Foablak();
  const bool tobbDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1;
  OsszegTizedes = tobbDeviza ? 2 : f.FoDevizaReszTizedes;
  EgysegarTizedes = tobbDeviza ? MaxDevizaTizedesjegy() : f.FoDevizaEgysegarTizedes;
  const TSzuresCsopLista* l = SzuroListak;
  const bool termekcsoport = !NincsKijelolve(l[9]) || !NincsKijelolve(l[10]) || !NincsKijelolve(l[11]);
  const bool polchely = PolchelyKezeles && !SzuroAdatok.Polchely.trimmed().isEmpty();
  QStringList sql{
      QStringLiteral("create temp table ") + kTabla +
          QStringLiteral(" as select m.ugyfelid,u.szlanev as UGYFELNEV,m.iktatoszam,m.kelt,mt.fejid,mt.id,mt.termekid,"
                         "mt.termeknev,mt.termekkod,mt.cikkszam,mt.vtsz,mt.mee,mt.kedvezmeny,"
                         "substring(mt.megjegyzes,1,255) as megjegyzes, m.devizanem, "),
      kerekitett("mennyiseg", f.MennyisegTizedes) + QStringLiteral(", ") + kerekitett("egysegarnetto", EgysegarTizedes) +
          QStringLiteral(", ") + kerekitett("egysegarbrutto", EgysegarTizedes) + QStringLiteral(", ") +
          kerekitett("netto", OsszegTizedes) + QStringLiteral(", ") + kerekitett("afa", OsszegTizedes) +
          QStringLiteral(", ") + kerekitett("brutto", OsszegTizedes) + QStringLiteral(", "),
      QStringLiteral("0::numeric as nettobase, 0::numeric as afabase, 0::numeric as bruttobase, "
                     "(select a.rovidnev from afakulcs a where a.id=mt.afakod) afakulcs, "
                     "(select r.megnevezes from raktar r where r.id=mt.raktarid) raktarneve, "),
      PolchelyKezeles ? QStringLiteral("(select p2.azonosito from polchely p2 where p2.raktarid=mt.raktarid and "
                                       "p2.termekid=mt.termekid limit 1) as polchelyazonosito ")
                      : QStringLiteral("cast('' as citext) as polchelyazonosito "),
      QStringLiteral("from szmegrendelestetel mt, szmegrendeles m, ugyfel u ") +
          (termekcsoport ? QStringLiteral(",termek t ") : QString()) +
          (polchely ? QStringLiteral(",polchely p ") : QString()),
      QStringLiteral("where m.id=mt.fejid and u.id=m.ugyfelid ") +
          (termekcsoport ? QStringLiteral("AND t.id=mt.termekid ") : QString())};
  if (polchely) {
    sql << QStringLiteral("AND p.raktarid=mt.raktarid AND p.termekid=mt.termekid ");
    SzovegSzures(sql, leiras, SzuroAdatok.Polchely, SzuroAdatok.PolchelySzurMod, QStringLiteral("p.azonosito"),
                 QStringLiteral("az aktuális polchely"));
  }
  SzallMegrendelesSzuroFeltetelek(sql, leiras, SzuroAdatok, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[12]);
  TetelSzuroFeltetelek(sql, leiras, QStringLiteral("mt"), SzuroAdatok.Tetel, l[7], l[8], l[9], l[10], l[11]);
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TSzallMegrendelesteteleslistaForm::Oszlopok() const {
  const int menny = Foablak().MennyisegTizedes;
  const bool netto = nettoEgysegar();
  const Qt::Alignment kozep = Qt::AlignHCenter;
  return {{QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 7},
          {QStringLiteral("IKTATOSZAM"), QStringLiteral("Iktatószám"), 12},
          {QStringLiteral("KELT"), QStringLiteral("Kelt"), 10, true, kozep},
          {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35},
          {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 35},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
          {QStringLiteral("RAKTARNEVE"), QStringLiteral("Érintett raktár"), 20, TobbRaktar},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7, true, {}, menny},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 8, true, {}, 2, QStringLiteral("%")},
          {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14, netto, {}, EgysegarTizedes},
          {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14, !netto, {}, EgysegarTizedes},
          {QStringLiteral("DEVIZANEM"), QStringLiteral("Pénzn."), 3, true, kozep},
          {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA"), 3},
          {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14, true, {}, OsszegTizedes},
          {QStringLiteral("AFA"), QStringLiteral("Áfa"), 14, true, {}, OsszegTizedes},
          {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14, true, {}, OsszegTizedes},
          {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
          {QStringLiteral("POLCHELYAZONOSITO"), QStringLiteral("Aktuális polchely"), 20, PolchelyKezeles}};
}

QHash<QString, QString> TSzallMegrendelesteteleslistaForm::OszlopLablecek() {
  QHash<QString, double> tovabbi;
  m_osszesen = TetelOsszesitesOlvasas(kTabla, QStringLiteral("1"), {}, tovabbi);
  QHash<QString, QString> l = TetelOsszesitoLablecek(m_osszesen, OsszegTizedes);
  for (const char* alap : {"NETTOBASE", "AFABASE", "BRUTTOBASE", "ARFOLYAM"})
    l.remove(QLatin1String(alap));
  return l;
}

void TSzallMegrendelesteteleslistaForm::MegrendelesMegnyitas() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")))
    return;
  SzallMegrendelesMegnyitasa(AktualisErtek(QStringLiteral("fejid")).toInt());
  wwDBGrid1->setFocus();
}

void TSzallMegrendelesteteleslistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Szállítói megrendelés-tételek listája"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {QStringLiteral("KEDVEZMENY")});
  t.SorSzin = [](int) { return QColor(); };
  t.Osszesito = TetelListaOsszesito(m_osszesen);
  ExportIras(t, fajl);
}

void SzallMegrendelesTetelekMegnyitasa() {
  if (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("SzallMegrendelesteteleslistaForm")}))
    return;
  TSzallMegrendelesteteleslistaForm ablak;
  ablak.InduloElsoalaphelyzet();
  if (KimutatasElottSzures() && !ablak.SzuresMeghivasa(true))
    return;
  ModalMutat(&ablak);
}
