/*
 * Builds the list of stock movements in a temporary table and shows, totals and exports it.
 * ListaSQL stacks one SELECT per chosen document kind and sets the currency flag and decimals that
 * the columns and footers use. ListaEpitesUtan then replaces a placeholder column with a running
 * balance if the list holds a single product, and OsszvaltozasKesz tells the display whether that
 * succeeded. The footers leave their totals in m_osszesen, from which the export takes its summary
 * row. The functions at the end prepare a filter, construct the list over it and run it as a modal
 * window.
 */
#include "reports/mozgaslista.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/mozgaslistanyomt.h"
#include "reports/mozgaslistaszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
// The build, the balance, the totals and the destructor all reach the table by this one name.
const QString kTabla = QStringLiteral("tempmozgaslista");
// Guards the Excel export as well as printing.
const QString kNyomtatasJog = QStringLiteral("MOZGASLISTA_NYOMTATAS");
// The settings of the list's build: the sort of a year's rows stays in
// memory, and the headers and products of a short period are looked up by
// key (the company's tables are read from memory, where a look-up costs
// little more than a page read in order). No kind is merged with its headers
// in header order, which reads the kind's rows of every year to find those
// of the period. The last, four workers for the kinds, only over a period
// longer than a quarter: a month's rows gain less from them than their
// start costs.
const std::pair<const char*, const char*> kEpitesBeallitasok[] = {{"work_mem", "'256MB'"},
                                                                  {"random_page_cost", "1.1"},
                                                                  {"enable_mergejoin", "off"},
                                                                  {"max_parallel_workers_per_gather", "4"}};
// July to September is the longest quarter with 92 days. The difference of the two dates is
// compared, so 1 July to 1 October, 92 days apart, still counts as short and 1 July to 2 October
// as long.
constexpr int kHosszuIdoszakNapjai = 92;

// The filter's period is open or longer than a quarter.
bool hosszuIdoszak(const TDatumTartomany& kelt) {
  const QDate tol = TSzuresAblakKeret::Datum(kelt.Tol);
  const QDate ig = TSzuresAblakKeret::Datum(kelt.Ig);
  // A date that is not valid counts as an open end, and an open period as a long one.
  return !tol.isValid() || !ig.isValid() || tol.daysTo(ig) > kHosszuIdoszakNapjai;
}

QString szam(int n) { return QString::number(n); }

// The kinds in the order of their SELECTs. Letters and expressions are the
// program's own: no typed text reaches them.
const QList<TMozgasFajta>& fajtak() {
  const QString id = QStringLiteral("sz.id::text");
  const QString partnerId = QStringLiteral("sz.ugyfelid");
  const QString partnerNev = QStringLiteral("sz.ugyfelnev");
  // Kinds without a partner give constants in place of header columns. The id 0 is what adatlap
  // later recognises as no partner.
  const QString nincsId = QStringLiteral("0");
  const QString nincsNev = QStringLiteral("''");
  const auto szoveg = [](const char* s) { return QLatin1Char('\'') + QString::fromUtf8(s) + QLatin1Char('\''); };
  // The list is built at the first call and kept. G and Y share one header table, so only the
  // row's fejtipus tells them apart. The last flag says whether the header has a currency and a
  // rate; without it oszlopok puts the home currency and the rate 1.
  static const QList<TMozgasFajta> f{
      {QLatin1Char('S'), QStringLiteral("szamla"),
       QStringLiteral("(CASE WHEN ") + BetuJelzoSQL(QStringLiteral("sz.tipusinfo"), QLatin1Char('N')) +
           QStringLiteral(" THEN 'Nyugtás eladás' ELSE 'Számla' END)"),
       partnerId, partnerNev,
       QStringLiteral("sz.szamlaszam"), true},
      {QLatin1Char('Z'), QStringLiteral("szallitolevel"), szoveg("Szállítólevél"), partnerId, partnerNev,
       QStringLiteral("sz.bizonylatszam"), true},
      {QLatin1Char('+'), QStringLiteral("bevetbizonylat"), szoveg("Bevételezés"), partnerId, partnerNev, id, false},
      {QLatin1Char('L'), QStringLiteral("leltar"), szoveg("Leltárkorrekció"), nincsId, nincsNev, id, false},
      {QLatin1Char('U'), QStringLiteral("munkalap"), szoveg("Munkalap"), partnerId, partnerNev, id, true},
      {QLatin1Char('W'), QStringLiteral("atadas"), szoveg("Átadás"), nincsId, nincsNev, id, false},
      {QLatin1Char('G'), QStringLiteral("gyartasbizonylat"), szoveg("Összeszerelés"), nincsId, nincsNev, id, false},
      {QLatin1Char('Y'), QStringLiteral("gyartasbizonylat"), szoveg("Szétszerelés"), nincsId, nincsNev, id, false},
  };
  return f;
}

