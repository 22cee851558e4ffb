/*
 * Values products from their biztetel rows by four methods: newest receipt, FIFO, moving average
 * and weighted average. The single and batched forms have to agree, so they share what they can:
 * the receipt condition kBevetelSorok, the FIFO walk TFIFOSzamitas and the replay in
 * CsusztatottAtlagok. Sort orders and the weighted average's row condition are written out in both
 * forms and must be changed together. The batched forms pass their products through termekTomb and
 * return a hash by product id. The queries opened here run on MainConnection.
 */
#include "common/bekerulesiar.h"

#include <QSet>

#include "common/keszlet.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesolvasas.h"

namespace {

QString arOszlop(bool netto) { return netto ? QStringLiteral("egysegarnetto") : QStringLiteral("egysegarbrutto"); }

// Rows that bring the product in at their own price. The receipt index
// (IX_BIZTETEL_BEVETEL_TERMEKID_DATUM) has this condition as its predicate:
// the planner uses it only while the two read alike.
const QString kBevetelSorok = QStringLiteral("(fejtipus='+' or fejtipus='G') and keszletvaltozas>0");

// Whether the moving average values the row at its own document price.
bool sajatAronErtekelt(const QString& fejTipus, double valtozas) {
  // A "+" row counts whatever its sign, so a negative one leaves at its own price too.
  // SulyozottAtlagar and SulyozottAtlagarak repeat this choice of rows in SQL.
  return fejTipus == QLatin1String("+") || (fejTipus == QLatin1String("G") && valtozas > 0) ||
         (fejTipus == QLatin1String("Y") && valtozas < 0);
}

// The products as a bound integer array ("{5,7}"), each once, id 0 left
// out.
QString termekTomb(const QList<int>& termekIdk) {
  QStringList idk;
  // The set removes duplicates: in FIFOArak a product listed twice would have each receipt joined
  // twice and walked twice. The set has no fixed order, so queries that need one sort for
  // themselves. An empty list gives "{}", which matches no product.
  for (int id : QSet<int>(termekIdk.cbegin(), termekIdk.cend()))
    if (id != 0)
      idk << QString::number(id);
  return QLatin1Char('{') + idk.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The stock of the product "t.id" in every warehouse as FIFOAr reads it
// (KeszletLekerdezes): the balances without a date, the rows up to it with
// one.
QString keszletSQL(const QDate& datum) {
  // The subquery refers to "t.id", so the surrounding statement must name its product list t(id).
  if (datum.isNull())
    return QStringLiteral("(select ") + KerekitettOsszegSQL(QStringLiteral("keszlet")) +
           QStringLiteral(" from keszletegyenleg where termekid=t.id)");
  return QStringLiteral("(select ") + KerekitettOsszegSQL(QStringLiteral("keszletvaltozas")) +
         QStringLiteral(" from biztetel where termekid=t.id") + DatumHatarFeltetel(QStringLiteral("datum"), datum) +
         QLatin1Char(')');
}

// FIFO's walk over one product's receipts, newest first, as FIFOAr runs it.
struct TFIFOSzamitas {
  // keszlet is the starting stock and stays unchanged as the final divisor; maradek is the part
  // not yet valued and must start equal to it; ertek collects the value.
  double keszlet = 0;
  double maradek = 0;
  double ertek = 0;
  // Stock 10 with receipts of 6 at 120 and then 8 at 100: the first adds 720 and leaves 4, the
  // second adds 4 * 100 and leaves 0, so the price is 1120 / 10 = 112.
  void Bevetel(double valtozas, double ar) {
    if (maradek == 0)
      return;
    // A negative stock also ends here at the first receipt: -3 against 5 at 200 gives -600, and
    // -600 / -3 is 200 again.
    if (maradek < valtozas) {
      ertek += maradek * ar;
      maradek = 0;
    } else {
      ertek += valtozas * ar;
      maradek -= valtozas;
    }
  }
};

}  // namespace

void UtolsoBeszerzesiAr(int termekId, double& nettoAr, double& bruttoAr, const QDate& datum) {
  // Cleared first, so the early return and an empty result both leave zeros.
  nettoAr = 0;
  bruttoAr = 0;
  if (termekId == 0)
    return;
  Lekerdezes q(MainConnection);
  // The sort order is the same as in UtolsoBeszerzesiArak; a change in one belongs in the other.
  q.Open(QStringLiteral("select egysegarnetto,egysegarbrutto from biztetel where ") + kBevetelSorok +
         QStringLiteral(" and termekid=") + QString::number(termekId) +
         DatumHatarFeltetel(QStringLiteral("datum"), datum) +
         QStringLiteral(" order by datum desc,fejid desc,id desc limit 1"));
  if (!q.Eof()) {
    nettoAr = q.AsFloat(QStringLiteral("egysegarnetto"));
    bruttoAr = q.AsFloat(QStringLiteral("egysegarbrutto"));
  }
  q.Close();
}

void UtolsoSzallitoiMegrendelesAr(int termekId, int ugyfelId, bool netto, const QString& devizanem, double& ar,
                                  int& afaKod, double& afaKulcs) {
  ar = 0;
  afaKod = 0;
  afaKulcs = 0;
  if (termekId == 0 || ugyfelId == 0)
    return;
  Lekerdezes q(MainConnection);
  // With "=?" the distinct on leaves at most one row, so reading the first is enough.
  q.Open(UtolsoSzallitoiMegrendelesSorokSQL(QStringLiteral("=?")), {ugyfelId, devizanem, termekId});
  if (!q.Eof()) {
    ar = q.AsFloat(netto ? QStringLiteral("origegysegarnetto") : QStringLiteral("origegysegarbrutto"));
    afaKod = q.AsInteger(QStringLiteral("afakod"));
    afaKulcs = q.AsFloat(QStringLiteral("kulcs"));
  }
  q.Close();
}

// "distinct on" keeps the first row of each product in the sort order, so the order by has to
// begin with szmt.termekid. If the newest order lists the product twice, the line with the lower
// id wins. A line whose afakod has no row in afakulcs drops out through the join.
QString UtolsoSzallitoiMegrendelesSorokSQL(const QString& termekFeltetel) {
  return QStringLiteral("select distinct on (szmt.termekid) szmt.termekid,szmt.mennyiseg,szmt.kedvezmeny,"
                        "szmt.arkategid,szmt.origegysegarnetto,szmt.origegysegarbrutto,szmt.afakod,"
                        "a.kulcs::numeric as kulcs from szmegrendelestetel szmt, szmegrendeles szm, afakulcs a "
                        "where szm.id=szmt.fejid and szmt.afakod=a.id and szm.ugyfelid=? and szm.devizanem=? "
                        "and szmt.termekid ") +
         termekFeltetel + QStringLiteral(" order by szmt.termekid, szm.kelt desc, szm.id desc, szmt.id");
}

double FIFOAr(int termekId, bool netto, const QDate& datum) {
  if (termekId == 0)
    return 0;
  const double keszlet = KeszletLekerdezes(0, termekId, datum);
  // Also keeps the division at the end from dividing by zero.
  if (keszlet == 0)
    return 0;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select keszletvaltozas,") + arOszlop(netto) + QStringLiteral(" as ear from biztetel where ") +
         kBevetelSorok + QStringLiteral(" and termekid=") + QString::number(termekId) +
         DatumHatarFeltetel(QStringLiteral("datum"), datum) +
         QStringLiteral(" order by datum desc,fejid desc,id desc"));
  TFIFOSzamitas fifo{keszlet, keszlet};
  // Stops as soon as the stock is used up, so older receipts are not walked.
  for (; !q.Eof() && fifo.maradek != 0; q.Next())
    fifo.Bevetel(q.AsFloat(QStringLiteral("keszletvaltozas")), q.AsFloat(QStringLiteral("ear")));
  q.Close();
  return fifo.ertek / keszlet;
}

