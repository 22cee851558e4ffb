/*
 * Builds SQL text for stock questions and runs it. Small builders return fragments (a rounded sum,
 * a date cut-off, a correlated subquery, the current balances), and the query functions join them
 * and read the answer on MainConnection. Quantities come from two places: with a date the item
 * rows of biztetel are summed, without one the kept balances are read. Two maintenance functions
 * compare those balances with the item rows and rewrite the ones that differ, on a connection the
 * caller names. Table names, expressions and extra conditions go into the text as they stand, so
 * callers pass finished SQL.
 */
#include "common/keszlet.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/keszletellenorzes.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"

namespace {

// The first column of the statement's first row; null when
// there is no row.
QVariant egyErtek(const QString& sql) {
  // A sum over no rows still returns one row holding null. That null, like the one for a missing
  // row, turns into 0 or an empty string when the caller converts it.
  Lekerdezes q(MainConnection);
  q.Open(sql);
  const QVariant ertek = q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
  q.Close();
  return ertek;
}

// The result starts with " and ", so it can only follow an existing condition. Id 3 on "raktarid"
// gives " and raktarid=3"; 0 or less gives nothing and so every warehouse.
QString raktarFeltetel(const QString& oszlop, int raktarId) {
  return raktarId > 0 ? QStringLiteral(" and ") + oszlop + QLatin1Char('=') + QString::number(raktarId) : QString();
}

// Sum of the order lines' quantities of the product: reserving customer
// orders or open supplier orders.
double rendelesMennyiseg(const QString& tetelTabla, const QString& fejTabla, const QString& fejFeltetel, int raktarId,
                         int termekId) {
  // The header condition has to use alias m and the lines alias mt. The header decides whether an
  // order counts; its lines supply the quantities.
  return egyErtek(QStringLiteral("select ") + KerekitettOsszegSQL(QStringLiteral("mt.mennyiseg")) +
                  QStringLiteral(" as keszlet from ") + tetelTabla + QStringLiteral(" mt, ") + fejTabla +
                  QStringLiteral(" m where m.id=mt.fejid and ") + fejFeltetel + QStringLiteral(" and mt.termekid=") +
                  QString::number(termekId) + raktarFeltetel(QStringLiteral("mt.raktarid"), raktarId))
      .toDouble();
}

// The current stock of every pair from its item rows, joined to its balance:
// "<sum>" stands for the sum's expression.
QString egyenlegOsszevetesSQL(const QString& osszeg) {
  // The full join keeps pairs found on one side only: item rows without a balance, and balances
  // without item rows. The missing side is null, which is why the callers wrap both in coalesce.
  return QStringLiteral("from (select termekid,raktarid,") + osszeg +
         QStringLiteral(" as keszlet from biztetel group by termekid,raktarid) s full join keszletegyenleg e "
                        "on e.termekid=s.termekid and e.raktarid=s.raktarid ");
}

// The products' totals joined to the sums of their balances.
const QString kOsszesenOsszevetes = QStringLiteral(
    "from (select termekid,sum(keszlet) as keszlet from keszletegyenleg group by termekid) s "
    "full join keszletosszesen o on o.termekid=s.termekid where coalesce(s.keszlet,0)<>coalesce(o.keszlet,0)");

}  // namespace

// The cast is needed because PostgreSQL rounds to a number of decimals only for numeric. Over no
// rows the result is null, not 0.
QString KerekitettOsszegSQL(const QString& kifejezes, int tizedes) {
  return QStringLiteral("round(sum(") + kifejezes + QStringLiteral(")::numeric,") + QString::number(tizedes) +
         QLatin1Char(')');
}

QString DatumHatarFeltetel(const QString& oszlop, const QDate& datum) {
  if (datum.isNull())
    return QString();
  // Comparing with the start of the next day keeps rows that carry a time of day; "<=" on the date
  // itself would lose everything after midnight.
  return QStringLiteral(" and ") + oszlop + QLatin1Char('<') + SQLDatum(datum.addDays(1)) + QLatin1Char(' ');
}

// The extra condition lands at the end of the inner where, so it must begin with " and ". The
// caller's own tables must not use alias bt in the two expressions, or they would refer to the
// inner rows and match everything.
QString KeszletOszlopSQL(const QString& termekKifejezes, const QString& raktarKifejezes, const QString& feltetel) {
  return QStringLiteral("(select coalesce(") + KerekitettOsszegSQL(QStringLiteral("bt.keszletvaltozas")) +
         QStringLiteral(",0) from biztetel bt where bt.termekid=") + termekKifejezes +
         (raktarKifejezes.isEmpty() ? QString() : QStringLiteral(" and bt.raktarid=") + raktarKifejezes) + feltetel +
         QLatin1Char(')');
}

// Only an empty text means every warehouse here. Unlike the numeric ids elsewhere, "0" would look
// for a warehouse with id 0.
QString AktualisKeszletekSQL(const QString& raktarId) {
  // A warehouse has one balance per product, every warehouse one total.
  if (!raktarId.isEmpty())
    return QStringLiteral("select termekid,round(keszlet,6) as keszlet from keszletegyenleg where raktarid=") + raktarId;
  return QStringLiteral("select termekid,round(keszlet,6) as keszlet from keszletosszesen");
}

int KeszletEgyenlegElteresek(const QString& kapcsolat) {
  // As the stock reads: the float sum rounded, through the covering index.
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select count(*) as db ") +
         egyenlegOsszevetesSQL(KerekitettOsszegSQL(QStringLiteral("keszletvaltozas"))) +
         QStringLiteral("where coalesce(s.keszlet,0)<>coalesce(round(e.keszlet,6),0)"));
  // The first count is read before the same query object is reopened for the totals. A zero
  // balance without item rows is no difference, since the missing sum counts as 0.
  const int egyenlegek = q.AsInteger(QStringLiteral("db"));
  q.Open(QStringLiteral("select count(*) as db ") + kOsszesenOsszevetes);
  return egyenlegek + q.AsInteger(QStringLiteral("db"));
}

