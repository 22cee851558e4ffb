#include "invoices/szamlateteleslista.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/szamok.h"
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

QString szam(int n) { return QString::number(n); }

// The list's first order (issue date, number, row), which its rows are
// stored in and read in by the grid without a sort: over the invoice and
// item rows (prefixes given) or over the list's own columns.
QString listaSorrend(const QString& szamla = QString(), const QString& tetel = QString()) {
  return QStringLiteral(" order by ") + szamla + QStringLiteral("kelt nulls first,") + szamla +
         QStringLiteral("szamlaszam::text,") + tetel + QStringLiteral("id");
}
// The whole list built with its costs, before it takes the frame's name.
const QString kKeszLista = QStringLiteral("tempeladottkesz");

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
  return QStringLiteral("CASE WHEN ") + ElabeJelzoSQL(QStringLiteral("t.nincsarres")) + QStringLiteral(" THEN ") +
         HazaiErtekSQL(ElabeBruttoMod(mod) ? QStringLiteral("szt.egysegarbrutto") : QStringLiteral("szt.egysegarnetto"),
                       QStringLiteral("sz.arfolyam"), e) +
         QStringLiteral(" ELSE (") + kifejezes + QStringLiteral(")::numeric END");
}

// The list (the table named) from its rows (a table or a sub-select with the
// columns given and BESZAR) and their derived columns: cost value, margin,
// margin % and markup %; the cost value and the margin rounded once a row.
// Rows given in the list's order are taken as they come, each row's cost
// converted once; rows in no order are put in it after their derived
// columns, which the parallel workers that join them then compute.
QString arresSQL(const QString& tabla, const QStringList& oszlopok, const QString& forras, bool brutto,
                 bool rendezendo = false) {
  const QString p = brutto ? QStringLiteral("bruttobase") : QStringLiteral("nettobase");
  const QString d = szam(Foablak().FoDevizaReszTizedes);
  const QString e = szam(Foablak().FoDevizaEgysegarTizedes);
  return QStringLiteral("create temp table ") + tabla + QStringLiteral(" as select ") + oszlopok.join(QLatin1Char(',')) +
         QStringLiteral(",beszar,beszertek,round(") + p + QStringLiteral("-beszertek,") + d +
         QStringLiteral(") arresertek,arres,CASE WHEN egysegar") + p +
         QStringLiteral("=0 THEN 0 ELSE (arres/egysegar") + p +
         QStringLiteral(")*100 END as arresszazalek,CASE WHEN beszar=0 THEN 100 ELSE (arres/beszar)*100 END as "
                        "haszonszazalek from (select *,round(mennyiseg*beszar,") +
         d + QStringLiteral(") beszertek,round(egysegar") + p + QStringLiteral("-beszar,") + e +
         QStringLiteral(") arres from ") + forras +
         (rendezendo ? QStringLiteral(") l") + listaSorrend() : QStringLiteral(" offset 0) l"));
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
    : TTeteleslistaKeret(
          [] {
            TTeteleslistaBeallitas b;
            b.AblakNev = QStringLiteral("SzamlateteleslistaForm");
            b.Cim = QStringLiteral("Eladott tételek listája");
            b.TempTabla = QStringLiteral("tempeladotttetelek");
            b.GridKulcs = QStringLiteral("Eladott tételek listája V2");
            b.SugoLap = QStringLiteral("kimutatas_teteleslista.htm");
            b.MasodikRendezoMezo = QStringLiteral("SZAMLASZAM");
            b.NyomtatasJog = QStringLiteral("SZAMLATETELLISTA_NYOMTATAS");
            b.BizonylatFelirat = QStringLiteral("Számla további adatai");
            b.TovabbiOsszegek = {QStringLiteral("beszertek"), QStringLiteral("arresertek")};
            b.SzazalekMezok = {QStringLiteral("KEDVEZMENY"), QStringLiteral("ARRESSZAZALEK"),
                               QStringLiteral("HASZONSZAZALEK")};
            b.ExportUtanElsoSor = true;
            b.EpitesSorrendben = true;
            b.LapozottHelyekkel = true;
            return b;
          }(),
          nullptr, [this] { SzamlakAttekintes(); },
          [this] { return std::make_unique<TSzamlateteleslistanyomtForm>(this); }, parent) {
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
  SzuroAlaphelyzet();
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  ParancsBekotes(SzuresKiAct, [this] {
    SzuroAlaphelyzet();
    ujListaElejen();
  });
  ParancsBekotes(ExcelAct, [this] { TeteleslistaExport(*this); });
  connect(ComboBeszarCalc, &QComboBox::activated, this, [this] { beszarModValtas(); });
}

TSzamlateteleslistaForm::~TSzamlateteleslistaForm() {
  try {
    TempTablaTorles(MainConnection, QStringLiteral("tempszamlatetelek"));
    TempTablaTorles(MainConnection, ElabeBeszarTabla);
    TempTablaTorles(MainConnection, kKeszLista);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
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
  return TTeteleslistaKeret::NettoEgysegar();
}

void TSzamlateteleslistaForm::beszarModValtas() {
  RegistryIr(true, kBeallitasok, kBeszarMod, ComboBeszarCalc->currentText());
  PozicioID = AktualisID();
  Frissites();
}

// The columns of the list before the cost, over the item row (szt), the
// invoice (sz), the product (t), the VAT key (afk) and the warehouse (rkt).
QList<TTetelSQLOszlop> TSzamlateteleslistaForm::tetelOszlopok() const {
  const auto sz = [](const char* nev) {
    return TTetelSQLOszlop{QLatin1String(nev), QStringLiteral("sz.") + QLatin1String(nev)};
  };
  const auto szt = [](const char* nev) {
    return TTetelSQLOszlop{QLatin1String(nev), QStringLiteral("szt.") + QLatin1String(nev)};
  };
  const auto t = [](const char* nev) {
    return TTetelSQLOszlop{QLatin1String(nev), QStringLiteral("t.") + QLatin1String(nev)};
  };
  // The keys of the list's first order lead: a sort reaches them in each
  // row without walking the texts before them.
  return QList<TTetelSQLOszlop>{sz("kelt"),
                                sz("szamlaszam"),
                                szt("id"),
                                sz("ugyfelid"),
                                sz("ugyfelnev"),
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
                                sz("tipusinfo")} +
         OsszegKifejezesek(QStringLiteral("szt"), QStringLiteral("sz")) +
         QList<TTetelSQLOszlop>{{QStringLiteral("afakulcs"), QStringLiteral("afk.rovidnev")},
                                {QStringLiteral("raktarneve"), QStringLiteral("rkt.megnevezes")}};
}

// The FROM and WHERE of the listed item rows, with the further join given.
QString TSzamlateteleslistaForm::tetelekForras(QStringList& leiras, const QString& kapcsolas) {
  const bool partnercsoport = PartnercsoportKijelolve(SzuroListak);
  QStringList sql{QStringLiteral("from biztetel szt join szamla sz on sz.id=szt.fejid "
                                 "join termek t on t.id=szt.termekid left join afakulcs afk on afk.id=szt.afakod "
                                 "left join raktar rkt on rkt.id=szt.raktarid ") +
                  (partnercsoport ? QStringLiteral("join ugyfel u on u.id=sz.ugyfelid ") : QString()) + kapcsolas +
                  QStringLiteral(" where szt.fejtipus='S' ")};
  SzamlaFeltetelek(sql, leiras, SzuroAdatok, SzuroListak, false);
  SzamlaTetelFeltetelek(sql, leiras, QStringLiteral("szt"), SzuroAdatok, SzuroListak);
  return sql.join(QLatin1Char(' '));
}

// The list's rows before the derived columns, with the method's first cost
// (or the one in the cost table b, when there is one), in the list's order
// (the parallel workers sort their parts) or in none.
QString TSzamlateteleslistaForm::tetelekSelect(const QString& forras, bool koltsegTabla, bool sorrendben) const {
  QStringList oszlopok;
  for (const TTetelSQLOszlop& o : tetelOszlopok())
    oszlopok << o.Kifejezes + QStringLiteral(" as ") + o.Nev;
  const QString beszar = beszarKifejezes(BeszarMod());
  return QStringLiteral("select ") + oszlopok.join(QLatin1Char(',')) + QLatin1Char(',') +
         (koltsegTabla ? QStringLiteral("coalesce(b.beszar::numeric,") + beszar + QLatin1Char(')') : beszar) +
         QStringLiteral(" as beszar ") + forras +
         (sorrendben ? listaSorrend(QStringLiteral("sz."), QStringLiteral("szt.")) : QString());
}

QStringList TSzamlateteleslistaForm::tetelOszlopNevek() const {
  QStringList nevek;
  for (const TTetelSQLOszlop& o : tetelOszlopok())
    nevek << o.Nev;
  return nevek;
}

// The listed rows with the costs that the row-by-row pass found in place of
// their first ones ("offset 0" keeps the cost converted once per row, not in
// each derived column). Each cost is looked up by its row's key, so that the
// rows keep their stored order, which a join would not promise.
QString TSzamlateteleslistaForm::soronkentiBeszarForras() const {
  return QStringLiteral("(select l.") + tetelOszlopNevek().join(QStringLiteral(",l.")) +
         QStringLiteral(",coalesce((select b.beszar from ") + ElabeBeszarTabla +
         QStringLiteral(" b where b.id=l.id)::numeric,l.beszar) as beszar from tempszamlatetelek l offset 0) l");
}

// Builds the rows with their costs; the frame then makes the list of
// derived columns from them, or takes the list built whole.
QStringList TSzamlateteleslistaForm::ListaSQL(QStringList& leiras) {
  const QString forras = tetelekForras(leiras, QString());
  TempTablaTorles(MainConnection, QStringLiteral("tempszamlatetelek"));
  TempTablaTorles(MainConnection, kKeszLista);
  if (!SzuroAdatok.Ervenytelenitett)
    StornozottSzamlakTempTabla();
  if (!SzuroAdatok.Modositott)
    HelyesbitettSzamlakTempTabla();
  const auto epites = [this, &forras] {
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("create temp table tempszamlatetelek as ") + tetelekSelect(forras, false));
  };
  const bool brutto = ElabeBruttoMod(BeszarMod());
  const QString tabla = TetelBeallitas().TempTabla;
  if (!ElabeSoronkent(BeszarMod())) {
    ElabeListaTranzakcio(epites);
    return {arresSQL(tabla, tetelOszlopNevek(), QStringLiteral("tempszamlatetelek"), brutto)};
  }
  // The whole list in one statement: the rows joined with their costs, their
  // derived columns computed and the rows sorted by parallel workers.
  const auto keszEpites = [&](const QString& koltsegTabla) {
    QStringList leirasMasodszor;
    const QString sorok = tetelekSelect(
        tetelekForras(leirasMasodszor, QStringLiteral("left join ") + koltsegTabla + QStringLiteral(" b on b.id=szt.id")),
        true, false);
    Lekerdezes(MainConnection)
        .ExecSQL(arresSQL(kKeszLista, tetelOszlopNevek(), QLatin1Char('(') + sorok + QStringLiteral(") l"), brutto, true));
  };
  setEnabled(false);
  struct Visszakapcsolas {
    QWidget* w;
    ~Visszakapcsolas() { w->setEnabled(true); }
  } visszakapcsolas{this};
  // The listed rows are issued before the day after the filter's last one.
  const QString mozgasokIg =
      SzuroAdatok.KeltIg.isValid()
          ? QStringLiteral("datum<'") + SzuroAdatok.KeltIg.addDays(1).toString(Qt::ISODate) + QLatin1Char('\'')
          : QString();
  // FIFO may start from the layers stored at the start of the filter's first
  // year, when the filter reaches that day.
  const QDate evKezdet = SzuroAdatok.KeltTol.isValid() ? QDate(SzuroAdatok.KeltTol.year(), 1, 1) : QDate();
  const QDate allapotNap = !SzuroAdatok.KeltIg.isValid() || SzuroAdatok.KeltIg >= evKezdet ? evKezdet : QDate();
  if (SoronkentiBeszarSzamitas(BeszarMod(), {QStringLiteral("select szt.id,szt.termekid,") +
                                                 ElabeArresesKeszletesSQL(QStringLiteral("t.")) +
                                                 QStringLiteral(",sz.kelt,szt.datum ") + forras,
                                             epites, keszEpites, mozgasokIg, allapotNap}))
    return {QStringLiteral("alter table ") + kKeszLista + QStringLiteral(" rename to ") + tabla};
  return {arresSQL(tabla, tetelOszlopNevek(), soronkentiBeszarForras(), brutto)};
}

QList<TNyilvOszlop> TSzamlateteleslistaForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const int mod = BeszarMod();
  const bool beszar = mod > 0;
  const bool brutto = ElabeBruttoMod(mod);
  const QString koltsegUtotag = TobbDeviza ? QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')') : QString();
  const auto koltsegFelirat = [&](const QString& netto, const QString& br) {
    return (brutto ? br : netto) + koltsegUtotag;
  };
  const int ear = f.FoDevizaEgysegarTizedes;
  const int resz = f.FoDevizaReszTizedes;
  const QList<TNyilvOszlop> koltseg{
      {QStringLiteral("BESZAR"), koltsegFelirat(QStringLiteral("Beszerzési ár"), QStringLiteral("Br. beszerzési ár")),
       14, beszar, {}, ear},
      {QStringLiteral("ARRES"), koltsegFelirat(QStringLiteral("Árrés"), QStringLiteral("Br. árrés")), 14, beszar, {},
       ear}};
  return QList<TNyilvOszlop>{{QStringLiteral("SZAMLASZAM"), QStringLiteral("Bizonylatszám"), 14},
                             {QStringLiteral("KELT"), QStringLiteral("Kelt"), 12, true, Qt::AlignHCenter},
                             {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35}} +
         TermekOszlopok() +
         QList<TNyilvOszlop>{{QStringLiteral("RAKTARNEVE"), QStringLiteral("Érintett raktár"), 20, TobbRaktar}} +
         OsszegOszlopok(true) + HazaiOszlopok(koltseg) +
         QList<TNyilvOszlop>{
             {QStringLiteral("BESZERTEK"),
              koltsegFelirat(QStringLiteral("Beszerzés értéke"), QStringLiteral("Br. beszerzés értéke")), 14, beszar,
              {}, resz},
             {QStringLiteral("ARRESERTEK"),
              koltsegFelirat(QStringLiteral("Árrés összesen"), QStringLiteral("Br. árrés összesen")), 14, beszar, {},
              resz},
             {QStringLiteral("ARRESSZAZALEK"), QStringLiteral("Árrés %"), 10, beszar, {}, 2, QStringLiteral("%")},
             {QStringLiteral("HASZONSZAZALEK"), QStringLiteral("Haszon %"), 10, beszar, {}, 2, QStringLiteral("%")},
             {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
         };
}

