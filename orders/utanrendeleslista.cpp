/*
 * Lists the stock-kept products whose free and arriving quantity stays below their minimum, and
 * starts supplier orders from that list. ListaEpitesElott sets the flags and decimals that the
 * SQL, the columns, the totals and the commands read, so it has to run before them. ListaSQL puts
 * the result into one temporary table; the footer totals, the supplier check and the lines handed
 * to a new order are read back from that table, not worked out again. The filter window adds its
 * conditions to the SQL and asks this window, through a callback, whether the view is per
 * warehouse. After an order is saved the list is refreshed, as the arriving quantity changes the
 * shortfalls.
 */
#include "orders/utanrendeleslista.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/adatlekerdezesek.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "common/szurtnyilvantartasok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "orders/utanrendeleslistanyomt.h"
#include "orders/utanrendelesszures.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "reports/keszletinfo.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("UtanrendeleslistaForm");
// ListaSQL creates this table; calcOsszesen, RendelesSorok and TeljesListaMod query it by the same
// name, so they need a built list.
const QString kTabla = QStringLiteral("temputanrendeleslista");
const QString kBeallitasok = QStringLiteral("Beállítások");
// ListaEpitesElott appends "-TR" to this key when the warehouse column is shown, so the two
// layouts don't share one key.
const QString kGridKulcs = QStringLiteral("Utanrendelendo termekek");
// One right guards both the printing and the Excel export.
const QString kNyomtatasJog = QStringLiteral("UTANRENDELESLISTA_NYOMTATAS");
// The order matters: OszlopLablecek pairs these names by position with its array of sums, so a
// field added or moved here must be added or moved there too.
const QStringList kMennyisegMezok{QStringLiteral("KESZLET"), QStringLiteral("RENDELES"), QStringLiteral("ERKEZIK"),
                                  QStringLiteral("MINDB"), QStringLiteral("POTLAS")};
// Used by position: 0 is the net cost, 1 the gross cost.
const QStringList kOsszegMezok{QStringLiteral("POTLASAR"), QStringLiteral("POTLASARBR")};

// The company's id is part of the setting's name, so the warehouse choice is kept per company:
// with CegID 3 the name ends in "CÉGID3".
QString modBeallitasNev() {
  return QStringLiteral("Utanrendelendo termekek minkeszlet raktarankent CÉGID") + QString::number(Foablak().CegID);
}

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Utánrendelendő termékek listája");
  b.DarabSzo = QStringLiteral("sor");
  b.TempTabla = kTabla;
  b.GridKulcs = kGridKulcs;
  b.SugoLap = QStringLiteral("kimutatas_utanrendeles.htm");
  b.KezdoRendezoMezo = QStringLiteral("TERMEKNEV");
  b.NevMezo = QStringLiteral("TERMEKNEV");
  // The constructor reads a setting of the same name with the same default to choose the search
  // column; keep the two alike.
  b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
  b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
  // The product id alone doesn't tell rows apart, as a product has one row per warehouse; the
  // warehouse id makes the order definite.
  b.MasodikRendezoMezo = QStringLiteral("ID,RID");
  b.OszlopLablec = true;
  b.Lapozott = true;
  b.LapozottHelyekkel = true;
  b.EpitesSorrendben = true;
  return b;
}

// The products ranked by name, id (the list's first order) from the walk of
// the name index: the many rows per warehouse are sorted by the rank, an
// integer, instead of by the name in the collation, whose comparisons are
// costly (the names share their beginnings).
const QString kNevsor = QStringLiteral(
    " join (select id,row_number() over (order by megnevezes::text,id) as rang from termek) nevsor on nevsor.id=tmp.id");

// round(<double>::numeric,q): a whole value below 1e15 through bigint, the
// same number as the conversion of the double to numeric, which prints it.
QString kerekitettValos(const QString& kifejezes, const QString& q) {
  // The expression is pasted in five times, so it must give the same value each time it is
  // evaluated. With q=2 a sum of 12 goes through bigint and becomes 12.00, while 12.345 takes the
  // numeric branch and becomes 12.35. A null fails the test, falls to the else branch and stays
  // null.
  return QStringLiteral("round(case when %1=trunc(%1) and abs(%1)<1e15 then %1::bigint::numeric else %1::numeric end,")
             .arg(kifejezes) +
         q + QLatin1Char(')');
}

// The shortfall of a row of the base list b: the minimum less the rounded
// quantities, through the double and rounded. Without a minimum the
// difference as it stands; with a whole minimum and whole quantities (below
// 5e14) the same difference in numeric, as the double's is then exact and
// prints as it is. Either saves the printing of the double, which is the
// costly part of its conversions.
QString potlasSQL(const QString& q) {
  // Stock 3, arriving 2 and 4 ordered by customers leave a quantity of 1; with a minimum of 10 the
  // shortfall is 9. With a minimum of 0 the first branch gives 4-(3+2)=-1, and the row is dropped
  // by the potlas>0 condition in ListaSQL. A null minimum gives a null shortfall, which that
  // condition drops as well.
  const QString mennyiseg = QStringLiteral("((b.keszlet+b.erkezik)-b.rendeles)");
  return QStringLiteral("case when b.mindb=0 then b.rendeles-(b.keszlet+b.erkezik) "
                        "when b.mindb=trunc(b.mindb) and abs(b.mindb)<5e14 and %1=trunc(%1) and abs(%1)<5e14 "
                        "then round(b.mindb::bigint-%1,%2) else round((b.mindb-%1)::numeric,%2) end")
      .arg(mennyiseg, q);
}

