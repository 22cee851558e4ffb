/*
 * Builds the common part of lists that show document lines: a temporary table filled by SQL, the
 * grid columns over it, the totals in the footer and the printed report. ListaEpitesElott fixes
 * the decimals first, because the SQL, the columns and the report all round or format with them.
 * After the build OszlopLablecek reads the totals and keeps them for printing. The order lists
 * derive from the same frame but work in the document's currency alone, and the report chooses its
 * totals section by that same flag.
 */
#include "common/teteleslistakeret.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Used both in the settings given to the base class and in the constructor's own registry read, so
// the two refer to the same stored choice.
const QString kFelajanlas = QStringLiteral("Termék felajánlás mező");

// Translates the line list's settings into those of the general register and fixes what these
// lists have in common: sorting starts on KELT, rows are paged and the columns have footers.
TNyilvantartasBeallitas nyilvBeallitas(const TTeteleslistaBeallitas& t) {
  TNyilvantartasBeallitas b;
  b.AblakNev = t.AblakNev;
  b.Cim = t.Cim;
  b.DarabSzo = QStringLiteral("tétel");
  b.TempTabla = t.TempTabla;
  b.GridKulcs = t.GridKulcs;
  b.SugoLap = t.SugoLap;
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("TERMEKNEV");
  b.FelajanlasKulcs = kFelajanlas;
  b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
  b.MasodikRendezoMezo = t.MasodikRendezoMezo;
  b.OszlopLablec = true;
  b.Lapozott = true;
  // ElsoSorrendbenEpitve implies both this flag and the next one: a table built in its first
  // display order is also paged by row positions, even if the caller set neither.
  b.EpitesSorrendben = t.EpitesSorrendben || t.ElsoSorrendbenEpitve;
  b.LapozottHelyekkel = t.LapozottHelyekkel || t.ElsoSorrendbenEpitve;
  // A lower cost for scattered page reads makes the planner favour index lookups while the table
  // is built. This step assigns the list and the next one appends to it, so with both flags set
  // all three settings apply; in the reverse order the parallel ones would be lost.
  if (t.FejIndexesOlvasas)
    b.EpitesBeallitasok = {{QStringLiteral("random_page_cost"), QStringLiteral("1.1")}};
  // Sorted in the build, a year's lines are split between parallel workers
  // that sort their parts for the merge; at the default costs of a passed
  // row and of a table worth a worker the planner kept them in one process.
  if (t.ElsoSorrendbenEpitve)
    b.EpitesBeallitasok << std::pair{QStringLiteral("parallel_tuple_cost"), QStringLiteral("0.01")}
                        << std::pair{QStringLiteral("min_parallel_table_scan_size"), QStringLiteral("'1MB'")};
  return b;
}

// Takes the settings by value so that the flag can be set within a constructor's initializer list,
// before the base class stores them.
TTeteleslistaBeallitas bizonylatDevizaban(TTeteleslistaBeallitas b) {
  b.CsakBizonylatDeviza = true;
  return b;
}

// "round(<expr>,<decimals>)" over exact numbers.
QString kerekitett(const QString& kifejezes, int tizedes) {
  // PostgreSQL rounds to a given number of decimals only for numeric, hence the cast. The inner
  // parentheses make it cover the whole expression: without them a+b would have just b converted.
  // For szt.netto and 2 the result is round((szt.netto)::numeric,2).
  return QStringLiteral("round((") + kifejezes + QStringLiteral(")::numeric,") + QString::number(tizedes) +
         QLatin1Char(')');
}

// The same over a double column: a whole value goes through bigint, which
// gives the same number as the costly conversion of a double to numeric
// (by its printed digits).
QString kerekitettValos(const QString& oszlop, int tizedes) {
  // 12.0 equals its truncated value and takes the bigint way, 12.5 goes through ELSE. The limit of
  // 1e15 keeps to whole numbers that the 15 digits of the direct conversion also give exactly, so
  // both ways agree. A null fails the test and stays null through ELSE.
  return kerekitett(QStringLiteral("CASE WHEN %1=trunc(%1) AND abs(%1)<1e15 THEN %1::bigint::numeric ELSE %1::numeric END")
                        .arg(oszlop),
                    tizedes);
}

}  // namespace

