/*
 * Gives the unit value of products by the chosen valuation basis, identified by its position in
 * KeszletErtekAlapok. Price levels, weighted average and last purchase price are plain SQL
 * expressions that KeszletErtekOszlopSQL puts into the statement building the table. Moving
 * average and FIFO get a zero there, and KeszletErtekPassz writes their values into the finished
 * table afterwards, so a caller needs both steps with the same basis and date.
 */
#include "reports/keszletertekszamitas.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QScopeGuard>

#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/keszlet.h"
#include "invoices/elabeszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesiras.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

// Positions of the net variants in KeszletErtekAlapok; the gross one follows at +1. Positions 0 to
// 7 are the four price levels. A change in the order there has to be made here too.
constexpr int kCsusztatott = 8, kFIFO = 10, kSulyozott = 12, kUtolso = 14;

// Net and gross alternate from 0, so an odd index is gross: 10 is FIFO net, 11 FIFO gross.
bool brutto(int alap) { return alap % 2 == 1; }

QString arTizedes() { return QString::number(Foablak().FoDevizaEgysegarTizedes); }

QString arazonositoNev(int szint) { return QString::number(szint) + QStringLiteral(".egységár név"); }

// Rows that bring stock in at their own value, as the weighted average
// counts them: the predicate of IX_BIZTETEL_SULYOZOTT_TERMEKID_DATUM, which
// holds the sums.
const QString kSulyozottSorok = QStringLiteral(
    "((bt2.fejtipus='+') or (bt2.fejtipus='G' and bt2.keszletvaltozas>0) or "
    "(bt2.fejtipus='Y' and bt2.keszletvaltozas<0))");

QString egysegarOszlop(int alap) {
  return brutto(alap) ? QStringLiteral("egysegarbrutto") : QStringLiteral("egysegarnetto");
}

// The progress of a pass over the movements; the messages keep flowing.
class TPasszFolyamat {
 public:
  TPasszFolyamat(const QString& uzenet, int lepesek) {
    if (FolyamatbanForm) {
      FolyamatbanForm->Mutat(uzenet);
      // At least 1, because QProgressBar shows a busy indicator when minimum and maximum are both
      // 0.
      FolyamatbanForm->ProgressBar1->setRange(0, std::max(1, lepesek));
    }
  }
  // In the destructor, so the window closes on an early return or an exception as well.
  ~TPasszFolyamat() {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  }
  // The bar and the messages every few hundred products, not per product.
  void Termek() {
    // With 1000 products the bar moves at 256, 512 and 768.
    if (++m_lepes % 256 != 0)
      return;
    if (FolyamatbanForm)
      FolyamatbanForm->ProgressBar1->setValue(m_lepes);
    QCoreApplication::processEvents();
  }

 private:
  int m_lepes = 0;
};

int sorSzam(const QString& tabla) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from ") + tabla);
  return q.AsInteger(QStringLiteral("db"));
}

// Collects the averages in memory, writes them in bulk to a helper table and copies them over with
// a single update, instead of one update per product.
void csusztatottAtlagok(int alap, const QString& tabla, const QDate& datum) {
  const int termekek = sorSzam(tabla);
  TPasszFolyamat folyamat(QString::number(termekek) + QStringLiteral(" db termék csúsztatott átlagárának számítása"),
                          termekek);
  TTomegesSorok atlagok;
  CsusztatottAtlagok(QStringLiteral("in (select id from ") + tabla + QStringLiteral(" where id>0)"), !brutto(alap),
                     datum, [&](int termekId, double atlag) {
                       folyamat.Termek();
                       // A product with a zero average is left out and keeps the value the table
                       // was built with.
                       if (atlag == 0)
                         return;
                       // The two fields must follow in the order of the column list given to
                       // TomegesIras: id, then value.
                       atlagok.Sor(2);
                       atlagok.Egesz(termekId);
                       atlagok.Valos(atlag);
                     });
  Lekerdezes q(MainConnection);
  // Clears a helper table left in this session by an interrupted pass. The pg_temp prefix keeps
  // the drop away from a permanent table of the same name.
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempkeszletertekpassz"));
  q.ExecSQL(QStringLiteral("create temp table tempkeszletertekpassz (id integer, ertek float8)"));
  if (atlagok.Darab() > 0)
    TomegesIras(MainConnection, QStringLiteral("tempkeszletertekpassz (id, ertek)"), atlagok);
  q.ExecSQL(QStringLiteral("update ") + tabla +
            QStringLiteral(" l set egysegar=p.ertek from tempkeszletertekpassz p where p.id=l.id"));
  q.ExecSQL(QStringLiteral("drop table pg_temp.tempkeszletertekpassz"));
}