// The quantities of the open customer orders ("F" or no status) and of the
// supplier orders not yet arrived, summed per product (and warehouse).
QString rendelesOsszegSQL(const QString& tetelTabla, const QString& fejTabla, const QString& feltetel,
                          const QString& nev, bool raktarankent, const QString& q) {
  // The lines are summed in a subquery before the join; joined directly, a product with three
  // order lines would appear three times. The text relies on the outer query's aliases: t for the
  // product and, per warehouse, r for the warehouse.
  const QString kulcs = raktarankent ? QStringLiteral("l.termekid,l.raktarid") : QStringLiteral("l.termekid");
  // The given name serves as the sum's column, as the subquery's alias and as the prefix in the
  // join condition, so the caller reads the sum as rendeles.rendeles. A product without matching
  // lines gets null here, and alapSQL turns that into 0.
  return QStringLiteral(" left join (select ") + kulcs + QLatin1Char(',') +
         kerekitettValos(QStringLiteral("sum(l.mennyiseg)"), q) + QStringLiteral(" as ") + nev +
         QStringLiteral(" from ") + tetelTabla + QStringLiteral(" l join ") + fejTabla +
         QStringLiteral(" h on h.id=l.fejid where ") + feltetel + QStringLiteral(" group by ") + kulcs +
         QStringLiteral(") ") + nev + QStringLiteral(" on ") + nev + QStringLiteral(".termekid=t.id") +
         (raktarankent ? QStringLiteral(" and ") + nev + QStringLiteral(".raktarid=r.id") : QString());
}

}  // namespace

TUtanrendeleslistaForm::TUtanrendeleslistaForm(TUtanrendelesSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  setMinimumWidth(900 * logicalDpiX() / 96);
  const QString felajanlas = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  // The temporary table holds the product's name as TERMEKNEV, so the default field name has to be
  // translated; other field names are used as they are.
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  KeszletfigyelesLabel = new QLabel(QStringLiteral("Készletfigyelés:"), this);
  ComboMinKeszlet = new QComboBox(this);
  ComboMinKeszlet->setObjectName(QStringLiteral("ComboMinKeszlet"));
  ComboMinKeszlet->addItems({QStringLiteral("Globálisan"), QStringLiteral("Raktáranként")});
  KeszletfigyelesLabel->setBuddy(ComboMinKeszlet);
  KeresoPanel->addWidget(KeszletfigyelesLabel);
  KeresoPanel->addWidget(ComboMinKeszlet);
  // Init disables the box while it sets the stored choice, and this test then keeps that change
  // from refreshing a list that isn't open yet.
  connect(ComboMinKeszlet, &QComboBox::currentIndexChanged, this, [this] {
    if (ComboMinKeszlet->isEnabled())
      sorFrissites();
  });
  // The filter window asks for the choice when it needs it instead of holding a copy. The callback
  // uses this window, so it must not be called once the window is gone.
  SzuresForm->Raktarankent = [this] { return ComboMinKeszlet->currentIndex() == 1; };
  // The commands come first, as menuk puts the actions created here into the menus.
  parancsok();
  menuk();
}

// Loads the stored warehouse choice. It has to run before the filter window is shown or the list
// is built, as both depend on the box.
void TUtanrendeleslistaForm::Init() {
  ComboMinKeszlet->setEnabled(false);
  const int index = RegistryOlvas(true, kBeallitasok, modBeallitasNev(), QStringLiteral("1")).toInt();
  // Any number but 0 selects per warehouse, so a stored "5" reads as "1"; text that isn't a number
  // converts to 0 and selects the global view.
  ComboMinKeszlet->setCurrentIndex(index == 0 ? 0 : 1);
  ComboMinKeszlet->setEnabled(true);
}

void TUtanrendeleslistaForm::sorFrissites() {
  // Taken before the refresh, while the old row is still current. This is the product's id, so it
  // doesn't tell apart the product's rows in different warehouses.
  PozicioID = AktualisID();
  Frissites();
}

void TUtanrendeleslistaForm::done(int r) {
  // isHidden is true just when the box itself was hidden, which ListaEpitesElott does with a
  // single warehouse; the stored choice then stays untouched. isVisible would also depend on
  // whether the window is on screen.
  if (!ComboMinKeszlet->isHidden())
    RegistryIr(true, kBeallitasok, modBeallitasNev(), QString::number(ComboMinKeszlet->currentIndex()));
  TNyilvantartasKeret::done(r);
}

// ---- building ----

void TUtanrendeleslistaForm::ListaEpitesElott() {
  // Sets the state the rest of the build reads: the two warehouse flags, the decimals of prices
  // and amounts, and the grid's key.
  TobbRaktar = TobbRaktarVan(true);
  // With a single warehouse the rows are built per warehouse whatever the box says. So
  // Raktarankent alone says how the rows are built, and only together with TobbRaktar does it mean
  // the split view, with its own minimum and warehouse column.
  Raktarankent = !TobbRaktar || ComboMinKeszlet->currentIndex() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{KeszletfigyelesLabel, ComboMinKeszlet})
    w->setVisible(TobbRaktar);
  KeszletInfoAct->setVisible(TobbRaktar);
  const TMainFormAdatok& f = Foablak();
  const bool egyDeviza = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) < 2;
  // With one currency its own decimals apply. With several, prices take the largest number of
  // decimals among the currencies, so that none is cut short, and amounts take 2.
  ArTizedes = egyDeviza ? f.FoDevizaEgysegarTizedes : MaxDevizaTizedesjegy();
  OsszegTizedes = egyDeviza ? f.FoDevizaReszTizedes : 2;
  GridKulcsValtas(TobbRaktar && Raktarankent ? kGridKulcs + QStringLiteral("-TR") : kGridKulcs);
}

