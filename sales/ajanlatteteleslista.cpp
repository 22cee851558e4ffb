#include "sales/ajanlatteteleslista.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/listanyomtkeret.h"
#include "common/szuresablakkeret.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "sales/ajanlatnyilv.h"
#include "sales/ajanlatszures.h"
#include "sales/ajanlatteteleslistanyomt.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kTabla = QStringLiteral("tempajanlattetelek");
const QString kNyomtatasJog = QStringLiteral("ARAJANLAT_LISTANYOMTATAS");

// "round(<expr>,<decimals>) as <name>" over exact numbers.
QString kerekitett(const QString& kifejezes, int tizedes, const char* nev) {
  return QStringLiteral("round((") + kifejezes + QStringLiteral(")::numeric,") + QString::number(tizedes) +
         QStringLiteral(") as ") + QLatin1String(nev);
}

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = QStringLiteral("AjanlatteteleslistaForm");
  b.Cim = QStringLiteral("Árajánlat-tételek listája");
  b.DarabSzo = QStringLiteral("tétel");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Arajanlat-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_ajanlat.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.NevMezo = QStringLiteral("TERMEKNEV");
  b.OszlopLablec = true;
  return b;
}

}  // namespace

TAjanlatteteleslistaForm::TAjanlatteteleslistaForm(TAjanlatSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  const QString felajanlas = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  setMinimumWidth(800);
  parancsok();
}

TAjanlatteteleslistaForm::~TAjanlatteteleslistaForm() {
  try {
    TempTablaTorles(MainConnection, kTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TAjanlatteteleslistaForm::parancsok() {
  const TTetelListaParancsok p = TetelListaParancsok(
      QStringLiteral("Árajánlat további adatai"),
      [this] {
        if (SorDarab() > 0)
          AjanlatMegtekintes(AktualisErtek(QStringLiteral("fejid")).toInt());
      },
      {}, {});
  BizonylatAttekintesAct = p.Bizonylat;
  TermekAdatlapAct = p.TermekAdatlap;
  UAdatlapAct = p.PartnerAdatlap;
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("ModositBtn")))
    gomb->setText(QStringLiteral("Árajánlat"));
  for (QAction* a : Jobbgombosmenu->actions())
    if (a->text() == QStringLiteral("Bizonylat további adatai"))
      a->setText(BizonylatAttekintesAct->text());
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, kNyomtatasJog, [this] { return std::make_unique<TAjanlatteteleslistanyomtForm>(this); });
}

void TAjanlatteteleslistaForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