// The stock is taken from the newest receipts back: each covers what is left
// of it; a negative stock takes the newest receipt's price, stock that no
// receipt covers adds nothing. The unit value is the value over the stock.
void fifo(int alap, const QString& tabla, const QDate& datum) {
  // The running sum orders receipts from the newest back. Stock 10, receipts of 6 at 100 and
  // before that 8 at 90: the first covers least(6,10-0)=6, the second least(8,10-6)=4, so the
  // value is 600+360=960 and the unit value 96. A stock of -3 takes -3*100=-300, again 100 per
  // unit. Zero stock is excluded, which also keeps the division below from failing.
  const QString retegek =
      QStringLiteral("select l.id,l.mennyiseg::float8 as r,bt.keszletvaltozas as k,bt.") + egysegarOszlop(alap) +
      QStringLiteral("::float8 as p,row_number() over w as n,sum(bt.keszletvaltozas) over w as eddig from ") +
      tabla +
      QStringLiteral(" l join biztetel bt on bt.termekid=l.id and (bt.fejtipus='+' or bt.fejtipus='G') and "
                     "bt.keszletvaltozas>0") +
      DatumHatarFeltetel(QStringLiteral("bt.datum"), datum) +
      QStringLiteral(" where l.id>0 and l.mennyiseg<>0 window w as (partition by l.id order by bt.datum desc,"
                     "bt.fejid desc,bt.id desc rows between unbounded preceding and current row)");
  // One window for the row number and the running sum: what the newer
  // receipts took before a row is the running sum without the row.
  const QString ertekek = QStringLiteral(
      "select id,max(r) as r,sum(case when r<0 then (case when n=1 then p*r else 0 end) "
      "else p*greatest(0,least(k,r-(eddig-k))) end) as v from (") +
                          retegek + QStringLiteral(") s group by id");
  // Products whose receipts give no value are not updated and keep the zero from the build.
  IdokorlatNelkuliUtasitas(QStringLiteral("update ") + tabla + QStringLiteral(" l set egysegar=f.v/f.r from (") +
                                  ertekek + QStringLiteral(") f where f.id=l.id and f.v<>0"));
}

}  // namespace

// The order of this list is the numbering of the bases used throughout, and the saved choice
// refers to it. A price level without a name in the settings appears as "1. egységár" and so on.
QStringList KeszletErtekAlapok() {
  QStringList alapok;
  for (int szint = 1; szint <= 4; ++szint) {
    const QString nev = BeallitasOlvas(arazonositoNev(szint), QString::number(szint) + QStringLiteral(". egységár"));
    alapok << nev + QStringLiteral(" (nettó)") << nev + QStringLiteral(" (bruttó)");
  }
  return alapok + QStringList{QStringLiteral("csúsztatott átlagár (nettó)"), QStringLiteral("csúsztatott átlagár (bruttó)"),
                              QStringLiteral("FIFO (nettó)"), QStringLiteral("FIFO (bruttó)"),
                              QStringLiteral("súlyozott átlagár (nettó)"), QStringLiteral("súlyozott átlagár (bruttó)"),
                              QStringLiteral("utolsó beszerzési ár (nettó)"),
                              QStringLiteral("utolsó beszerzési ár (bruttó)")};
}

bool FIFOAlap(int alap) { return alap == kFIFO || alap == kFIFO + 1; }