// One row per product (and warehouse): the minimum, the stock from the
// balances, the open customer and the arriving supplier quantities.
QString TUtanrendeleslistaForm::alapSQL(QStringList& leiras) const {
  const QString q = QString::number(Foablak().MennyisegTizedes);
  // The warehouse minimum is compared only in the split view; with a single warehouse the
  // product's general minimum applies although the rows are per warehouse.
  const QString minimum = TobbRaktar && Raktarankent ? QStringLiteral("t.rminkeszlet") : QStringLiteral("t.minkeszlet");
  // Both views yield the same columns, so the outer query, the grid and the order lines need no
  // second form. In the global view the warehouse id is 0, which the commands read as no
  // particular warehouse.
  QStringList sql{QStringLiteral("select t.id,t.megnevezes as termeknev,t.mee,t.termekkod,t.cikkszam,t.vtsz,t.afakod,"
                                 "t.osszetevokbol,") +
                  (Raktarankent ? QStringLiteral("r.id as rid,r.megnevezes as raktarneve,")
                                : QStringLiteral("0 as rid,cast('Összes raktár készlete' as citext) as raktarneve,")) +
                  minimum + QStringLiteral(" as mindb,round(coalesce(ke.keszlet,0)::numeric,") + q +
                  QStringLiteral(") as keszlet,coalesce(rendeles.rendeles,0) as rendeles,"
                                 "coalesce(erkezik.erkezik,0) as erkezik from termek t")};
  // The cross join gives a product a row in each warehouse even where it has no balance yet, so a
  // shortage there still shows. 1000 products and 3 warehouses make 3000 rows before the
  // conditions.
  if (Raktarankent)
    sql << QStringLiteral(" cross join raktar r left join keszletegyenleg ke on ke.termekid=t.id and ke.raktarid=r.id");
  else
    sql << QStringLiteral(" left join (select termekid,sum(keszlet) as keszlet from keszletegyenleg group by termekid) "
                          "ke on ke.termekid=t.id");
  // Both sums use the same grouping as the stock above; a sum per product joined to rows per
  // warehouse would repeat the whole quantity in each warehouse.
  sql << rendelesOsszegSQL(QStringLiteral("megrendelestetel"), QStringLiteral("megrendeles"),
                           QStringLiteral("(h.statusz='F' or h.statusz is null)"), QStringLiteral("rendeles"),
                           Raktarankent, q)
      << rendelesOsszegSQL(QStringLiteral("szmegrendelestetel"), QStringLiteral("szmegrendeles"),
                           QStringLiteral("h.beerkezett is null"), QStringLiteral("erkezik"), Raktarankent, q)
      // The one-letter flag as text: a citext comparison lower-cases every product.
      << QStringLiteral(" where t.keszletkezeles::text in ('T','t') AND t.torolt is null ");
  // Conditions for the split view: if a list of permitted warehouses exists and the setting is
  // "1", the products are limited by it; deleted warehouses are left out in either case.
  if (Raktarankent && TobbRaktar) {
    const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
    if (!raktarak.isEmpty() &&
        RegistryOlvas(true, kBeallitasok, QStringLiteral("Adott raktár termékei"), QStringLiteral("0")) ==
            QLatin1String("1"))
      RaktariTermekekSQLFeltetel(sql, raktarak, QStringLiteral("t"), QStringLiteral("bt3"), QStringLiteral("xmt"),
                                 QStringLiteral("xszmt"));
    sql << QStringLiteral("AND r.torolt is null ");
  }
  // Appended while the where clause is still open, so these conditions can only narrow it; nothing
  // that starts a new clause may be put before them.
  SzuresForm->TermekRaktarFeltetelek(sql, leiras, Raktarankent);
  // The pieces are joined without a separator, so each must bring its own blanks at the seams.
  return sql.join(QString());
}