// round(<double column>::numeric, tizedes): a whole value goes through
// bigint, the same number without the costly conversion of a double to
// numeric (by its printed digits).
QString valosKerekites(const QString& oszlop, int tizedes) {
  // Below 1e15 a double holds whole numbers exactly and they fit a bigint, so the short way loses
  // nothing. With two decimals 12 goes through bigint and gives 12.00, while 2.345 takes the
  // numeric branch and gives 2.35. The column's text is inserted five times, so it should be a
  // plain column name.
  return QStringLiteral(
             "round((CASE WHEN %1=trunc(%1) AND abs(%1)<1e15 THEN %1::bigint::numeric ELSE %1::numeric END),%2)")
      .arg(oszlop)
      .arg(tizedes);
}

// The columns of one kind's SELECT, each typed so that the kinds' rows
// stack into one table.
QStringList oszlopok(const TMozgasFajta& f, int tizedesEar, int tizedesResz, bool polchely) {
  // UNION ALL pairs columns by position, so every kind has to return the same columns in the same
  // order and types. The aliases szt, sz, t, ak, rk and ph come from the joins in ListaSQL; ph is
  // joined there only when shelves are shown, so polchely must be given that same flag.
  const TMainFormAdatok& a = Foablak();
  // Fills two columns. In osszvaltozas it is only a placeholder that gives the column its type and
  // scale: ListaEpitesUtan overwrites it for a single product, and otherwise OsszvaltozasLathato
  // keeps it out of sight.
  const QString mennyiseg = valosKerekites(QStringLiteral("szt.mennyiseg"), a.MennyisegTizedes);
  // The two-argument round of PostgreSQL takes numeric only, so this is for the price and amount
  // columns; the quantities are doubles and need valosKerekites.
  const auto ker = [](const char* mezo, int tizedes) {
    return QStringLiteral("round(szt.%1,%2) as %1").arg(QLatin1String(mezo)).arg(tizedes);
  };
  // Home-currency values: converted by the header's rate where it has one.
  const auto hazai = [&f](const char* mezo, int tizedes) {
    const QString ertek = QStringLiteral("szt.") + QLatin1String(mezo);
    return (f.Deviza ? HazaiErtekSQL(ertek, QStringLiteral("sz.arfolyam"), tizedes)
                     : QStringLiteral("round(%1,%2)").arg(ertek).arg(tizedes)) +
           QStringLiteral(" as %1base").arg(QLatin1String(mezo));
  };
  // The keys of the list's order come first: a sort finds them in each row
  // without walking the texts before them.
  return {QStringLiteral("szt.datum,(CASE WHEN szt.keszletvaltozas>0 THEN 1 ELSE 2 END) as calcsorrend,szt.fejid,szt.id"),
          f.Tipus + QStringLiteral("::varchar(15) as bizonylattipus"),
          f.PartnerID + QStringLiteral("::integer as ugyfelid"),
          f.PartnerNev + QStringLiteral("::varchar(100) as ugyfelnev"),
          f.Bizonylatszam + QStringLiteral("::varchar(13) as bizonylatszam"),
          QStringLiteral("szt.fejtipus::varchar(1) as fejtipus,szt.termekid"),
          QStringLiteral("szt.termeknev::varchar(100) as termeknev,szt.termekkod::varchar(20) as termekkod,"
                         "szt.cikkszam::varchar(20) as cikkszam,szt.vtsz::varchar(15) as vtsz,szt.mee::varchar(5) as mee,"
                         "szt.lotazonosito::varchar(20) as lotazonosito,szt.szavatossagido,szt.kedvezmeny"),
          QStringLiteral("substring(szt.megjegyzes,1,255)::varchar(255) as megjegyzes"),
          mennyiseg + QStringLiteral(" as mennyiseg"),
          mennyiseg + QStringLiteral(" as osszvaltozas"),
          QStringLiteral("(CASE WHEN ") + BetuJelzoSQL(QStringLiteral("t.keszletkezeles"), QLatin1Char('T')) +
              QStringLiteral(" THEN ") + valosKerekites(QStringLiteral("szt.keszletvaltozas"), a.MennyisegTizedes) +
              QStringLiteral(" ELSE 0::numeric END) as keszletvaltozas"),
          ker("egysegarnetto", tizedesEar),
          ker("egysegarbrutto", tizedesEar),
          ker("netto", tizedesResz),
          ker("afa", tizedesResz),
          ker("brutto", tizedesResz),
          (f.Deviza ? QStringLiteral("sz.devizanem") : HazaiDevizanemSQL()) + QStringLiteral("::varchar(3) as devizanem"),
          (f.Deviza ? QStringLiteral("sz.arfolyam") : QStringLiteral("1")) + QStringLiteral("::float8 as arfolyam"),
          hazai("egysegarnetto", a.FoDevizaEgysegarTizedes),
          hazai("egysegarbrutto", a.FoDevizaEgysegarTizedes),
          hazai("netto", a.FoDevizaReszTizedes),
          hazai("afa", a.FoDevizaReszTizedes),
          hazai("brutto", a.FoDevizaReszTizedes),
          QStringLiteral("ak.rovidnev::varchar(3) as afakulcs"),
          QStringLiteral("rk.megnevezes::varchar(30) as raktarneve"),
          (polchely ? QStringLiteral("ph.azonosito") : QStringLiteral("''")) +
              QStringLiteral("::varchar(20) as polchelyazonosito")};
}