// The balances are corrected before the totals, because the totals are summed from them. The
// comparison is on unrounded values, so a balance off by 0.0000001 is rewritten although
// KeszletEgyenlegElteresek doesn't count it. A balance without item rows is set to 0 and stays in
// the table. The table lock blocks writers but not plain reads, and lasts until the transaction
// ends.
bool KeszletEgyenlegJavitas(const QString& kapcsolat) {
  // Saves wait at their balance rows until the commit; the exact sums see
  // every save committed before the lock.
  return SQLScriptFuttatas(
      kapcsolat,
      {QStringLiteral("lock table keszletegyenleg,keszletosszesen in share row exclusive mode"), QStringLiteral("GO"),
       QStringLiteral("insert into keszletegyenleg (termekid,raktarid,keszlet) select coalesce(s.termekid,e.termekid),"
                      "coalesce(s.raktarid,e.raktarid),coalesce(s.keszlet,0) ") +
           egyenlegOsszevetesSQL(QStringLiteral("sum(keszletvaltozas::numeric)")) +
           QStringLiteral("where coalesce(s.keszlet,0)<>coalesce(e.keszlet,0) "
                          "on conflict (termekid,raktarid) do update set keszlet=excluded.keszlet"),
       QStringLiteral("GO"),
       QStringLiteral("insert into keszletosszesen (termekid,keszlet) select coalesce(s.termekid,o.termekid),"
                      "coalesce(s.keszlet,0) ") +
           kOsszesenOsszevetes + QStringLiteral(" on conflict (termekid) do update set keszlet=excluded.keszlet"),
       QStringLiteral("GO")},
      true);
}

bool SorVan(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  const bool van = !q.Eof();
  q.Close();
  return van;
}

// Cuts one leading "#" and returns other names unchanged, so a name already converted can be
// passed again.
QString MunkaTablaNev(const QString& munkaTabla) {
  return munkaTabla.startsWith(QLatin1Char('#')) ? munkaTabla.mid(1) : munkaTabla;
}

quint8 KeszletMennyisegTizedes() {
  bool ok = false;
  const int tizedes = BeallitasOlvas(QStringLiteral("Mennyiség tizedes"), QStringLiteral("2")).trimmed().toInt(&ok);
  // Text that is no whole number gives 2; numbers are held between 0 and 9, so "12" gives 9 and
  // "-1" gives 0.
  return ok ? quint8(qBound(0, tizedes, 9)) : 2;
}

double KeszletLekerdezes(int raktarId, int termekId, const QDate& datum) {
  // Today's date and no date can give different results: the balances include rows dated later,
  // the dated sum leaves them out.
  if (datum.isNull())
    return egyErtek(QStringLiteral("select ") + KerekitettOsszegSQL(QStringLiteral("keszlet")) +
                    QStringLiteral(" as keszlet from keszletegyenleg where termekid=") + QString::number(termekId) +
                    raktarFeltetel(QStringLiteral("raktarid"), raktarId))
        .toDouble();
  return egyErtek(QStringLiteral("select ") + KerekitettOsszegSQL(QStringLiteral("keszletvaltozas")) +
                  QStringLiteral(" as keszlet from biztetel where termekid=") + QString::number(termekId) +
                  raktarFeltetel(QStringLiteral("raktarid"), raktarId) +
                  DatumHatarFeltetel(QStringLiteral("datum"), datum))
      .toDouble();
}

double FoglaltMennyiseg(int raktarId, int termekId) {
  return rendelesMennyiseg(QStringLiteral("megrendelestetel"), QStringLiteral("megrendeles"),
                           QStringLiteral("m.foglalas='T'"), raktarId, termekId);
}

double BeerkezoMennyiseg(int raktarId, int termekId) {
  return rendelesMennyiseg(QStringLiteral("szmegrendelestetel"), QStringLiteral("szmegrendeles"),
                           QStringLiteral("m.beerkezett is null"), raktarId, termekId);
}

bool NegativKeszletVan(int termekId) {
  return SorVan(NegativKeszletSQL(termekId));
}

// Gives an empty string when the document has no item rows, so test for that before putting the
// list into an "in (...)".
QString BizonylatTermekeiLista(const QString& fejTipus, int fejId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select distinct termekid from biztetel where fejtipus=? and fejid=?"), {fejTipus, fejId});
  QStringList azonositok;
  for (; !q.Eof(); q.Next())
    azonositok << q.AsString(QStringLiteral("termekid"));
  q.Close();
  return azonositok.join(QLatin1Char(','));
}

bool TobbRaktarVan(bool rejtettekkel) {
  return RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("raktar"),
                    rejtettekkel ? QString() : QStringLiteral("torolt is null")) > 1;
}

QString RaktarNevLekerdezes(int raktarId) {
  if (raktarId <= 0)
    return QString();
  return egyErtek(QStringLiteral("select megnevezes from raktar where id=") + QString::number(raktarId)).toString();
}

int RaktarAzonositoLekerdezes(const QString& nev) {
  // Trimming serves only the blank test. The search uses the name as given, so surrounding spaces
  // have to match too.
  if (nev.trimmed().isEmpty())
    return 0;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from raktar where megnevezes=?"), {nev});
  const int id = q.Eof() ? 0 : q.AsInteger(QStringLiteral("id"));
  q.Close();
  return id;
}