// The shortfall rounded by the server (potlasSQL); rows without one leave.
// The last supplier order of the product (by date, then id) and the
// unit prices of its last line of the product, picked for every product in
// one pass over the supplier-order lines; none leaves them empty.
QStringList TUtanrendeleslistaForm::ListaSQL(QStringList& leiras) {
  const QString q = QString::number(Foablak().MennyisegTizedes);
  // The decimals are pasted into the SQL as text, so ListaEpitesElott must have set them by now.
  const QString ar = QString::number(ArTizedes);
  const QString osszeg = QString::number(OsszegTizedes);
  // Built from the inside out: b is the base list, k adds the shortfall, tmp adds the last order's
  // id and prices, and the outermost select adds the supplier and the costs. The unit price is
  // rounded before it is multiplied: with 2 decimals, 1.236 becomes 1.24, and a shortfall of 10
  // costs 12.40, not 12.36. A product never ordered gets szmid 0, and its prices and costs stay
  // null.
  QStringList sql{
      QStringLiteral("create temp table ") + kTabla +
      QStringLiteral(" as select tmp.*,szm.ugyfelid,szm.kelt,szm.devizanem,u.szlanev as szallitoneve,"
                     "round(tmp.utrendar*tmp.potlas,") +
      osszeg + QStringLiteral(") as potlasar,round(tmp.utrendarbr*tmp.potlas,") + osszeg +
      QStringLiteral(") as potlasarbr from (select k.*,coalesce(ut.szmid,0) as szmid,round(ut.egysegarnetto::numeric,") +
      ar + QStringLiteral(")::numeric(19,4) as utrendar,round(ut.egysegarbrutto::numeric,") + ar +
      QStringLiteral(")::numeric(19,4) as utrendarbr from (select b.*,") + potlasSQL(q) +
      QStringLiteral(" as potlas from (") + alapSQL(leiras) +
      QStringLiteral(") b) k left join (select distinct on (szmt.termekid) szmt.termekid,szm.id as szmid,"
                     "szmt.egysegarnetto,szmt.egysegarbrutto from szmegrendeles szm join szmegrendelestetel szmt on "
                     "szmt.fejid=szm.id order by szmt.termekid,szm.kelt desc,szm.id desc,szmt.id desc) ut on "
                     "ut.termekid=k.id where k.potlas>0") +
      // Per warehouse the rows are built in the products' stored order and
      // ranked after (offset 0 keeps the rank's join out of the build): less
      // work than the products entering the joins by name.
      (Raktarankent ? QStringLiteral(" offset 0") : QString()) +
      QStringLiteral(") tmp left join szmegrendeles szm on szm.id=tmp.szmid left join ugyfel u on u.id=szm.ugyfelid") +
      (Raktarankent ? kNevsor : QString()) + QStringLiteral(" where tmp.id>0 ")};
  // The where clause before this holds tmp.id>0, so further conditions can be added without asking
  // whether one is already there. The conditions on the products were handed the description list
  // earlier, inside alapSQL.
  SzuresForm->EredmenyFeltetelek(sql, leiras, OsszegTizedes);
  // Stored in the grid's first order (name, product, warehouse): read so.
  sql << (Raktarankent ? QStringLiteral(" order by nevsor.rang,tmp.rid")
                       : QStringLiteral(" order by tmp.termeknev::text nulls first,tmp.id,tmp.rid"));
  return {sql.join(QString())};
}

// Per warehouse the name index is walked for the rank (kNevsor): with the
// default page cost the products would be read and sorted instead.
QList<std::pair<QString, QString>> TUtanrendeleslistaForm::ListaEpitesBeallitasok() const {
  // The global view has one row per product and sorts by the name itself, without the rank, so it
  // needs no changed setting.
  if (!Raktarankent)
    return {};
  // PostgreSQL's default is 4 against 1 for a sequential page; 1.1 makes the walk of the index
  // look nearly as cheap as a full read.
  return {{QStringLiteral("random_page_cost"), QStringLiteral("1.1")}};
}