bool kimutatasElottSzures() {
  // Any stored value other than "0" counts as yes.
  return RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) !=
         QLatin1String("0");
}

}  // namespace

TMozgaslistaForm::TMozgaslistaForm(TMozgaslistaSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(
          [] {
            TNyilvantartasBeallitas b;
            b.AblakNev = QStringLiteral("MozgaslistaForm");
            b.Cim = QStringLiteral("Készletmozgások listája");
            b.DarabSzo = QStringLiteral("tétel");
            b.TempTabla = kTabla;
            b.GridKulcs = QStringLiteral("Készletmozgások listája");
            b.SugoLap = QStringLiteral("kimutatas_mozgaslista.htm");
            b.KezdoRendezoMezo = QStringLiteral("DATUM");
            b.NevMezo = QStringLiteral("TERMEKNEV");
            b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
            b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
            // After DATUM these keys give the order in which ListaSQL sorts the table and in which
            // the balance is summed. Changing them in one place only would show balances that do
            // not follow from the row above.
            b.MasodikRendezoMezo = QStringLiteral("CALCSORREND,FEJID,ID");
            b.OszlopLablec = true;
            // Holds because ListaSQL writes the table already sorted; ListaEpitesUtan withdraws it
            // once its update has moved the rows.
            b.EpitesSorrendben = true;
            b.Lapozott = true;
            b.LapozottHelyekkel = true;
            return b;
          }(),
          szuro, parent),
      SzuresForm(szuro) {
  TobbRaktar = TobbRaktarVan(true);
  const QString felajanlas = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  // The setting names the product table's columns, but the name is called TERMEKNEV in this list,
  // so MEGNEVEZES and any unknown value are mapped to that.
  KeresoOszlop = felajanlas == QLatin1String("TERMEKKOD") || felajanlas == QLatin1String("CIKKSZAM")
                     ? felajanlas
                     : QStringLiteral("TERMEKNEV");
  parancsok();
}

TMozgaslistaForm::~TMozgaslistaForm() {
  // A destructor must not let an exception out, as that would end the program.
  try {
    TempTablaTorles(MainConnection, kTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TMozgaslistaForm::parancsok() {
  const TTetelListaParancsok p = TetelListaParancsok(
      QStringLiteral("Bizonylat további adatai"), [this] { BizonylatMegtekintes(); }, [this] { adatlap(true); },
      [this] { adatlap(false); });
  BizonylatMegtekintesAct = p.Bizonylat;
  TermekAdatlapAct = p.TermekAdatlap;
  UAdatlapAct = p.PartnerAdatlap;
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, kNyomtatasJog, [this] { return std::make_unique<TMozgaslistanyomtForm>(this); });
}

// Oszlopok shows exactly one of the net and gross unit prices by this answer; any setting other
// than "0" means gross.
bool TMozgaslistaForm::NettoEgysegar() {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
}

// The balance was summed in ascending date order. Under another sort, or with the dates
// descending, a row's figure would no longer follow from the one above it, so the column and the
// colour of SorSzin are both withheld.
bool TMozgaslistaForm::OsszvaltozasLathato() const {
  return OsszvaltozasKesz && RendezoMezo.compare(QLatin1String("DATUM"), Qt::CaseInsensitive) == 0 &&
         RendezesIrany == QLatin1String("ASC");
}

void TMozgaslistaForm::InduloElsoalaphelyzet() {
  QDate tol;
  QDate ig;
  // Without a period the filter keeps its dates and its stock handling choice untouched.
  if (!KimutatasIdoszak(tol, ig))
    return;
  TSzuresAblakKeret::DatumBeallitas(SzuresForm->kelt.Tol, tol);
  TSzuresAblakKeret::DatumBeallitas(SzuresForm->kelt.Ig, ig);
  SzuresForm->combokeszletkezeles->setCurrentIndex(0);
}

// The sign with which a row enters the totals, worked out from the temporary table's own columns.
// Sales kinds count 1 and receipts of goods -1. For G and W goods leaving count 1 and goods
// arriving -1, for Y the other way round: a G row with the change -3 adds, one with +1 subtracts.
// A zero change counts 1 in these three kinds, and L rows count 0.
QString TMozgaslistaForm::ElojelSQL() {
  return QStringLiteral(
      "(CASE WHEN fejtipus IN ('S','Z','U') THEN 1 WHEN fejtipus='+' THEN -1 "
      "WHEN fejtipus IN ('G','W') THEN (CASE WHEN keszletvaltozas<=0 THEN 1 ELSE -1 END) "
      "WHEN fejtipus='Y' THEN (CASE WHEN keszletvaltozas>=0 THEN 1 ELSE -1 END) ELSE 0 END)");
}

// One SELECT per ticked and available kind, stacked into the list's table.
QStringList TMozgaslistaForm::ListaSQL(QStringList& leiras) {
  const TMainFormAdatok& a = Foablak();
  // Rows of different currencies share the amount columns, so one number of decimals has to serve
  // the whole list. Oszlopok and OszlopLablecek read these members later, so they describe the
  // list built last.
  TobbDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1;
  TizedesResz = TobbDeviza ? 2 : a.FoDevizaReszTizedes;
  TizedesEar = TobbDeviza ? MaxDevizaTizedesjegy() : a.FoDevizaEgysegarTizedes;
  // Cleared before the rebuild, so that a balance of the previous list cannot be taken for one of
  // the new.
  OsszvaltozasKesz = false;
  const TMozgaslistaSzuresForm& sz = *SzuresForm;
  if (!sz.MindenTipusKijelolve()) {
    QString sor = QStringLiteral("a bizonylat típusa szerint:");
    for (const QString& felirat : sz.KijeloltTipusFeliratok())
      sor += QLatin1Char(' ') + felirat + QLatin1Char(',');
    leiras << sor;
  }
  QStringList feltetelLeiras;
  QStringList atadasLeiras;
  QStringList selectek;
  // One product's rows are read once by its index; each kind takes its own
  // from them instead of matching the kind's rows of every product.
  const int termekId = sz.TermekID();
  // With a product chosen, the kinds read from the WITH query put before the first SELECT below,
  // so the two places must use the same name.
  const QString tetelek = termekId > 0 ? QStringLiteral("termektetelek") : QStringLiteral("biztetel");
  for (const TMozgasFajta& f : fajtak()) {
    if (!sz.TipusKijelolve(f.Betu) || !TMozgaslistaSzuresForm::TipusElerheto(f.Betu))
      continue;
    // The header and the product are inner joins, so a row lacking either is left out. The VAT key
    // and the warehouse are left joins, so a row without them stays with empty cells.
    QStringList sql{QStringLiteral("select ") + oszlopok(f, TizedesEar, TizedesResz, sz.PolchelyLathato).join(QLatin1Char(',')) +
                    QStringLiteral(" from ") + tetelek + QStringLiteral(" szt join ") + f.Tabla +
                    QStringLiteral(" sz on sz.id=szt.fejid join termek t on t.id=szt.termekid "
                                   "left join afakulcs ak on ak.id=szt.afakod left join raktar rk on rk.id=szt.raktarid")};
    // The left join under ph only shows the shelf and keeps rows that have none. The inner join
    // under p serves the filter and drops such rows; both can stand in one SELECT, hence the two
    // aliases.
    if (sz.PolchelyLathato)
      sql << QStringLiteral("left join polchely ph on ph.raktarid=szt.raktarid and ph.termekid=szt.termekid");
    if (sz.PolchelyKell())
      sql << QStringLiteral("join polchely p on p.raktarid=szt.raktarid and p.termekid=szt.termekid");
    // For kinds without a partner this reads u.id=0, so their rows fall out as long as no partner
    // has that id.
    if (sz.PartnercsoportKell())
      sql << QStringLiteral("join ugyfel u on u.id=") + f.PartnerID;
    // A fejid may equal an id in another kind's header table. Without this condition the join
    // would pair the row with a foreign document.
    sql << QStringLiteral("where szt.fejtipus='") + f.Betu + QLatin1Char('\'');
    // Letter S covers invoices and receipts, told apart by N in tipusinfo just as in the kind's
    // caption. With only receipts ticked N is required, with only invoices it is excluded, and
    // with both ticked neither condition is added. Rows marked F are left out in each case.
    if (f.Betu == QLatin1Char('S')) {
      const QString tipus = QStringLiteral("sz.tipusinfo");
      sql << QStringLiteral(" AND ") + BetuJelzoSQL(tipus, QLatin1Char('F'), false);
      if (!sz.CBTipusSzamla->isChecked())
        sql << QStringLiteral(" AND ") + BetuJelzoSQL(tipus, QLatin1Char('N'));
      if (!sz.CBTipusNyugta->isChecked())
        sql << QStringLiteral(" AND ") + BetuJelzoSQL(tipus, QLatin1Char('N'), false);
    }
    QStringList sorok;
    sz.Feltetelek(sql, sorok, atadasLeiras, f);
    // The same filter is described again for each kind, so only the first kind's lines are kept.
    // This has to be tested before the SELECT is appended. atadasLeiras is shared by all the calls
    // and collects whatever they add.
    if (selectek.isEmpty())
      feltetelLeiras = sorok;
    selectek << sql.join(QLatin1Char(' '));
  }
  leiras << atadasLeiras << feltetelLeiras;
  // Materialized makes the server run this query once and hand its rows to every SELECT, instead
  // of repeating it inside each of them.
  const QString termekTetelei =
      termekId > 0 ? QStringLiteral("with termektetelek as materialized (select * from biztetel where termekid=") +
                         szam(termekId) + QStringLiteral(") ")
                   : QString();
  // Stored in the list's first order, so the opening reads it as it lies.
  return {QStringLiteral("create temp table ") + kTabla + QStringLiteral(" as ") + termekTetelei +
                selectek.join(QStringLiteral(" UNION ALL ")) +
                QStringLiteral(" order by datum nulls first,calcsorrend,fejid,id")};
}

QList<std::pair<QString, QString>> TMozgaslistaForm::ListaEpitesBeallitasok() const {
  QList<std::pair<QString, QString>> l;
  for (const auto& [nev, ertek] : kEpitesBeallitasok)
    l.append({QLatin1String(nev), QLatin1String(ertek)});
  // Drops the worker setting, which is found only by being the last entry of kEpitesBeallitasok; a
  // new setting has to be put before it. A one-product list goes without the workers whatever its
  // period.
  if (SzuresForm->TermekID() > 0 || !hosszuIdoszak(SzuresForm->kelt))
    l.removeLast();
  return l;
}

// The running balance of a one-product list, in the order of the walk
// through its days: incoming rows first, then by header and row.
void TMozgaslistaForm::ListaEpitesUtan() {
  // Set to true only after the update has run. An error, or a list of several products, therefore
  // leaves it false and the column hidden.
  OsszvaltozasKesz = false;
  try {
    Lekerdezes q(MainConnection);
    // One product: some row has one, and no row another (the search stops at
    // the first other product).
    q.Open(QStringLiteral("select exists(select 1 from %1 where termekid is not null) and not exists(select 1 "
                          "from %1 where termekid<>(select termekid from %1 where termekid is not null limit 1)) as egy")
               .arg(kTabla));
    // Rows without a product are ignored: the ids 7, 7 and null count as one product, 7 and 8 do
    // not. An empty list, or one with no product at all, gives false.
    const bool egyTermek = q.Ertek(QStringLiteral("egy")).toBool();
    q.Close();
    if (!egyTermek)
      return;
    // The sum starts from zero at the first listed row, not from the stock before the period. With
    // the changes +10 and -3 on one day the incoming row comes first, so the balances are 10 and 7
    // and the day does not dip below zero on the way. The id closes the order, because rows equal
    // in all the keys would get the same sum. Rows are matched back by id alone.
    q.ExecSQL(QStringLiteral("update ") + kTabla + QStringLiteral(" l set osszvaltozas=round(s.egyenleg,") +
              szam(Foablak().MennyisegTizedes) +
              QStringLiteral(") from (select id, sum(keszletvaltozas) over (order by datum,calcsorrend,fejid,id) "
                             "as egyenleg from ") +
              kTabla + QStringLiteral(") s where s.id=l.id"));
    // The updated rows no longer lie in the list's order.
    EpitesiSorrendben = false;
    OsszvaltozasKesz = true;
  } catch (const AdatbazisHiba&) {
    // The list opens without its balance.
  }
}

// Each field name must match a column of the temporary table made by oszlopok. The optional
// columns and the decimals follow what the last build found, so this answer holds for that list
// only.
QList<TNyilvOszlop> TMozgaslistaForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const QString hazai = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  const bool netto = NettoEgysegar();
  const int q = f.MennyisegTizedes;
  const Qt::Alignment kozep = Qt::AlignHCenter;
  return {
      {QStringLiteral("DATUM"), QStringLiteral("Dátum"), 11, true, kozep},
      {QStringLiteral("BIZONYLATTIPUS"), QStringLiteral("Bizonylat típusa"), 15},
      {QStringLiteral("BIZONYLATSZAM"), QStringLiteral("Bizonylatszám"), 13},
      {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 30},
      {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 35},
      {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
      {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
      {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
      {QStringLiteral("RAKTARNEVE"), QStringLiteral("Érintett raktár"), 20, TobbRaktar},
      {QStringLiteral("POLCHELYAZONOSITO"), QStringLiteral("Aktuális polchely"), 12, SzuresForm->PolchelyLathato},
      {QStringLiteral("LOTAZONOSITO"), QStringLiteral("LOT azonosító"), 12, LOTosTermekVan()},
      {QStringLiteral("SZAVATOSSAGIDO"), QStringLiteral("Szavatosság"), 11, SzuresForm->SzavatossagLathato, kozep},
      {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 9, true, {}, q},
      {QStringLiteral("KESZLETVALTOZAS"), QStringLiteral("Készletvált."), 9, true, {}, q},
      {QStringLiteral("OSSZVALTOZAS"), QStringLiteral("Össz. változás"), 9, OsszvaltozasLathato(), {}, q},
      {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
      {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 7, true, {}, 2, QStringLiteral("%")},
      {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 12, netto, {}, TizedesEar},
      {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 12, !netto, {}, TizedesEar},
      {QStringLiteral("DEVIZANEM"), QStringLiteral("Pénzn."), 4, true, kozep},
      {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA"), 4},
      {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 13, true, {}, TizedesResz},
      {QStringLiteral("AFA"), QStringLiteral("Áfa"), 13, true, {}, TizedesResz},
      {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 13, true, {}, TizedesResz},
      {QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + hazai, 10, TobbDeviza, {}, 4},
      {QStringLiteral("EGYSEGARNETTOBASE"), QStringLiteral("Egységár") + hazai, 12, netto && TobbDeviza, {},
       f.FoDevizaEgysegarTizedes},
      {QStringLiteral("EGYSEGARBRUTTOBASE"), QStringLiteral("Br. egységár") + hazai, 12, !netto && TobbDeviza, {},
       f.FoDevizaEgysegarTizedes},
      {QStringLiteral("NETTOBASE"), QStringLiteral("Nettó") + hazai, 13, TobbDeviza, {}, f.FoDevizaReszTizedes},
      {QStringLiteral("AFABASE"), QStringLiteral("Áfa") + hazai, 13, TobbDeviza, {}, f.FoDevizaReszTizedes},
      {QStringLiteral("BRUTTOBASE"), QStringLiteral("Bruttó") + hazai, 13, TobbDeviza, {}, f.FoDevizaReszTizedes},
      {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 40},
  };
}

// A row whose running balance is below zero, while the balance shows.
QColor TMozgaslistaForm::SorSzin(const QSqlRecord& sor) const {
  // The column may hold the placeholder or be out of order, so the value is looked at only while
  // the balance is shown.
  if (OsszvaltozasLathato() && sor.value(QStringLiteral("osszvaltozas")).toDouble() < 0)
    return WinSzin(Szinek().SzinSzamlaNincsNyomtatva);
  return {};
}

// The totals summed by the server; the stock change with the quantity.
void TMozgaslistaForm::CalcOsszesen() {
  QHash<QString, double> tovabbi;
  TMozgasOsszesenek o;
  // Only the base part of o is assigned here; Keszletvaltozas belongs to the derived type and is
  // filled separately from the extra sums.
  static_cast<TTetelOsszesenek&>(o) =
      TetelOsszesitesOlvasas(kTabla, ElojelSQL(), {QStringLiteral("keszletvaltozas")}, tovabbi);
  // An empty Mee means there is no common unit, and quantities in different units cannot be added
  // up; the sum is then left out here and in the footer.
  if (!o.Mee.isEmpty())
    o.Keszletvaltozas = tovabbi.value(QStringLiteral("keszletvaltozas"));
  m_osszesen = o;
}

QHash<QString, QString> TMozgaslistaForm::OszlopLablecek() {
  // Refreshes m_osszesen, which ExcelExport later reads without computing it again.
  CalcOsszesen();
  QHash<QString, QString> l = TetelOsszesitoLablecek(m_osszesen, TizedesResz);
  if (!m_osszesen.Mee.isEmpty())
    l.insert(QStringLiteral("KESZLETVALTOZAS"),
             SzamFormazas(m_osszesen.Keszletvaltozas, quint8(Foablak().MennyisegTizedes)));
  return l;
}

// The register of the row's document, through the opener its owner
// installed.
void TMozgaslistaForm::BizonylatMegtekintes() {
  if (SorDarab() == 0)
    return;
  QString betu = AktualisErtek(QStringLiteral("fejtipus")).toString().toUpper();
  // Receipts carry the letter S in the table as well and are known only by their caption, so this
  // text must stay the same as the one in fajtak. They get a letter of their own because their
  // right and register differ.
  if (betu == QLatin1String("S") &&
      AktualisErtek(QStringLiteral("bizonylattipus")).toString() == QStringLiteral("Nyugtás eladás"))
    betu = QStringLiteral("N");
  static const QHash<QString, QString> jogok{
      {QStringLiteral("S"), QStringLiteral("SZAMLANYILV_BELEP")},   {QStringLiteral("N"), QStringLiteral("NYUGTA_BELEP")},
      {QStringLiteral("Z"), QStringLiteral("SZALLITOLEVEL_BELEP")}, {QStringLiteral("U"), QStringLiteral("MUNKALAP_BELEP")},
      {QStringLiteral("+"), QStringLiteral("BEVETBIZONYLAT_BELEP")}, {QStringLiteral("W"), QStringLiteral("ATADAS_BELEP")},
      {QStringLiteral("G"), QStringLiteral("GYARTASBIZONYLAT_BELEP")},
      {QStringLiteral("Y"), QStringLiteral("GYARTASBIZONYLAT_BELEP")}, {QStringLiteral("L"), QStringLiteral("LELTAR_BELEP")}};
  // A kind added to fajtak needs its entry in the table above; a letter not found there would have
  // an empty name checked.
  if (!JogosultsagEllenorzes(jogok.value(betu)))
    return;
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  // A handover is refused to a user limited to a single warehouse. The list "3" stops here, while
  // "3,5" goes on, and so does an empty list.
  if (betu == QLatin1String("W") && !raktarak.isEmpty() && !raktarak.contains(QLatin1Char(','))) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
    return;
  }
  BizonylatNyilvantartasMegnyitas(betu, AktualisErtek(QStringLiteral("bizonylatszam")).toString().trimmed());
  wwDBGrid1->setFocus();
}

// True opens the partner's data sheet, false the product's; the right to check is chosen by the
// same flag.
void TMozgaslistaForm::adatlap(bool partner) {
  if (SorDarab() == 0 ||
      !JogosultsagEllenorzes(partner ? QStringLiteral("PARTNER_MEGTEKINT") : QStringLiteral("TERMEK_MEGTEKINT")))
    return;
  if (!partner) {
    TermekAdatlapMeghivas(objectName(), AktualisErtek(QStringLiteral("termekid")).toInt(), 0);
    return;
  }
  const int id = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
  // An empty id reads as 0. A name without an id is a partner that has no data sheet, while
  // neither of them means the document has no partner, as with L and W rows, whose constants come
  // from fajtak.
  if (id >= 1)
    PartnerAdatlapMeghivas(objectName(), id, 0);
  else if (!AktualisErtek(QStringLiteral("ugyfelnev")).toString().trimmed().isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("Ennek a partnernek nincs adatlapja!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("Ehhez a tételhez nem tartozik partner!"));
}

void TMozgaslistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Készletmozgások listája"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {QStringLiteral("KEDVEZMENY")});
  // Gives each exported row an invalid colour, which means none, so the warning colour of SorSzin
  // stays out of the sheet.
  t.SorSzin = [](int) { return QColor(); };
  // The function below keeps its own copy of the totals, so it does not depend on the form while
  // the export runs.
  const TMozgasOsszesenek o = m_osszesen;
  t.Osszesito = [o](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    const QString& m = oszlop.Mezo;
    // An empty currency means there is no common one. The totals in the rows' own currency are
    // then left blank, while those in the home currency can always be given.
    const bool egyDeviza = !o.Devizanem.isEmpty();
    const bool egyMee = !o.Mee.isEmpty();
    const QHash<QString, double> ertekek{{QStringLiteral("NETTOBASE"), o.NettoBase},
                                         {QStringLiteral("AFABASE"), o.AfaBase},
                                         {QStringLiteral("BRUTTOBASE"), o.BruttoBase}};
    if (ertekek.contains(m))
      return ertekek.value(m);
    const QHash<QString, double> devizas{
        {QStringLiteral("NETTO"), o.Netto}, {QStringLiteral("AFA"), o.Afa}, {QStringLiteral("BRUTTO"), o.Brutto}};
    if (devizas.contains(m))
      return egyDeviza ? QVariant(devizas.value(m)) : QVariant();
    // The average rate weighted by the net amounts: 4000 in home currency over 10 in the
    // document's gives 400. A net total of zero leaves the cell blank instead of dividing by it.
    if (m == QLatin1String("ARFOLYAM"))
      return egyDeviza && o.Netto != 0 ? QVariant(KerekitesTizedesre(o.NettoBase / o.Netto, 4)) : QVariant();
    // Written as a formula over the column's range, so the sheet follows later changes to its
    // cells.
    if (m == QLatin1String("MENNYISEG") || m == QLatin1String("KESZLETVALTOZAS"))
      return egyMee ? QVariant(QStringLiteral("=SUM(") + tartomany + QLatin1Char(')')) : QVariant();
    if (m == QLatin1String("MEE"))
      return egyMee ? QVariant(o.Mee) : QVariant();
    return {};
  };
  ExportIras(t, fajl);
  // Goes back to the first row in the column last used. Without a current cell the column is -1,
  // which max turns into the first one.
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

namespace {

// The filter reset, the kind of the opener ticked alone, the list built
// over it; shown after the filter when the user asks for it.
void megnyitas(const QString& betu, const std::function<void(TMozgaslistaSzuresForm&)>& elokeszites, bool idoszak) {
  // Declared before the list, which keeps a pointer to it, so the filter is destroyed after the
  // list.
  TMozgaslistaSzuresForm szuro;
  szuro.SzuresTorlese();
  // Runs after the reset, which would otherwise wipe out what the opener has set.
  if (elokeszites)
    elokeszites(szuro);
  TMozgaslistaForm lista(&szuro);
  if (idoszak)
    lista.InduloElsoalaphelyzet();
  // An empty letter leaves the kinds as the reset and the opener have set them.
  if (!betu.isEmpty()) {
    const std::pair<QCheckBox*, const char*> dobozok[] = {
        {szuro.CBTipusSzamla, "S"},       {szuro.CBTipusNyugta, "N"},          {szuro.CBTipusSzallitolevel, "Z"},
        {szuro.CBTipusBevetelezes, "+"},  {szuro.CBTipusLeltarkorrekcio, "L"}, {szuro.CBTipusAtadas, "W"},
        {szuro.CBTipusGyartas, "G"},      {szuro.CBTipusSzetszereles, "Y"},    {szuro.CBTipusMunkalap, "U"}};
    // Every box is set, not only the wanted one, so ticks left by the reset are cleared. For "Z"
    // the delivery note box alone stays ticked.
    for (const auto& [doboz, b] : dobozok)
      doboz->setChecked(betu == QLatin1String(b));
    // Replaces the choice made by InduloElsoalaphelyzet, so it has to come after that call.
    szuro.combokeszletkezeles->setCurrentIndex(2);
  }
  // Cancelling the filter ends the opening before the list is shown. Openers that bring no period
  // skip the question altogether.
  if (idoszak && kimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&lista);
}

}  // namespace

void KeszletMozgasokListaMeghiv(const QString& betu) {
  // The tests stop at the first refusal. The right to see purchase prices is needed besides the
  // list's own.
  if (!JogosultsagEllenorzes(QStringLiteral("MOZGASLISTA_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")) ||
      AblakHatterbenNyitva({QStringLiteral("MozgaslistaSzuresForm"), QStringLiteral("MozgaslistaForm")}))
    return;
  megnyitas(betu, {}, true);
}

void MozgaslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // The first text is the name under which the command is registered, so its spelling has to stay
  // as it is. The second is the document kind to tick, where an empty one ticks none in
  // particular.
  const std::pair<const char*, const char*> parancsok[] = {
      {"Kszletmozgsoklistja1", ""},  {"Szlltlevelekttelei1", "Z"},   {"Bevtelezsekttelei1", "+"},
      {"AdatasokTeteleiMenu", "W"},  {"Leltrkorrekcikttelei1", "L"}, {"gyartasteteleiMenu", "G"},
      {"szetszerelesteteleiMenu", "Y"}, {"MunkalapMenu3", "U"}};
  for (const auto& [parancs, betu] : parancsok) {
    // The command runs long after this loop has ended, so it holds its own copy of the letter.
    const QString b = QString::fromLatin1(betu);
    parancsBeallitas(QString::fromLatin1(parancs), [b] { KeszletMozgasokListaMeghiv(b); });
  }
  // The product's whole history in the register's warehouse, moving rows
  // only: its balance ends at the product's stock.
  NyilvMegnyitok()[QStringLiteral("MozgaslistaForm")] = [](const TNyilvMegnyitas& m) {
    // The empty letter sets no kind, and the false at the end leaves out both the starting period
    // and the filter dialog. Capturing m by reference is enough, because the preparation runs
    // before megnyitas returns.
    megnyitas(
        QString(),
        [&m](TMozgaslistaSzuresForm& szuro) {
          // Without a positive warehouse id no warehouse is picked, and the warehouse choice stays
          // as the reset left it.
          if (m.RaktarID > 0)
            szuro.RaktarKijeloles(m.RaktarID);
          TSzuresAblakKeret::TorzsbolValasztas(*szuro.termeknev, m.TermekID, m.TermekNev);
          szuro.combokeszletkezeles->setCurrentIndex(0);
        },
        false);
    return false;
  };
}