// The frame's totals with the cost and the margin; their footers with a
// cost method: the sums and the margin and markup as ratios of the totals.
void TSzamlateteleslistaForm::SajatLablecek(QHash<QString, QString>& lablecek) {
  TEladottOsszesenek o;
  static_cast<TTetelOsszesenek&>(o) = TTeteleslistaKeret::Osszesen();
  o.BeszerzesiErtek = TovabbiOsszeg(QStringLiteral("beszertek"));
  o.ArresErtek = TovabbiOsszeg(QStringLiteral("arresertek"));
  m_osszesen = o;
  if (BeszarMod() == 0)
    return;
  lablecek.insert(QStringLiteral("BESZERTEK"), HazaiOsszegSzoveg(o.BeszerzesiErtek));
  lablecek.insert(QStringLiteral("ARRESERTEK"), HazaiOsszegSzoveg(o.ArresErtek));
  lablecek.insert(QStringLiteral("ARRESSZAZALEK"), SzamFormazas(o.ArresSzazalek(), 2) + QLatin1Char('%'));
  lablecek.insert(QStringLiteral("HASZONSZAZALEK"), SzamFormazas(o.HaszonSzazalek(), 2) + QLatin1Char('%'));
}

QVariant TSzamlateteleslistaForm::SajatExportOsszeg(const QString& mezo) const {
  if (mezo == QLatin1String("ARRESSZAZALEK"))
    return m_osszesen.ArresSzazalek() / 100;
  if (mezo == QLatin1String("HASZONSZAZALEK"))
    return m_osszesen.HaszonSzazalek() / 100;
  return {};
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
