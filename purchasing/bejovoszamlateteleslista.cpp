#include "purchasing/bejovoszamlateteleslista.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "common/szuresablakkeret.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaszures.h"
#include "purchasing/bejovoszamlateteleslistanyomt.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("BejovoSzamlateteleslistaForm");
const QString kTabla = QStringLiteral("tempbejovoszamlatetelek");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kNyomtatasJog = QStringLiteral("BEJOVOSZAMLA_LISTANYOMTATAS");
const QString kCim = QStringLiteral("Bejövő számlatételek listája");

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = kCim;
  b.DarabSzo = QStringLiteral("tétel");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Bejovo szamla-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_bejovoszamla.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("TERMEKNEV");
  b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
  b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.OszlopLablec = true;
  return b;
}

// "round(<expr>,<decimals>) as <name>" over exact numbers.
QString kerekitett(const QString& kifejezes, int tizedes, const char* nev) {
  return QStringLiteral("round((") + kifejezes + QStringLiteral(")::numeric,") + QString::number(tizedes) +
         QStringLiteral(") as ") + QLatin1String(nev);
}

// The line's amount in the home currency.
QString hazai(const char* oszlop, int tizedes, const char* nev) {
  return kerekitett(QStringLiteral("bt.") + QLatin1String(oszlop) + QStringLiteral("*b.arfolyam::numeric"), tizedes, nev);
}

QString szamEsDeviza(double ertek, int tizedes, const QString& deviza) {
  return SzamFormazas(ertek, quint8(tizedes)) + QLatin1Char(' ') + deviza;
}

}  // namespace

TBejovoSzamlateteleslistaForm::TBejovoSzamlateteleslistaForm(TBejovoszamlaSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  setMinimumWidth(800 * logicalDpiX() / 96);
  const QString felajanlas =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  const TTetelListaParancsok p =
      TetelListaParancsok(QStringLiteral("Számla további adatai"), [this] { SzamlakAttekintes(); }, {}, {});
  SzamlakAttekintesAct = p.Bizonylat;
  UAdatlapAct = p.PartnerAdatlap;
  TermekAdatlapAct = p.TermekAdatlap;
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("ModositBtn")))
    gomb->setText(QStringLiteral("Számla"));
  for (QAction* a : Jobbgombosmenu->actions())
    if (a->text() == QStringLiteral("Bizonylat további adatai"))
      a->setText(QStringLiteral("Számla további adatai"));
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, kNyomtatasJog,
                        [this] { return std::make_unique<TBejovoSzamlateteleslistanyomtForm>(this, this); });
}