// The field names must match the columns of the temporary table. The set depends on the flags and
// decimals of the last ListaEpitesElott, so it changes when the view is switched.
QList<TNyilvOszlop> TUtanrendeleslistaForm::Oszlopok() const {
  const int q = Foablak().MennyisegTizedes;
  const Qt::Alignment kozep = Qt::AlignHCenter;
  // The captions hold accented letters and so go through fromUtf8; the field names are plain
  // ASCII.
  const auto mennyiseg = [q](const char* mezo, const char* felirat) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 9, true, {}, q};
  };
  const auto osszeg = [](const char* mezo, const char* felirat, int tizedes) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 14, true, {}, tizedes};
  };
  QList<TNyilvOszlop> o{{QStringLiteral("ID"), QStringLiteral("Sorszám"), 6},
                        {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 40},
                        {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
                        {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
                        {QStringLiteral("RAKTARNEVE"), QStringLiteral("Raktár"), 20, TobbRaktar && Raktarankent},
                        mennyiseg("KESZLET", "Készlet"),
                        mennyiseg("RENDELES", "Rendelés"),
                        mennyiseg("ERKEZIK", "Érkezik"),
                        mennyiseg("MINDB", "Min. kész."),
                        mennyiseg("POTLAS", "Pótlás kell"),
                        {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
                        {QStringLiteral("SZALLITONEVE"), QStringLiteral("Utolsó szállítói rendelés"), 25},
                        {QStringLiteral("KELT"), QStringLiteral("Ut. rendelve"), 12, true, kozep},
                        osszeg("UTRENDAR", "Ut. rend. ár", ArTizedes),
                        osszeg("UTRENDARBR", "Ut. rend. br. ár", ArTizedes),
                        osszeg("POTLASAR", "Pótlás össz.", OsszegTizedes),
                        osszeg("POTLASARBR", "Pótlás br. össz.", OsszegTizedes),
                        {QStringLiteral("DEVIZANEM"), QStringLiteral("Pénzn."), 3, true, kozep}};
  // Hidden, yet needed: the commands read the supplier, the last order, the warehouse and the
  // component flag of the current row by these names.
  for (const char* rejtett : {"UGYFELID", "SZMID", "RID", "VTSZ", "AFAKOD", "OSSZETEVOKBOL"})
    o << TNyilvOszlop{QString::fromLatin1(rejtett), QString::fromLatin1(rejtett), 5, false};
  return o;
}

// ---- totals ----

// The quantities only while every row has the first row's unit (trimmed,
// case ignored); the costs only while the rows with a last order share one
// currency. The rows are summed per unit and currency as they are written
// first, and the first row is looked up only when one unit is left.
void TUtanrendeleslistaForm::calcOsszesen() {
  // Cleared before the early return, so an emptied list doesn't keep the units and sums of the
  // previous one.
  KozosMee.clear();
  KozosDevizanem.clear();
  OsszKeszlet = OsszRendeles = OsszErkezik = OsszMinDb = OsszPotlas = OsszPotlasar = OsszPotlasarbr = 0;
  if (SorDarab() == 0)
    return;
  Lekerdezes lek(MainConnection);
  // The inner query groups by the unit as written, the outer one compares the groups: "db" and "
  // DB " are two groups but count as one unit. A missing unit becomes an empty text and counts as
  // a unit of its own, so "db" beside a missing unit gives 2 and no quantity totals. Blank or
  // missing currencies are left out of the currency count.
  lek.Open(QStringLiteral("select count(distinct upper(btrim(g.mee))) as meek,count(distinct upper(g.devizanem)) "
                          "filter (where btrim(g.devizanem)<>'') as devizak,max(g.devizanem) filter (where "
                          "btrim(g.devizanem)<>'') as devizanem,sum(g.keszlet)::float8 as keszlet,"
                          "sum(g.rendeles)::float8 as rendeles,sum(g.erkezik)::float8 as erkezik,"
                          "sum(g.mindb)::float8 as mindb,sum(g.potlas)::float8 as potlas,"
                          "sum(g.potlasar)::float8 as potlasar,sum(g.potlasarbr)::float8 as potlasarbr from (select "
                          "coalesce(mee::text,'') as mee,devizanem::text as devizanem,sum(keszlet) as keszlet,"
                          "sum(rendeles) as rendeles,sum(erkezik) as erkezik,sum(mindb) as mindb,sum(potlas) as potlas,"
                          "sum(potlasar) as potlasar,sum(potlasarbr) as potlasarbr from ") +
           kTabla + QStringLiteral(" where id>0 group by 1,2) g"));
  // Spellings may still differ in case, so the footer shows the one of the first row in the grid's
  // current order.
  if (lek.AsInteger(QStringLiteral("meek")) == 1) {
    Lekerdezes elso(MainConnection);
    elso.Open(QStringLiteral("select mee from ") + kTabla + QStringLiteral(" where id>0 order by ") + ListaRendezes() +
              QStringLiteral(" limit 1"));
    KozosMee = elso.AsString(QStringLiteral("mee")).trimmed();
  }
  // If the common unit is blank, the quantity sums stay 0 and OszlopLablecek shows none of them.
  if (!KozosMee.isEmpty()) {
    OsszKeszlet = lek.AsFloat(QStringLiteral("keszlet"));
    OsszRendeles = lek.AsFloat(QStringLiteral("rendeles"));
    OsszErkezik = lek.AsFloat(QStringLiteral("erkezik"));
    OsszMinDb = lek.AsFloat(QStringLiteral("mindb"));
    OsszPotlas = lek.AsFloat(QStringLiteral("potlas"));
  }
  // Rows without a last order have null costs, which sum() skips: 100 and 50 in one currency
  // beside such a row give 150.
  if (lek.AsInteger(QStringLiteral("devizak")) == 1) {
    KozosDevizanem = lek.AsString(QStringLiteral("devizanem")).trimmed();
    OsszPotlasar = lek.AsFloat(QStringLiteral("potlasar"));
    OsszPotlasarbr = lek.AsFloat(QStringLiteral("potlasarbr"));
  }
}

// Recalculates first, as the members must belong to the rows now listed; ExcelExport later uses
// the unit and currency left here. A column without a valid total gets no entry at all, rather
// than a 0 that would look like a sum.
QHash<QString, QString> TUtanrendeleslistaForm::OszlopLablecek() {
  calcOsszesen();
  QHash<QString, QString> l;
  if (!KozosMee.isEmpty()) {
    const quint8 q = quint8(Foablak().MennyisegTizedes);
    // Same order as kMennyisegMezok; the loop pairs the two by index.
    const double osszegek[] = {OsszKeszlet, OsszRendeles, OsszErkezik, OsszMinDb, OsszPotlas};
    for (int i = 0; i < kMennyisegMezok.size(); ++i)
      l.insert(kMennyisegMezok[i], SzamFormazas(osszegek[i], q));
    l.insert(QStringLiteral("MEE"), KozosMee);
  }
  if (!KozosDevizanem.isEmpty()) {
    l.insert(kOsszegMezok[0], SzamFormazas(OsszPotlasar, quint8(OsszegTizedes)));
    l.insert(kOsszegMezok[1], SzamFormazas(OsszPotlasarbr, quint8(OsszegTizedes)));
    l.insert(QStringLiteral("DEVIZANEM"), KozosDevizanem);
  }
  return l;
}

// ---- commands ----

void TUtanrendeleslistaForm::parancsok() {
  // The list's rows can't be edited, copied or restored here, so the frame's buttons for that are
  // hidden. They are looked up by name, and one that isn't found is passed over.
  for (const char* nev : {"ModositBtn", "ModositBtnBillentyu", "MasolasBtn", "MasolasBtnBillentyu", "ToroltBtn",
                          "ToroltBtnBillentyu"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nev)))
      w->hide();
  // The frame's own action for a new record is reused; it opens a menu of the four ways to start
  // an order instead of creating a record.
  UjRendelesAct = UjAction;
  UjRendelesAct->setText(QStringLiteral("Új rendelés"));
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(UjRendelesAct->text());
  UjRendelesMenu = new QMenu(this);
  UjRendelesMenu->setObjectName(QStringLiteral("UjRendelesMenu"));
  ParancsBekotes(UjRendelesAct, [this] { UjRendelesMenu->popup(QCursor::pos()); });

  UresRendelesAct = Parancs(QStringLiteral("UresRendelesAct"), QStringLiteral("Új szállítói megrendelés rögzítése:"));
  // An empty mode stands for a blank order. The others are "AKTSOR", "SZALLITOSORAI|" with the
  // supplier's id, and "TELJESLISTA|" with an id or 0.
  ParancsBekotes(UresRendelesAct, [this] { SzallitoiRendeles(QString()); });
  KivalasztottSorAct = Parancs(QStringLiteral("KivalasztottSorAct"), QStringLiteral("Kiválasztott sor alapján"));
  SorosParancs(KivalasztottSorAct, [this] { SzallitoiRendeles(QStringLiteral("AKTSOR")); });
  SzallitoSoraiAct = Parancs(QStringLiteral("SzallitoSoraiAct"),
                             QStringLiteral("Kiválasztott szállítóhoz tartozó sorok alapján"));
  SorosParancs(SzallitoSoraiAct, [this] {
    // A row without a last order has no supplier; its value converts to 0 and nothing is started.
    const int szallito = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    if (szallito > 0)
      SzallitoiRendeles(QStringLiteral("SZALLITOSORAI|") + QString::number(szallito));
  });
  TeljesListaAct = Parancs(QStringLiteral("TeljesListaAct"), QStringLiteral("Aktuális táblázat alapján"));
  SorosParancs(TeljesListaAct, [this] {
    // An empty text means the user declined. It must not be passed on, as SzallitoiRendeles would
    // take it for a blank order.
    const QString mod = TeljesListaMod();
    if (!mod.isEmpty())
      SzallitoiRendeles(mod);
  });
  // Enter and a double click: an order from the row, or an empty one.
  ParancsBekotes(ModositAct, [this] {
    // Triggers the actions instead of calling the order function, so this way in behaves exactly
    // like the menu items.
    if (SorDarab() > 0)
      KivalasztottSorAct->trigger();
    else
      UresRendelesAct->trigger();
  });
  DuplaKattintasParancs(ModositAct);

  KeszletInfoAct = Parancs(QStringLiteral("KeszletInfoAct"), QStringLiteral("Készlet-információ"), Qt::Key_F7);
  SorosParancs(KeszletInfoAct, [this] { KeszletInfoMeghivas(AktualisID(), QDate()); });
  TermekAdatlapAct = Parancs(QStringLiteral("TermekAdatlapAct"), QStringLiteral("Termék adatlapjának megtekintése"),
                             Qt::CTRL | Qt::Key_A);
  SorosParancs(TermekAdatlapAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
      TermekAdatlapMeghivas(kAblakNev, AktualisID(), 0);
  });
  SzallitoAdatlapAct = Parancs(QStringLiteral("SzallitoAdatlapAct"), QStringLiteral("Szállító adatlapjának megtekintése"),
                               Qt::CTRL | Qt::Key_P);
  SorosParancs(SzallitoAdatlapAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      return;
    const int szallito = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    // The menu hides this item for a row without a supplier, but the shortcut still arrives here,
    // hence the message.
    if (szallito > 0)
      PartnerAdatlapMeghivas(kAblakNev, szallito, 0);
    else
      FigyelmeztetoUzenet(QStringLiteral("Ennél a tételnél az utolsó szállítóra vonatkozó információk nem elérhetők!"));
  });
  VevoiRendelesekAct = Parancs(QStringLiteral("VevoiRendelesekAct"),
                               QStringLiteral("Folyamatban lévő vevői megrendelések áttekintése"));
  SorosParancs(VevoiRendelesekAct, [this] { vevoiRendelesek(); });
  SzallitoiRendelesekAct = Parancs(QStringLiteral("SzallitoiRendelesekAct"),
                                   QStringLiteral("Folyamatban lévő szállítói megrendelések áttekintése"));
  SorosParancs(SzallitoiRendelesekAct, [this] { szallitoiRendelesek(); });
  UtolsoRendelesAct = Parancs(QStringLiteral("UtolsoRendelesAct"), QStringLiteral("Utolsó szállítói megrendelés áttekintése"));
  SorosParancs(UtolsoRendelesAct, [this] {
    const int szmid = AktualisErtek(QStringLiteral("szmid")).toInt();
    // The order's id is tested first, so the right isn't asked about when there is no order to
    // open.
    if (szmid > 0 && JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")))
      SzallMegrendelesMegnyitasa(szmid);
  });
  GyartasSzimAct = Parancs(QStringLiteral("GyartasSzimAct"), QStringLiteral("Gyártás-szimuláció"));
  SorosParancs(GyartasSzimAct, [this] { gyartasSzimulacio(); });
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, kNyomtatasJog, [this] { return std::make_unique<TUtanrendeleslistanyomtForm>(this); });
}