// The base class is built first from the translated settings; the steps here then adapt the
// commands, captions and search column of the finished frame to document lines.
TTeteleslistaKeret::TTeteleslistaKeret(const TTeteleslistaBeallitas& beallitas, TSzuresAblakKeret* szuro,
                                       const std::function<void()>& bizonylat,
                                       const std::function<std::unique_ptr<TListanyomtKeret>()>& nyomtatas,
                                       QWidget* parent)
    : TNyilvantartasKeret(nyilvBeallitas(beallitas), szuro, parent), m_beallitas(beallitas) {
  // The width is meant for 96 dpi and grows with the screen: at 120 dpi it is 800*120/96 = 1000.
  // Multiplying first matters, since 800/96 in whole numbers would already be cut to 8.
  setMinimumWidth(800 * logicalDpiX() / 96);
  const QString felajanlas =
      RegistryOlvas(true, QStringLiteral("Beállítások"), kFelajanlas, QStringLiteral("MEGNEVEZES"));
  // The stored choice may be MEGNEVEZES, but the line tables built here carry the product name as
  // TERMEKNEV, so that one value is translated. Other values, such as CIKKSZAM, are taken as
  // column names unchanged.
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  const TTetelListaParancsok p = TetelListaParancsok(beallitas.BizonylatFelirat, bizonylat, {}, {});
  BizonylatAct = p.Bizonylat;
  UAdatlapAct = p.PartnerAdatlap;
  TermekAdatlapAct = p.TermekAdatlap;
  if (!beallitas.BizonylatGomb.isEmpty()) {
    if (auto* gomb = findChild<QPushButton*>(QStringLiteral("ModositBtn")))
      gomb->setText(beallitas.BizonylatGomb);
    // The entry is recognised by its exact caption. If that text changes where the menu is filled,
    // this loop finds nothing and the old caption stays, without any error.
    for (QAction* a : Jobbgombosmenu->actions())
      if (a->text() == QStringLiteral("Bizonylat további adatai"))
        a->setText(beallitas.BizonylatFelirat);
  }
  ListaNyomtatasParancs(this, beallitas.NyomtatasJog, nyomtatas);
}

// True only when the setting reads exactly "0", which is also the default; other values select
// gross prices. Screen columns, printed price column and currency block all ask this method, so
// they agree on which unit price is used.
bool TTeteleslistaKeret::NettoEgysegar() const {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
}

QVariant TTeteleslistaKeret::SajatExportOsszeg(const QString&) const { return {}; }

// Has to run before the SQL and the columns are made: TobbDeviza, OsszegTizedes and
// EgysegarTizedes are used by both, and differing values would show rounded figures with the wrong
// decimals.
void TTeteleslistaKeret::ListaEpitesElott() {
  const TMainFormAdatok& f = Foablak();
  TobbDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1;
  // Only a list with this setting and a single currency uses the home currency's decimals: if that
  // has 0, sums are rounded to whole units. With several currencies sums get 2 decimals and unit
  // prices the largest number any currency needs. Without the setting unit prices never have fewer
  // than 2, so a maximum of 0 gives 2 and a maximum of 4 stays 4.
  if (m_beallitas.EgyDevizaHazaiTizedes) {
    OsszegTizedes = TobbDeviza ? 2 : f.FoDevizaReszTizedes;
    EgysegarTizedes = TobbDeviza ? MaxDevizaTizedesjegy() : f.FoDevizaEgysegarTizedes;
  } else {
    OsszegTizedes = 2;
    EgysegarTizedes = std::max(MaxDevizaTizedesjegy(), 2);
  }
}