// The lines that match, with the header's filter on sz and the line
// conditions directly on szt.
QStringList TAjanlatteteleslistaForm::ListaSQL(QStringList& leiras) {
  const TMainFormAdatok& f = Foablak();
  TobbDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1;
  OsszegTizedesek = TobbDeviza ? 2 : f.FoDevizaReszTizedes;
  EgysegarTizedesek = TobbDeviza ? MaxDevizaTizedesjegy() : f.FoDevizaEgysegarTizedes;
  m_netto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
  const QString hazai = QStringLiteral("*sz.arfolyam");
  const QStringList oszlopok{
      QStringLiteral("sz.ugyfelid,sz.ugyfelnev,szt.fejid,sz.kelt,szt.id,"
                     "szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,szt.vtsz,szt.mee,szt.kedvezmeny,"
                     "substring(szt.megjegyzes,1,255) as megjegyzes,sz.devizanem,sz.arfolyam"),
      kerekitett(QStringLiteral("szt.mennyiseg"), f.MennyisegTizedes, "mennyiseg"),
      kerekitett(QStringLiteral("szt.egysegarnetto"), EgysegarTizedesek, "egysegarnetto"),
      kerekitett(QStringLiteral("szt.egysegarbrutto"), EgysegarTizedesek, "egysegarbrutto"),
      kerekitett(QStringLiteral("szt.netto"), OsszegTizedesek, "netto"),
      kerekitett(QStringLiteral("szt.afa"), OsszegTizedesek, "afa"),
      kerekitett(QStringLiteral("szt.brutto"), OsszegTizedesek, "brutto"),
      kerekitett(QStringLiteral("szt.egysegarnetto") + hazai, f.FoDevizaEgysegarTizedes, "egysegarnettobase"),
      kerekitett(QStringLiteral("szt.egysegarbrutto") + hazai, f.FoDevizaEgysegarTizedes, "egysegarbruttobase"),
      kerekitett(QStringLiteral("szt.netto") + hazai, f.FoDevizaReszTizedes, "nettobase"),
      kerekitett(QStringLiteral("szt.afa") + hazai, f.FoDevizaReszTizedes, "afabase"),
      kerekitett(QStringLiteral("szt.brutto") + hazai, f.FoDevizaReszTizedes, "bruttobase"),
      QStringLiteral("(select a.rovidnev from afakulcs a where a.id=szt.afakod) afakulcs")};
  QStringList sql{
      QStringLiteral("create temp table ") + kTabla + QStringLiteral(" as select ") + oszlopok.join(QLatin1Char(',')) +
          QStringLiteral(" from arajanlattetel szt join arajanlat sz on sz.id=szt.fejid ") +
          (SzuresForm->PartnercsoportKijelolve() ? QStringLiteral("join ugyfel u on u.id=sz.ugyfelid ") : QString()) +
          (SzuresForm->TermekcsoportKijelolve() ? QStringLiteral("join termek t on t.id=szt.termekid ") : QString()) +
          QStringLiteral("where szt.fejid>0 ")};
  SzuresForm->Feltetelek(sql, leiras, QStringLiteral("sz"));
  SzuresForm->TetelFeltetelek(sql, leiras, QStringLiteral("szt"));
  return {sql.join(QLatin1Char(' '))};
}

QList<TNyilvOszlop> TAjanlatteteleslistaForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const QString hazai = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  const int ear = f.FoDevizaEgysegarTizedes;
  const int resz = f.FoDevizaReszTizedes;
  const Qt::Alignment kozep = Qt::AlignHCenter;
  return {
      {QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 6},
      {QStringLiteral("KELT"), QStringLiteral("Kelt"), 12, true, kozep},
      {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35},
      {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 35},
      {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
      {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
      {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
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
      {QStringLiteral("NETTOBASE"), QStringLiteral("Nettó") + hazai, 14, TobbDeviza, {}, resz},
      {QStringLiteral("AFABASE"), QStringLiteral("Áfa") + hazai, 14, TobbDeviza, {}, resz},
      {QStringLiteral("BRUTTOBASE"), QStringLiteral("Bruttó") + hazai, 14, TobbDeviza, {}, resz},
      {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
  };
}

// The totals summed exactly by the server, once turned into doubles.
QHash<QString, QString> TAjanlatteteleslistaForm::OszlopLablecek() {
  QHash<QString, double> nincs;
  m_osszesen = TetelOsszesitesOlvasas(kTabla, QStringLiteral("1"), {}, nincs);
  return TetelOsszesitoLablecek(m_osszesen, OsszegTizedesek);
}

void TAjanlatteteleslistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Árajánlat-tételek listája"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {QStringLiteral("KEDVEZMENY")});
  t.SorSzin = [](int) { return QColor(); };
  t.Osszesito = TetelListaOsszesito(m_osszesen);
  ExportIras(t, fajl);
  wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

void AjanlatteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("rajnlatokttelei1"), [] {
    if (!JogosultsagEllenorzes(QStringLiteral("ARAJANLATNYILV_BELEP")) ||
        AblakHatterbenNyitva({QStringLiteral("AjanlatSzuresForm"), QStringLiteral("AjanlatteteleslistaForm")}))
      return;
    TAjanlatSzuresForm szuro;
    szuro.SzuresTorlese();
    TAjanlatteteleslistaForm ablak(&szuro);
    ablak.InduloElsoalaphelyzet();
    if (SzuresElobbKell() && ModalMutat(&szuro) != QDialog::Accepted)
      return;
    ModalMutat(&ablak);
  });
}