void TUtanrendeleslistaForm::menuk() {
  MenuCim(UjRendelesMenu, QStringLiteral("Új rendelés"));
  UjRendelesMenu->addActions({UresRendelesAct, KivalasztottSorAct, SzallitoSoraiAct, TeljesListaAct});
  EgyebMenu->addActions({VevoiRendelesekAct, SzallitoiRendelesekAct, UtolsoRendelesAct});
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({TermekAdatlapAct, SzallitoAdatlapAct, KeszletInfoAct, GyartasSzimAct});
  MenuCim(Jobbgombosmenu, QStringLiteral("Tételhez kapcsolódó műveletek:"));
  // The context menu needs longer captions, so it gets actions of its own that trigger the shared
  // ones.
  Jobbgombosmenu->addAction(QStringLiteral("Szállítói megrendelés kiválasztott sor alapján"), KivalasztottSorAct,
                            &QAction::trigger);
  QAction* szallitoSorai =
      Jobbgombosmenu->addAction(QStringLiteral("Szállítói megrendelés kiválasztott szállítóhoz tartozó sorok alapján"),
                                SzallitoSoraiAct, &QAction::trigger);
  // A separate action doesn't follow the visibility of the one it triggers, so it is copied at
  // each change; otherwise the item would stay in the context menu for a row without a supplier.
  connect(SzallitoSoraiAct, &QAction::changed, szallitoSorai,
          [this, szallitoSorai] { szallitoSorai->setVisible(SzallitoSoraiAct->isVisible()); });
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({VevoiRendelesekAct, SzallitoiRendelesekAct, TermekAdatlapAct, KeszletInfoAct,
                              GyartasSzimAct, UtolsoRendelesAct, SzallitoAdatlapAct});
  // The row's items hide only while a menu shows: their shortcuts stay.
  for (QMenu* m : {UjRendelesMenu, EgyebMenu, Jobbgombosmenu}) {
    connect(m, &QMenu::aboutToShow, this, [this] { menuElokeszites(); });
    // Qt ignores the shortcut of an invisible action, so whatever menuElokeszites hid is shown
    // again as soon as the menu closes.
    connect(m, &QMenu::aboutToHide, this, [this] {
      for (QAction* a : {SzallitoAdatlapAct, SzallitoSoraiAct, UtolsoRendelesAct, GyartasSzimAct})
        a->setVisible(true);
    });
  }
}