// Gives name and expression pairs for the amounts of a line, where tetel is the alias of the line
// table and fej that of the header. Rounding happens here in the SQL, so the stored rows and the
// totals summed from them are based on the same rounded values.
QList<TTetelSQLOszlop> TTeteleslistaKeret::OsszegKifejezesek(const QString& tetel, const QString& fej) const {
  const TMainFormAdatok& f = Foablak();
  const auto sajat = [&](const char* oszlop, int tizedes) {
    const QString nev = QLatin1String(oszlop);
    return TTetelSQLOszlop{nev, kerekitett(tetel + QLatin1Char('.') + nev, tizedes)};
  };
  const QString mennyiseg = QStringLiteral("mennyiseg");
  // The quantity takes the conversion for double columns, while prices and sums need just the
  // plain cast.
  QList<TTetelSQLOszlop> oszlopok{{mennyiseg, kerekitettValos(tetel + QLatin1Char('.') + mennyiseg, f.MennyisegTizedes)},
                                  sajat("egysegarnetto", EgysegarTizedes),
                                  sajat("egysegarbrutto", EgysegarTizedes), sajat("netto", OsszegTizedes),
                                  sajat("afa", OsszegTizedes),              sajat("brutto", OsszegTizedes)};
  // The exchange rate is read from the header, so without a header alias no home currency columns
  // can be made and the six own amounts are the whole result.
  if (fej.isEmpty())
    return oszlopok;
  // Adds "base" to the name and converts with the header's rate: for alias b, netto becomes
  // nettobase, computed from the line's netto and b.arfolyam. The decimals are those of the home
  // currency, independent of OsszegTizedes.
  const auto hazai = [&](const char* oszlop, int tizedes) {
    const QString nev = QLatin1String(oszlop);
    return TTetelSQLOszlop{nev + QStringLiteral("base"),
                           HazaiErtekSQL(tetel + QLatin1Char('.') + nev, fej + QStringLiteral(".arfolyam"), tizedes)};
  };
  return oszlopok << hazai("egysegarnetto", f.FoDevizaEgysegarTizedes)
                  << hazai("egysegarbrutto", f.FoDevizaEgysegarTizedes) << hazai("netto", f.FoDevizaReszTizedes)
                  << hazai("afa", f.FoDevizaReszTizedes) << hazai("brutto", f.FoDevizaReszTizedes);
}

// Turns each pair into a select item such as "round((mt.netto)::numeric,2) as netto"; the aliases
// are what the grid columns and totals refer to.
QStringList TTeteleslistaKeret::OsszegOszlopokSQL(const QString& tetel, const QString& fej) const {
  QStringList oszlopok;
  for (const TTetelSQLOszlop& o : OsszegKifejezesek(tetel, fej))
    oszlopok << o.Kifejezes + QStringLiteral(" as ") + o.Nev;
  return oszlopok;
}

// The statement is left open after its WHERE part: "szt.fejid>0 " is there so that condition lines
// starting with AND can follow directly, and then a sort order.
QString TTeteleslistaKeret::FejTetelSQL(const QString& tetelTabla, const QString& fejTabla, const QString& fej,
                                        bool partnercsoport, bool termekcsoport) const {
  const QString f = fej + QLatin1Char('.');
  // Date, header id and line id must stay the first three columns, because ElsoSorrendSQL sorts by
  // position. The comment is cut to 255 characters to keep the temporary table small.
  const QStringList oszlopok =
      QStringList{f + QStringLiteral("kelt,szt.fejid,szt.id,") + f + QStringLiteral("ugyfelid,") + f +
                  QStringLiteral("ugyfelnev,szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,szt.vtsz,szt.mee,"
                                 "szt.kedvezmeny,substring(szt.megjegyzes,1,255) as megjegyzes,") +
                  f + QStringLiteral("devizanem,") + f + QStringLiteral("arfolyam")} +
      OsszegOszlopokSQL(QStringLiteral("szt"), fej) +
      QStringList{QStringLiteral("ak.rovidnev as afakulcs")};
  // Aliases u and t exist only when the matching flag is set, so conditions on partner or product
  // groups need it. Both are inner joins: with termekcsoport a line that has no matching product
  // drops out. The VAT rate is a left join, so lines without one stay.
  return QStringLiteral("create temp table ") + m_beallitas.TempTabla + QStringLiteral(" as select ") +
         oszlopok.join(QLatin1Char(',')) + QStringLiteral(" from ") + tetelTabla + QStringLiteral(" szt join ") +
         fejTabla + QLatin1Char(' ') + fej + QStringLiteral(" on ") + f + QStringLiteral("id=szt.fejid ") +
         (partnercsoport ? QStringLiteral("join ugyfel u on u.id=") + f + QStringLiteral("ugyfelid ") : QString()) +
         (termekcsoport ? QStringLiteral("join termek t on t.id=szt.termekid ") : QString()) +
         QStringLiteral("left join afakulcs ak on ak.id=szt.afakod where szt.fejid>0 ");
}

// Positions 1, 2 and 3 are date, document id and line id in both table builders here. PostgreSQL
// puts nulls last in ascending order, so "nulls first" is needed to have undated lines at the top.
QString TTeteleslistaKeret::ElsoSorrendSQL() { return QStringLiteral(" order by 1 nulls first,2,3"); }