TBejovoSzamlateteleslistaForm::~TBejovoSzamlateteleslistaForm() {
  try {
    TempTablaTorles(MainConnection, kTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

bool TBejovoSzamlateteleslistaForm::NettoEgysegar() const {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
}

// One row a line; a line is listed when it and its invoice meet the filter.
QStringList TBejovoSzamlateteleslistaForm::ListaSQL(QStringList& leiras) {
  const TMainFormAdatok& f = Foablak();
  m_tobbDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1;
  OsszegTizedes = 2;
  EgysegarTizedes = std::max(MaxDevizaTizedesjegy(), 2);
  const int ear = f.FoDevizaEgysegarTizedes;
  const int resz = f.FoDevizaReszTizedes;
  const bool termekcsoport = SzuresForm->TermekcsoportKijelolve();
  const QStringList ertekek{
      kerekitett(QStringLiteral("bt.mennyiseg"), f.MennyisegTizedes, "mennyiseg"),
      kerekitett(QStringLiteral("bt.egysegarnetto"), EgysegarTizedes, "egysegarnetto"),
      kerekitett(QStringLiteral("bt.egysegarbrutto"), EgysegarTizedes, "egysegarbrutto"),
      kerekitett(QStringLiteral("bt.netto"), OsszegTizedes, "netto"),
      kerekitett(QStringLiteral("bt.afa"), OsszegTizedes, "afa"),
      kerekitett(QStringLiteral("bt.brutto"), OsszegTizedes, "brutto"),
      hazai("egysegarnetto", ear, "egysegarnettobase"),
      hazai("egysegarbrutto", ear, "egysegarbruttobase"),
      hazai("netto", resz, "nettobase"),
      hazai("afa", resz, "afabase"),
      kerekitett(QStringLiteral("bt.afa*b.arfolyam::numeric*(bt.szazalekbanlevonhato::numeric/100)"), resz,
                 "levonhatoafabase"),
      hazai("brutto", resz, "bruttobase")};
  QStringList sql{
      QStringLiteral("create temp table ") + kTabla +
          QStringLiteral(" as select bt.fejid,b.ugyfelid,u.szlanev as UGYFELNEV,b.szamlaszam,b.kelt,bt.id,bt.termekid,"
                         "bt.termeknev,bt.termekkod,bt.cikkszam,bt.vtsz,bt.mee,bt.szazalekbanlevonhato,"),
      QStringLiteral("substring(bt.megjegyzes,1,255) as megjegyzes, b.devizanem, b.arfolyam,"),
      ertekek.join(QStringLiteral(", ")) + QStringLiteral(", "),
      QStringLiteral("(select a.rovidnev from afakulcs a where a.id=bt.afakod) afakulcs "),
      QStringLiteral("from bejovoszamlatetel bt, bejovoszamla b, ugyfel u ") +
          (termekcsoport ? QStringLiteral(",termek t ") : QString()),
      QStringLiteral("where b.id=bt.fejid AND u.id=b.ugyfelid ") +
          (termekcsoport ? QStringLiteral("and t.id=bt.termekid ") : QString())};
  SzuresForm->Feltetelek(sql, leiras);
  SzuresForm->TetelFeltetelek(sql, leiras);
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TBejovoSzamlateteleslistaForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const bool netto = NettoEgysegar();
  const bool t = m_tobbDeviza;
  const QString alap = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  const int ear = f.FoDevizaEgysegarTizedes;
  const int resz = f.FoDevizaReszTizedes;
  const Qt::Alignment kozep = Qt::AlignHCenter;
  return {{QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 7},
          {QStringLiteral("SZAMLASZAM"), QStringLiteral("Bizonylatszám"), 14},
          {QStringLiteral("KELT"), QStringLiteral("Számla kelte"), 10, true, kozep},
          {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35},
          {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 35},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7, true, {}, f.MennyisegTizedes},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14, netto, {}, EgysegarTizedes},
          {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14, !netto, {}, EgysegarTizedes},
          {QStringLiteral("DEVIZANEM"), QStringLiteral("Pénzn."), 3, true, kozep},
          {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA"), 3},
          {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14, true, {}, OsszegTizedes},
          {QStringLiteral("AFA"), QStringLiteral("Áfa"), 14, true, {}, OsszegTizedes},
          {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14, true, {}, OsszegTizedes},
          {QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + alap, 10, t, {}, 4},
          {QStringLiteral("EGYSEGARNETTOBASE"), QStringLiteral("Egységár") + alap, 14, t && netto, {}, ear},
          {QStringLiteral("EGYSEGARBRUTTOBASE"), QStringLiteral("Br. egységár") + alap, 14, t && !netto, {}, ear},
          {QStringLiteral("NETTOBASE"), QStringLiteral("Nettó") + alap, 14, t, {}, resz},
          {QStringLiteral("AFABASE"), QStringLiteral("Áfa") + alap, 14, t, {}, resz},
          {QStringLiteral("BRUTTOBASE"), QStringLiteral("Bruttó") + alap, 14, t, {}, resz},
          {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
          {QStringLiteral("SZAZALEKBANLEVONHATO"), QStringLiteral("ÁFA levon."), 10, true, kozep, 2, QStringLiteral("%")},
          {QStringLiteral("LEVONHATOAFABASE"), QStringLiteral("Levonható ÁFA") + alap, 14, true, {}, resz},
          {QStringLiteral("UGYFELID"), QString(), 8, false},
          {QStringLiteral("TERMEKID"), QString(), 8, false},
          {QStringLiteral("ID"), QString(), 8, false}};
}

QHash<QString, QString> TBejovoSzamlateteleslistaForm::OszlopLablecek() {
  QHash<QString, double> tovabbi;
  m_osszesen = TetelOsszesitesOlvasas(kTabla, QStringLiteral("1"), {QStringLiteral("levonhatoafabase")}, tovabbi);
  OsszLevonhatoAfaBase = tovabbi.value(QStringLiteral("levonhatoafabase"));
  QHash<QString, QString> l = TetelOsszesitoLablecek(m_osszesen, OsszegTizedes);
  const TMainFormAdatok& f = Foablak();
  l.insert(QStringLiteral("LEVONHATOAFABASE"), szamEsDeviza(OsszLevonhatoAfaBase, f.FoDevizaReszTizedes, f.FoDevizanem));
  return l;
}

void TBejovoSzamlateteleslistaForm::SzamlakAttekintes() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("BejovoSzamlanyilvForm")}))
    return;
  QLineEdit* tol = SzuresForm->sorszam->Tol;
  QLineEdit* ig = SzuresForm->sorszam->Ig;
  // Written back however the register ends.
  struct Visszaallitas {
    QLineEdit *tol, *ig;
    QString eredetiTol, eredetiIg;
    ~Visszaallitas() {
      tol->setText(eredetiTol);
      ig->setText(eredetiIg);
    }
  } visszaallitas{tol, ig, tol->text(), ig->text()};
  const QString szam = AktualisErtek(QStringLiteral("fejid")).toString();
  tol->setText(szam);
  ig->setText(szam);
  {
    TBejovoSzamlanyilvForm szamlak(SzuresForm);
    szamlak.KivalasztasID = -1;
    szamlak.HivoAblakNev = windowTitle();
    ModalMutat(&szamlak);
  }
  wwDBGrid1->setFocus();
}

void TBejovoSzamlateteleslistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(kCim);
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {QStringLiteral("SZAZALEKBANLEVONHATO")});
  t.SorSzin = [](int) { return QColor(); };
  const auto tetelOsszesito = TetelListaOsszesito(m_osszesen);
  t.Osszesito = [tetelOsszesito](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    if (oszlop.Mezo == QLatin1String("LEVONHATOAFABASE"))
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    return tetelOsszesito(oszlop, tartomany);
  };
  ExportIras(t, fajl);
}

void BejovoSzamlaTetelekMegnyitasa() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")) ||
      AblakHatterbenNyitva({QStringLiteral("BejovoszamlaSzuresForm"), kAblakNev}))
    return;
  TBejovoszamlaSzuresForm szuro;
  szuro.SzuresTorlese();
  TBejovoSzamlateteleslistaForm ablak(&szuro);
  szuro.InduloIdoszak();
  if (KimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&ablak);
}