// The row's items: its supplier's, its last order's and, for a product made
// of components while production is on, the simulation.
void TUtanrendeleslistaForm::menuElokeszites() {
  // Works from the current row at the moment a menu opens, so nothing has to be updated while the
  // user moves through the grid.
  const bool szallito = AktualisErtek(QStringLiteral("ugyfelid")).toInt() > 0;
  SzallitoAdatlapAct->setVisible(szallito);
  SzallitoSoraiAct->setVisible(szallito);
  UtolsoRendelesAct->setVisible(AktualisErtek(QStringLiteral("szmid")).toInt() > 0);
  GyartasSzimAct->setVisible(
      BeallitasOlvas(QStringLiteral("Gyártás funkció"), QStringLiteral("0")) == QLatin1String("1") &&
      AktualisErtek(QStringLiteral("osszetevokbol")).toString().trimmed() == QLatin1String("T"));
}

// Hands over the whole list as a copy, whatever the mode is; the mode text tells which of the rows
// are meant.
TUtanrendelesLista TUtanrendeleslistaForm::RendelesSorok() const {
  TUtanrendelesLista l;
  l.Globalis = !Raktarankent;
  // An index into Sorok, which holds only if the query below sorts as the grid does, hence
  // ListaRendezes in both. Qt gives row -1 when nothing is current, and that becomes 0; with no
  // rows it is 0 as well, while Sorok is empty.
  l.AktualisSor = std::max(0, wwDBGrid1->currentIndex().row());
  Lekerdezes q(MainConnection);
  // The fields are read by position below, so a column added or moved here shifts those numbers.
  q.Open(QStringLiteral("select id,termeknev,termekkod,cikkszam,vtsz,mee,potlas,afakod,rid,ugyfelid,devizanem from ") +
         kTabla + QStringLiteral(" where id>0 order by ") + ListaRendezes());
  for (; !q.Eof(); q.Next()) {
    const QSqlRecord r = q.Rekord();
    TUtanrendelesSor s;
    s.ID = r.value(0).toInt();
    s.TermekNev = r.value(1).toString();
    s.TermekKod = r.value(2).toString();
    s.Cikkszam = r.value(3).toString();
    s.Vtsz = r.value(4).toString();
    s.Mee = r.value(5).toString();
    s.Potlas = r.value(6).toDouble();
    s.AfaKod = r.value(7).toInt();
    s.RID = r.value(8).toInt();
    s.UgyfelID = r.value(9).toInt();
    s.Devizanem = r.value(10).toString().trimmed();
    l.Sorok << s;
  }
  return l;
}