QList<TNyilvOszlop> TTeteleslistaKeret::TermekOszlopok() const {
  return {{QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 35},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10}};
}

// Both unit price columns are always in the list, but NettoEgysegar gives them opposite flags, so
// exactly one is switched on. The decimals come from ListaEpitesElott and match the rounding in
// the SQL.
QList<TNyilvOszlop> TTeteleslistaKeret::OsszegOszlopok(bool kedvezmeny) const {
  const bool netto = NettoEgysegar();
  const Qt::Alignment kozep = Qt::AlignHCenter;
  QList<TNyilvOszlop> o{
      {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7, true, {}, Foablak().MennyisegTizedes},
      {QStringLiteral("MEE"), QStringLiteral("Mee."), 5}};
  if (kedvezmeny)
    o.append({QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 8, true, {}, 2, QStringLiteral("%")});
  return o << TNyilvOszlop{QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14, netto, {}, EgysegarTizedes}
           << TNyilvOszlop{QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14, !netto, {},
                           EgysegarTizedes}
           << TNyilvOszlop{QStringLiteral("DEVIZANEM"), QStringLiteral("Pénzn."), 3, true, kozep}
           << TNyilvOszlop{QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA"), 3}
           << TNyilvOszlop{QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14, true, {}, OsszegTizedes}
           << TNyilvOszlop{QStringLiteral("AFA"), QStringLiteral("Áfa"), 14, true, {}, OsszegTizedes}
           << TNyilvOszlop{QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14, true, {}, OsszegTizedes};
}

// The caller's extra columns go between the unit prices and the sums. With a single currency the
// columns made here are switched off, as they would repeat the document's amounts. The captions
// carry the currency, for instance "Nettó (HUF)".
QList<TNyilvOszlop> TTeteleslistaKeret::HazaiOszlopok(const QList<TNyilvOszlop>& osszegekElott) const {
  const TMainFormAdatok& f = Foablak();
  const QString hazai = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  const bool netto = NettoEgysegar();
  const bool t = TobbDeviza;
  const int ear = f.FoDevizaEgysegarTizedes;
  const int resz = f.FoDevizaReszTizedes;
  return QList<TNyilvOszlop>{
             {QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + hazai, 10, t, {}, 4},
             {QStringLiteral("EGYSEGARNETTOBASE"), QStringLiteral("Egységár") + hazai, 14, t && netto, {}, ear},
             {QStringLiteral("EGYSEGARBRUTTOBASE"), QStringLiteral("Br. egységár") + hazai, 14, t && !netto, {}, ear}} +
         osszegekElott +
         QList<TNyilvOszlop>{{QStringLiteral("NETTOBASE"), QStringLiteral("Nettó") + hazai, 14, t, {}, resz},
                             {QStringLiteral("AFABASE"), QStringLiteral("Áfa") + hazai, 14, t, {}, resz},
                             {QStringLiteral("BRUTTOBASE"), QStringLiteral("Bruttó") + hazai, 14, t, {}, resz}};
}

QString TTeteleslistaKeret::HazaiOsszegSzoveg(double ertek) {
  const TMainFormAdatok& f = Foablak();
  return SzamFormazas(ertek, quint8(f.FoDevizaReszTizedes)) + QLatin1Char(' ') + f.FoDevizanem;
}

// The totals summed exactly by the server, once turned into doubles.
QHash<QString, QString> TTeteleslistaKeret::OszlopLablecek() {
  // The further sums are passed on to be filled again, so those of the previous build must go
  // first.
  m_tovabbi.clear();
  // Kept in a member because the report and the quantity total read it later through Osszesen().
  // The last argument asks for the home currency sums only where the list has them.
  m_osszesen = TetelOsszesitesOlvasas(m_beallitas.TempTabla, QStringLiteral("1"), m_beallitas.TovabbiOsszegek, m_tovabbi,
                                      !m_beallitas.CsakBizonylatDeviza);
  QHash<QString, QString> l = TetelOsszesitoLablecek(m_osszesen, OsszegTizedes);
  // Lists in the document's currency alone have no meaningful converted sums; the order SQL fills
  // them with constant zeros, which would otherwise appear as totals.
  if (m_beallitas.CsakBizonylatDeviza)
    for (const char* alap : {"NETTOBASE", "AFABASE", "BRUTTOBASE", "ARFOLYAM"})
      l.remove(QLatin1String(alap));
  // Called last, so a derived list can still add to or replace the footers prepared above.
  SajatLablecek(l);
  return l;
}

// The flag for the document's currency is set on the settings before the base class sees them.
// Shelf handling and the number of warehouses are read once here, so a changed setting takes
// effect in the next window opened.
TRendelesTeteleslistaKeret::TRendelesTeteleslistaKeret(TTeteleslistaBeallitas beallitas,
                                                       const std::function<void()>& bizonylat,
                                                       const std::function<std::unique_ptr<TListanyomtKeret>()>& nyomtatas,
                                                       QWidget* parent)
    : TTeteleslistaKeret(bizonylatDevizaban(std::move(beallitas)), nullptr, bizonylat, nyomtatas, parent),
      PolchelyKezeles(BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1")),
      TobbRaktar(TobbRaktarVan(true)) {
  // The base class is given no filter window, so the two filter commands are connected here.
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  // The order matters: the filter and PozicioID are reset before Frissites, which rebuilds the
  // list.
  ParancsBekotes(SzuresKiAct, [this] {
    SzuroAlaphelyzet();
    PozicioID = 0;
    Frissites();
  });
}

// The partner name is an SQL expression put in unchanged. The text ends after the select list, so
// the caller goes on with FROM, using the aliases m for the header and mt for the lines, and must
// add RendelesTetelKapcsolatok, which supplies tlafa and tlraktar.
QString TRendelesTeteleslistaKeret::RendelesTetelSQL(const QString& ugyfelnev) const {
  // With no header alias the amounts come without converted values, so zeros stand in for the
  // three base sums and keep their column names available. The shelf column also exists in both
  // cases: without shelf handling it is an empty text, otherwise one shelf of the product in that
  // warehouse, or null if there is none.
  return QStringLiteral("create temp table ") + TetelBeallitas().TempTabla +
         QStringLiteral(" as select m.kelt,mt.fejid,mt.id,m.ugyfelid,") + ugyfelnev +
         QStringLiteral(" as UGYFELNEV,m.iktatoszam,mt.termekid,mt.termeknev,mt.termekkod,"
                        "mt.cikkszam,mt.vtsz,mt.mee,mt.kedvezmeny,substring(mt.megjegyzes,1,255) as megjegyzes, "
                        "m.devizanem, ") +
         OsszegOszlopokSQL(QStringLiteral("mt"), QString()).join(QStringLiteral(", ")) +
         QStringLiteral(", 0::numeric as nettobase, 0::numeric as afabase, 0::numeric as bruttobase, "
                        "tlafa.rovidnev as afakulcs, tlraktar.megnevezes as raktarneve, ") +
         (PolchelyKezeles ? QStringLiteral("(select p2.azonosito from polchely p2 where p2.raktarid=mt.raktarid and "
                                    "p2.termekid=mt.termekid limit 1) as polchelyazonosito ")
                   : QStringLiteral("cast('' as citext) as polchelyazonosito "));
}

// Left joins, so lines without a VAT rate or warehouse still appear, with those names empty.
QString TRendelesTeteleslistaKeret::RendelesTetelKapcsolatok() {
  return QStringLiteral("left join afakulcs tlafa on tlafa.id=mt.afakod left join raktar tlraktar on "
                        "tlraktar.id=mt.raktarid ");
}

// The names match the aliases of RendelesTetelSQL, so the two must change together. Warehouse and
// shelf columns are always listed, but switched on only where several warehouses or shelf handling
// are in use.
QList<TNyilvOszlop> TRendelesTeteleslistaKeret::Oszlopok() const {
  return QList<TNyilvOszlop>{{QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 7},
                             {QStringLiteral("IKTATOSZAM"), QStringLiteral("Iktatószám"), 12},
                             {QStringLiteral("KELT"), QStringLiteral("Kelt"), 10, true, Qt::AlignHCenter},
                             {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35}} +
         TermekOszlopok() +
         QList<TNyilvOszlop>{{QStringLiteral("RAKTARNEVE"), QStringLiteral("Érintett raktár"), 20, TobbRaktar}} +
         OsszegOszlopok(true) +
         QList<TNyilvOszlop>{{QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50},
                             {QStringLiteral("POLCHELYAZONOSITO"), QStringLiteral("Aktuális polchely"), 20, PolchelyKezeles}};
}

// Prints the same net or gross unit price that the grid shows, with the list's own decimals, so
// the list must have been built before.
TListaOszlop TeteleslistaEgysegarOszlop(const TTeteleslistaKeret& lista) {
  const bool netto = lista.NettoEgysegar();
  return ListaOszlop(netto ? QStringLiteral("Egységár") : QStringLiteral("Br. egységár"), 20,
                     netto ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO"), lista.EgysegarTizedes);
}

TListaOszlop TeteleslistaKeltOszlop() {
  TListaOszlop kelt = ListaOszlop(QStringLiteral("Kelt"), 18, QStringLiteral("KELT"));
  kelt.Formatum = QStringLiteral("yyyy.MM.dd.");
  return kelt;
}

TListaOszlop TeteleslistaNevOszlop(const std::function<QStringList(const RiportKornyezet&)>& alatta, bool megjegyzes) {
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), 60, QStringLiteral("TERMEKNEV"));
  nev.Sortores = true;
  // The cell holds the product name, then the lines from alatta, then the comment, joined by line
  // breaks. The function is captured by value because the column calls it long after this method
  // has returned; an empty one adds no lines.
  nev.Ertek = [alatta, megjegyzes](const RiportKornyezet& k) {
    QStringList sorok = QStringList{k.Mezo(QStringLiteral("TERMEKNEV")).toString()} + (alatta ? alatta(k) : QStringList());
    const QString m = k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed();
    // The comment was trimmed above, so one made only of blanks adds no empty line to the row.
    if (megjegyzes && !m.isEmpty())
      sorok << m;
    return sorok.join(QLatin1Char('\n'));
  };
  return nev;
}

TListaOszlop TeteleslistaKedvezmenyOszlop() {
  TListaOszlop kedvezmeny = ListaOszlop(QStringLiteral("Kedv."), 14, QStringLiteral("KEDVEZMENY"), 2);
  // The value function replaces the plain number so that the percent sign can follow the two
  // decimals.
  kedvezmeny.Ertek = [](const RiportKornyezet& k) {
    return SzamFormazas(k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble(), 2) + QLatin1Char('%');
  };
  return kedvezmeny;
}

QString TeteleslistaMennyisegOsszesen(const TTeteleslistaKeret& lista) {
  const TTetelOsszesenek& o = lista.Osszesen();
  // A blank unit means there is no common one to print beside the sum; the empty result makes the
  // report leave the whole total line out.
  if (o.Mee.trimmed().isEmpty())
    return {};
  return SzamFormazas(o.Mennyiseg, quint8(Foablak().MennyisegTizedes)) + QLatin1Char(' ') + o.Mee;
}

TDevizaBlokk TeteleslistaDevizaBlokk(const TTeteleslistaKeret& lista, const QString& opcioErtek) {
  TDevizaBlokk blokk;
  blokk.TempTabla = lista.TetelBeallitas().TempTabla;
  blokk.OsszegMezok = {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};
  blokk.SorMezok = {lista.NettoEgysegar() ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO")};
  blokk.Tizedes = lista.OsszegTizedes;
  blokk.VegosszegTizedes = Foablak().FoDevizaReszTizedes;
  // The sums are read when the block asks for them, not now, and the list is held by reference, so
  // it must outlive the block. Devizanem below is in contrast copied at once, which needs totals
  // already read.
  blokk.AlapOsszegek = [&lista] {
    const TTetelOsszesenek& o = lista.Osszesen();
    return QList<double>{o.NettoBase, o.AfaBase, o.BruttoBase};
  };
  blokk.Devizanem = lista.Osszesen().Devizanem;
  blokk.OpcioErtek = opcioErtek;
  return blokk;
}

TTeteleslistanyomtKeret::TTeteleslistanyomtKeret(const TTeteleslistanyomtBeallitas& beallitas, TTeteleslistaKeret* lista,
                                                 QWidget* parent)
    : TListanyomtKeret(beallitas.Nev, beallitas.Cim, beallitas.SugoLap, beallitas.Elotag, lista, parent),
      Lista(lista),
      m_riportCim(beallitas.RiportCim) {
  // Without converted amounts there is nothing to switch to, so such a list gets no currency
  // block. RiportFelepites tests the same flag, and the two must stay in step.
  if (!lista->TetelBeallitas().CsakBizonylatDeviza) {
    TDevizaBlokk blokk = TeteleslistaDevizaBlokk(*lista, beallitas.Elotag + QStringLiteral("alapvaluta"));
    blokk.ArfolyamTol = beallitas.ArfolyamTol;
    blokk.ArfolyamIg = beallitas.ArfolyamIg;
    DevizaBlokkBeallitas(blokk);
  }
  // The prefix keeps the stored options of different reports apart: with "x_" the keys are
  // "x_partner" and "x_megjegyzés". Both start unticked.
  CBPartner = Opcio(QStringLiteral("CBPartner"), QStringLiteral("Partner nevének megjelenítése"),
                    beallitas.Elotag + QStringLiteral("partner"), QStringLiteral("0"));
  CBMegjegyzes = Opcio(QStringLiteral("CBMegjegyzes"), QStringLiteral("Megjegyzés megjelenítése"),
                       beallitas.Elotag + QStringLiteral("megjegyzés"), QStringLiteral("0"),
                       QStringLiteral("Csak akkor jelenik meg a listán, ha van megjegyzés a tételhez!"));
}

// The general list layout is made first, then the totals section, and finally the partner line and
// quantity total, whose cells are placed by the columns of that layout.
std::unique_ptr<Riport> TTeteleslistanyomtKeret::RiportFelepites() {
  constexpr double kSor = 4.5;
  auto riport = UjRiport(m_riportCim, true);
  riport->Adatok = Sorok();
  const QList<TListaOszlop> o = Oszlopok();
  ListaRiportFelepites(*riport, Fej(m_riportCim, QStringLiteral("tétel")), o, Stilus());
  // The extra lines of a row carry its shading on.
  auto szamlalo = std::make_shared<TOldalSorSzamlalo>();
  // In the document's currency alone, the report prints a total per currency from the temporary
  // table, together with the net, VAT and gross sums already read; otherwise the block set up in
  // the constructor does it.
  if (Lista->TetelBeallitas().CsakBizonylatDeviza) {
    const TTetelOsszesenek& ossz = Lista->Osszesen();
    DevizankentiOsszesen(*riport, o,
                         {Lista->TetelBeallitas().TempTabla,
                          {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                          Lista->OsszegTizedes,
                          {ossz.Netto, ossz.Afa, ossz.Brutto}});
  } else {
    DevizaBlokkRiport(*riport, o, szamlalo);
  }
  int menny = 0;
  // Stops at the quantity column, or at the last column if there is none, so the index stays valid
  // for the cells below.
  while (menny < o.size() - 1 && o[menny].Mezo != QLatin1String("MENNYISEG"))
    ++menny;
  RiportSav& partnerSor = riport->Reszlet.Regio(kSor);
  // The line is always built and merely hidden when the option is off.
  partnerSor.lathato = CBPartner->isChecked();
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(partnerSor, ListaOldalSzelesseg(*riport), szamlalo);
  // The partner's name spans from the quantity column to the last one, so it gets the width of all
  // the amounts.
  partnerSor.Mezo(ListaOszlopCella(*riport, o, menny, int(o.size()) - 1), QStringLiteral("UGYFELNEV"))
      .Nev(QStringLiteral("Partner"))
      .Meret(8);
  // The quantity of a list of one unit.
  if (const QString m = TeteleslistaMennyisegOsszesen(*Lista); !m.isEmpty()) {
    RiportSav& mennyiseg = riport->Osszesito.Regio(kSor + 2);
    // The caption takes the two columns before the quantity, which must therefore be at least the
    // third column of the report; with the quantity at index 4 it covers 2 and 3.
    QRectF cim = ListaOszlopCella(*riport, o, menny - 2, menny - 1);
    cim.moveTop(1);
    mennyiseg.Szoveg(cim, QStringLiteral("Összesen:")).Nev(QStringLiteral("MennyisegCim")).Meret(8).Felkover().Jobbra();
    // The number also uses the next column, as the unit is printed after it and one column could
    // be too narrow.
    QRectF hely = ListaOszlopCella(*riport, o, menny, menny + 1);
    hely.moveTop(1);
    mennyiseg.Szoveg(hely, m).Nev(QStringLiteral("Mennyiseg")).Meret(8).Felkover();
  }
  return riport;
}