// The condition takes one product, so the function is called at most once; without movements it is
// not called and the result stays 0.
double CsusztatottAtlagar(int termekId, bool netto, const QDate& datum) {
  if (termekId == 0)
    return 0;
  double eredmeny = 0;
  CsusztatottAtlagok(QStringLiteral("=") + QString::number(termekId), netto, datum,
                     [&eredmeny](int, double atlag) { eredmeny = atlag; });
  return eredmeny;
}

// Relies on the rows arriving grouped by product: a change of id closes the previous product and
// starts a fresh state. The callback runs while the read is still in progress, except for the last
// product.
void CsusztatottAtlagok(const QString& termekFeltetel, bool netto, const QDate& datum,
                        const std::function<void(int termekId, double atlag)>& eredmeny) {
  TCsusztatottAtlag atlag;
  int termekId = 0;
  bool van = false;
  // Incoming rows sort before issues of the same day, so an issue finds the stock that arrived
  // that day; fejtipus and id make the replay order repeatable. The columns are read by position
  // below, so the select list and the indexes 0 to 3 must stay in step.
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select termekid,fejtipus::text,keszletvaltozas,") + arOszlop(netto) +
                     QStringLiteral("::float8 from biztetel where keszletvaltozas<>0 and fejtipus<>'W' and termekid ") +
                     termekFeltetel + DatumHatarFeltetel(QStringLiteral("datum"), datum) +
                     QStringLiteral(" order by termekid,datum,(CASE WHEN keszletvaltozas>0 THEN 1 ELSE 2 END),"
                                    "fejtipus,id"),
                 [&](const TTomegesSor& s) {
                   const int id = s.Egesz(0);
                   // van tells that a product is already open; without it the first row would
                   // report product 0.
                   if (van && id != termekId) {
                     eredmeny(termekId, atlag.Atlag);
                     atlag = TCsusztatottAtlag();
                   }
                   termekId = id;
                   van = true;
                   atlag.Mozgas(QString::fromUtf8(s.Szoveg(1)), s.Valos(2), s.Valos(3));
                 });
  // No later id closes the last product, so it is reported here.
  if (van)
    eredmeny(termekId, atlag.Atlag);
}