// The common end of the four ordering commands; the right is checked here, so the commands needn't
// do it.
void TUtanrendeleslistaForm::SzallitoiRendeles(const QString& mod) {
  if (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_UJ")))
    return;
  TSzallMegrendeles forras;
  // A blank order carries no source, so the list isn't read for it.
  if (!mod.isEmpty()) {
    forras.ForrasTipus = SzallMegrendelesForrasUtanrendeles;
    forras.ForrasIDLista = mod;
    forras.Utanrendeles = RendelesSorok();
  }
  // A positive result leads to a refresh, as a new order raises the arriving quantity: with a
  // shortfall of 9 and 9 ordered the shortfall is 0 and the row leaves the list.
  if (SzallMegrendelesRogzites(forras) > 0)
    sorFrissites();
}

// Gives the mode for ordering the whole list, or an empty text if the user declines.
QString TUtanrendeleslistaForm::TeljesListaMod() {
  Lekerdezes q(MainConnection);
  // Rows without a supplier aren't counted. If supplier 17 is the only one, the result is
  // "TELJESLISTA|17"; with none, or with several and the user's consent, it is "TELJESLISTA|0".
  q.Open(QStringLiteral("select count(distinct ugyfelid) as db,max(ugyfelid) as ugyfelid from ") + kTabla +
         QStringLiteral(" where id>0 and ugyfelid>0"));
  const int db = q.AsInteger(QStringLiteral("db"));
  const int szallito = db == 1 ? q.AsInteger(QStringLiteral("ugyfelid")) : 0;
  q.Close();
  // The first row becomes current, so RendelesSorok, which runs after this, records row 0; the
  // column is kept.
  wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
  if (db > 1 &&
      !IgenNemKerdes(QStringLiteral("A lista több különböző szállítót tartalmaz!\r\rSzeretné mégis egy szállítótól "
                                    "megrendelni a táblázatban látható termékeket?\r(A szállító kézi kiválasztása "
                                    "szükséges!)"),
                     QStringLiteral("Figyelem"))) {
    FigyelmeztetoUzenet(QStringLiteral("Szűrje be a listát egy adott szállítóra!"));
    return QString();
  }
  return QStringLiteral("TELJESLISTA|") + QString::number(szallito);
}

// The open orders of the row's product (and warehouse, when the rows are
// per warehouse): new, in progress and issued.
void TUtanrendeleslistaForm::vevoiRendelesek() {
  // The opener is a callable that may not be set; without it the command does nothing.
  if (!SzurtNyilvantartasok().Megrendelesek)
    return;
  TMegrendelesSzuroAdatok adatok;
  TMegrendelesSzuroListak listak;
  // The defaults are filled in first, as the lines below change only what ties the filter to this
  // row.
  MegrendelesSzuroAlaphelyzet(adatok, listak);
  // In the global view this is 0, and the warehouse list keeps its default.
  const int raktar = AktualisErtek(QStringLiteral("rid")).toInt();
  if (TobbRaktar && raktar > 0)
    listak.Raktarak = {{QString::number(raktar), AktualisErtek(QStringLiteral("raktarneve")).toString(), true}};
  adatok.Tetel.TermekID = AktualisID();
  adatok.Tetel.TermekNev = AktualisErtek(QStringLiteral("termeknev")).toString();
  adatok.Tetel.TermekNevSzurMod = 3;
  adatok.Elintezett = false;
  SzurtNyilvantartasok().Megrendelesek(adatok, listak);
}

void TUtanrendeleslistaForm::szallitoiRendelesek() {
  if (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")))
    return;
  // With a single warehouse, or with one row per product, 0 is passed instead of a warehouse.
  const int raktar = TobbRaktar ? AktualisErtek(QStringLiteral("rid")).toInt() : 0;
  SzallMegrendelesekTermekre(AktualisID(), AktualisErtek(QStringLiteral("termeknev")).toString(), raktar,
                             AktualisErtek(QStringLiteral("raktarneve")).toString());
}

void TUtanrendeleslistaForm::gyartasSzimulacio() {
  const QString cel = QStringLiteral("GyartasSzimForm");
  // count is asked before the [] below, as [] on a missing key would add an empty entry. The tests
  // stop at the first that fails, so the right is checked only if the simulation is registered.
  if (!NyilvMegnyitok().count(cel) || !JogosultsagEllenorzes(QStringLiteral("GYARTAS_SZIMULACIO")) ||
      AblakHatterbenNyitva({cel}))
    return;
  TNyilvMegnyitas m;
  m.TermekID = AktualisID();
  m.TermekNev = AktualisErtek(QStringLiteral("termeknev")).toString();
  m.RaktarID = AktualisErtek(QStringLiteral("rid")).toInt();
  // True from the opener means the list may be out of date, so it is built again with the same
  // product kept.
  if (NyilvMegnyitok()[cel](m))
    sorFrissites();
}

// The quantity sums only with one unit, the cost sums only with one
// currency; the first row is current after it.
void TUtanrendeleslistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Utánrendelendő termékek listája"));
  if (fajl.isEmpty())
    return;
  // Both questions, the right and the file, are settled before the table is put together, so a
  // cancelled export costs nothing.
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
  // An invalid colour for each row, so the sheet carries no row colours.
  t.SorSzin = [](int) { return QColor(); };
  // The unit and currency are copied into the function, so the sheet sums exactly the columns that
  // have a footer in the grid. For the range F2:F40 the cell gets "=SUM(F2:F40)", a formula that
  // follows later edits; an empty value leaves the cell blank.
  t.Osszesito = [mee = KozosMee, deviza = KozosDevizanem](const TExportOszlop& oszlop,
                                                         const QString& tartomany) -> QVariant {
    const QString szumma = QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    if (!mee.isEmpty() && kMennyisegMezok.contains(oszlop.Mezo))
      return szumma;
    if (!deviza.isEmpty() && kOsszegMezok.contains(oszlop.Mezo))
      return szumma;
    if (oszlop.Mezo == QLatin1String("MEE") && !mee.isEmpty())
      return mee;
    if (oszlop.Mezo == QLatin1String("DEVIZANEM") && !deviza.isEmpty())
      return deviza;
    return {};
  };
  ExportIras(t, fajl);
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

// ---- opening ----

void UtanrendeleslistaMeghivas() {
  // Two rights are needed, the second because the list shows purchase prices. Nothing opens while
  // the filter or the list is already open in the background.
  if (!JogosultsagEllenorzes(QStringLiteral("UTANRENDELESLISTA_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")) ||
      AblakHatterbenNyitva({QStringLiteral("UtanrendelesSzuresForm"), kAblakNev}))
    return;
  // The filter is declared first because the list keeps a pointer to it; locals are destroyed in
  // reverse order, so the filter outlives the list.
  TUtanrendelesSzuresForm szuro;
  TUtanrendeleslistaForm lista(&szuro);
  // The stored warehouse choice is loaded before the filter can appear, as the filter asks for it
  // through the callback.
  lista.Init();
  szuro.SzuresTorlese();
  // The filter comes first only if the setting asks for it; cancelling it then ends the whole
  // command, and the list is never shown.
  if (KimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&lista);
}

// Ties the menu command's name to the opening function through the setter it is given; the lambda
// captures nothing, so it may be run at any later time.
void UtanrendeleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Utnrendelendtermkeklistja1"), [] { UtanrendeleslistaMeghivas(); });
}