// Price levels 2 to 4 may have a currency of their own; the first level and the bases taken from
// receipts use the main currency. The main currency also remains when the setting is no number, is
// 1 or less, or names a currency that is not found.
TKeszletErtekPenznem KeszletErtekPenznem(int alap) {
  TKeszletErtekPenznem p{Foablak().FoDevizaEgysegarTizedes, Foablak().FoDevizaVegTizedes, Foablak().FoDevizanem};
  if (alap < 2 || alap >= kCsusztatott)
    return p;
  // Two indexes share a level: 4 and 5 both give 4/2+1=3, so the key begins with "3.".
  const QString kulcs = QString::number(alap / 2 + 1) + QStringLiteral(".egységár devizaid");
  bool szam = false;
  const int devizaId = BeallitasOlvas(kulcs, QStringLiteral("1")).trimmed().toInt(&szam);
  if (!szam) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) \"") + kulcs +
                        QStringLiteral("\" beállítás értéke nem szám, a készletérték az alapértelmezett pénznemben "
                                       "készül!"));
    return p;
  }
  if (devizaId <= 1)
    return p;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select tizedesear,tizedesveg,megnevezes from devizanem where id=?"), {devizaId});
  if (!q.Eof())
    p = {q.AsInteger(QStringLiteral("tizedesear")), q.AsInteger(QStringLiteral("tizedesveg")),
         q.AsString(QStringLiteral("megnevezes")).trimmed()};
  return p;
}

// The expression is meant for a query whose product table has the alias t. Its own rows are bt2,
// which does not clash with the bt of the quantity column. The tests go from the highest index
// down, so their order matters.
QString KeszletErtekOszlopSQL(int alap, const QDate& datum) {
  const QString hatar = DatumHatarFeltetel(QStringLiteral("bt2.datum"), datum);
  // The newest receipt's price up to the date; the id settles ties within a day and document, and
  // a product without receipts gets 0.
  if (alap >= kUtolso)
    return QStringLiteral("coalesce((select round(bt2.") + egysegarOszlop(alap) + QLatin1Char(',') + arTizedes() +
           QStringLiteral(") from biztetel bt2 where (bt2.fejtipus='+' or bt2.fejtipus='G') and bt2.keszletvaltozas>0 "
                          "and bt2.termekid=t.id") +
           hatar + QStringLiteral(" order by bt2.datum desc,bt2.fejid desc,bt2.id desc limit 1),0)");
  if (alap >= kSulyozott) {
    const QString osszeg = brutto(alap) ? QStringLiteral("brutto") : QStringLiteral("netto");
    // Total value over total quantity: 1000 for 10 and 600 for 5 give 1600/15, or 106.67 at two
    // decimals. nullif turns a zero quantity into null instead of a division error, and coalesce
    // makes that 0.
    return QStringLiteral("coalesce((select round(sum(bt2.") + osszeg +
           QStringLiteral(")/nullif(sum(bt2.mennyiseg)::numeric,0),") + arTizedes() +
           QStringLiteral(") from biztetel bt2 where ") + kSulyozottSorok + QStringLiteral(" and bt2.termekid=t.id") +
           hatar + QStringLiteral("),0)");
  }
  // A zero in the price column's own numeric type, held until KeszletErtekPassz replaces it.
  if (alap >= kCsusztatott)
    return QStringLiteral("(t.nettoar-t.nettoar)");
  // The first level's column has no number in its name: index 0 gives t.nettoar, index 3 gives
  // t.bruttoar2.
  const int szint = alap / 2 + 1;
  return (brutto(alap) ? QStringLiteral("t.bruttoar") : QStringLiteral("t.nettoar")) +
         (szint > 1 ? QString::number(szint) : QString());
}

// Does nothing for the bases already valued by KeszletErtekOszlopSQL. The table needs the columns
// id, mennyiseg and egysegar, and its quantities must be final, as FIFO divides by them.
void KeszletErtekPassz(int alap, const QString& tabla, const QDate& datum) {
  // The passes join the table to the item rows: a new temporary table has no
  // statistics, and the planner would take it for a few rows.
  if (alap == kCsusztatott || alap == kCsusztatott + 1 || FIFOAlap(alap))
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("analyze ") + tabla + QStringLiteral(" (id)"));
  if (alap == kCsusztatott || alap == kCsusztatott + 1)
    csusztatottAtlagok(alap, tabla, datum);
  else if (FIFOAlap(alap))
    fifo(alap, tabla, datum);
}