// Receipts of 10 at 100 and 10 at 200 give Ertek 3000, Mennyiseg 20 and Atlag 150. An issue of 5
// then takes 750, leaving 2250 for 15 and the average unchanged at 150.
void TCsusztatottAtlag::Mozgas(const QString& fejTipus, double valtozas, double ar) {
  if (valtozas == 0)
    return;
  // With no stock there is nothing to divide by, so a movement without its own price takes the
  // last average.
  if (sajatAronErtekelt(fejTipus, valtozas))
    Ertek += valtozas * ar;
  else
    Ertek += valtozas * (Mennyiseg != 0 ? Ertek / Mennyiseg : Atlag);
  // Rounding removes floating-point residue: 0.1 + 0.2 - 0.3 would otherwise leave a tiny positive
  // quantity, and Ertek would be divided by it. At exactly 0 neither branch below runs, so Atlag
  // keeps its last value.
  Mennyiseg = KerekitesTizedesre(Mennyiseg + valtozas, 6);
  if (Mennyiseg > 0) {
    Atlag = Ertek / Mennyiseg;
  } else if (Mennyiseg < 0) {
    // After 5 at 100 and an issue of 8 the state would be -3 and -300. A receipt of 4 at 120 would
    // then give 180 / 1 = 180; starting again from zero gives 480 / 4 = 120.
    Mennyiseg = 0;
    Ertek = 0;
  }
}

double SulyozottAtlagar(int termekId, const QString& oszlop, const QDate& datum) {
  if (termekId == 0)
    return 0;
  // Any text other than "BRUTTO" means net. The parameter itself never enters the SQL; only one of
  // these two column names does.
  const QString osszegOszlop = oszlop.compare(QLatin1String("BRUTTO"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("brutto")
                                   : QStringLiteral("netto");
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select sum(bt.mennyiseg) summennyiseg,sum(bt.") + osszegOszlop +
         QStringLiteral(") sumosszeg from biztetel bt where bt.termekid=") + QString::number(termekId) +
         QStringLiteral(" and ((bt.fejtipus='+') or (bt.fejtipus='G' and bt.keszletvaltozas>0) or "
                        "(bt.fejtipus='Y' and bt.keszletvaltozas<0))") +
         DatumHatarFeltetel(QStringLiteral("bt.datum"), datum));
  // An aggregate without group by returns one row even when nothing matches, so no Eof test is
  // needed.
  const double mennyiseg = q.AsFloat(QStringLiteral("summennyiseg"));
  const double osszeg = q.AsFloat(QStringLiteral("sumosszeg"));
  q.Close();
  return mennyiseg != 0 ? osszeg / mennyiseg : 0;
}

QHash<int, TBeszerzesiAr> UtolsoBeszerzesiArak(const QList<int>& termekIdk, const QDate& datum) {
  QHash<int, TBeszerzesiAr> arak;
  Lekerdezes q(MainConnection);
  // The lateral subquery picks the newest receipt for each product separately. The cross join
  // drops products without a receipt, which are then missing from the hash.
  q.Open(QStringLiteral("select t.id,b.egysegarnetto,b.egysegarbrutto from unnest(?::int[]) t(id) cross join lateral "
                        "(select egysegarnetto,egysegarbrutto from biztetel where ") +
             kBevetelSorok + QStringLiteral(" and termekid=t.id") + DatumHatarFeltetel(QStringLiteral("datum"), datum) +
             QStringLiteral(" order by datum desc,fejid desc,id desc limit 1) b"),
         {termekTomb(termekIdk)});
  for (; !q.Eof(); q.Next())
    arak.insert(q.AsInteger(QStringLiteral("id")),
                {q.AsFloat(QStringLiteral("egysegarnetto")), q.AsFloat(QStringLiteral("egysegarbrutto"))});
  return arak;
}

QHash<int, double> FIFOArak(const QList<int>& termekIdk, bool netto, const QDate& datum) {
  // Each product's receipts newest first, only as far as its stock reaches:
  // the rows whose receipts before the previous row stay below the stock
  // (one row more than the walk needs, against the float sums' rounding;
  // the first two always, for a negative stock).
  Lekerdezes q(MainConnection);
  // elotte sums the receipts up to two rows back. With stock 10 and receipts 6, 8, 5, 4, newest
  // first, it is null, null, 6, 14: the first three rows are read and the fourth is not, though
  // the walk ends in the second. The left join keeps a product without matching receipts as one
  // row of nulls.
  q.Open(QStringLiteral("select t.id,k.keszlet,r.keszletvaltozas,r.ear from unnest(?::int[]) t(id) "
                        "cross join lateral (select ") +
             keszletSQL(datum) +
             QStringLiteral(" as keszlet) k left join lateral (select * from (select keszletvaltozas,") +
             arOszlop(netto) +
             QStringLiteral(" as ear,datum,fejid,id,sum(keszletvaltozas) over (order by datum desc,fejid desc,id desc "
                            "rows between unbounded preceding and 2 preceding) as elotte from biztetel where ") +
             kBevetelSorok + QStringLiteral(" and termekid=t.id") + DatumHatarFeltetel(QStringLiteral("datum"), datum) +
             QStringLiteral(") x where x.elotte is null or x.elotte<k.keszlet) r on k.keszlet<>0 "
                            "order by t.id,r.datum desc,r.fejid desc,r.id desc"),
         {termekTomb(termekIdk)});
  QHash<int, double> arak;
  // 0 can mark "no product yet" because termekTomb leaves id 0 out.
  int termekId = 0;
  TFIFOSzamitas fifo;
  // Stores the product just finished; called at each change of id and once more after the loop for
  // the last one. A stock of 0 is left out, which also avoids dividing by zero.
  const auto lezaras = [&] {
    if (termekId != 0 && fifo.keszlet != 0)
      arak.insert(termekId, fifo.ertek / fifo.keszlet);
  };
  for (; !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("id"));
    if (id != termekId) {
      lezaras();
      termekId = id;
      // The stock is repeated on each row of the product, so it is taken once, when the product
      // starts.
      const double keszlet = q.AsFloat(QStringLiteral("keszlet"));
      fifo = TFIFOSzamitas{keszlet, keszlet};
    }
    // Null marks the row of a product that got no receipts from the left join.
    if (!q.IsNull(QStringLiteral("keszletvaltozas")))
      fifo.Bevetel(q.AsFloat(QStringLiteral("keszletvaltozas")), q.AsFloat(QStringLiteral("ear")));
  }
  lezaras();
  return arak;
}

QHash<int, double> CsusztatottAtlagarak(const QList<int>& termekIdk, bool netto, const QDate& datum) {
  QHash<int, double> arak;
  // CsusztatottAtlagok takes no bound values, so the array goes into the SQL text; termekTomb
  // builds it from integers alone, so it holds nothing that needs quoting.
  CsusztatottAtlagok(QStringLiteral("= any('") + termekTomb(termekIdk) + QStringLiteral("'::int[])"), netto, datum,
                     [&arak](int termekId, double atlag) { arak.insert(termekId, atlag); });
  return arak;
}

QHash<int, double> SulyozottAtlagarak(const QList<int>& termekIdk, const QString& oszlop, const QDate& datum) {
  const QString osszegOszlop = oszlop.compare(QLatin1String("BRUTTO"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("brutto")
                                   : QStringLiteral("netto");
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select bt.termekid,sum(bt.mennyiseg) summennyiseg,sum(bt.") + osszegOszlop +
             QStringLiteral(") sumosszeg from biztetel bt where bt.termekid=any(?::int[]) and ((bt.fejtipus='+') or "
                            "(bt.fejtipus='G' and bt.keszletvaltozas>0) or (bt.fejtipus='Y' and bt.keszletvaltozas<0))") +
             DatumHatarFeltetel(QStringLiteral("bt.datum"), datum) + QStringLiteral(" group by bt.termekid"),
         {termekTomb(termekIdk)});
  QHash<int, double> arak;
  for (; !q.Eof(); q.Next()) {
    const double mennyiseg = q.AsFloat(QStringLiteral("summennyiseg"));
    // Receipts whose quantities add up to 0 have no average; the product is left out, where the
    // single form returns 0.
    if (mennyiseg != 0)
      arak.insert(q.AsInteger(QStringLiteral("termekid")), q.AsFloat(QStringLiteral("sumosszeg")) / mennyiseg);
  }
  return arak;
}
