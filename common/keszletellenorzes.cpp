/*
 * Tests whether stock covers a document's lines and other customers' reservations, and takes the
 * locks that keep the answer valid until commit. KeszletElegendosegSQL picks one of two
 * statements, and each row becomes a KeszletElegendosegSor with its own shortage tests. Questions
 * and warnings to the user run on MainConnection without locks; the save path first locks in the
 * caller's transaction and then runs the same statement. The locks are PostgreSQL advisory locks,
 * always the company-wide one before those of the product and warehouse pairs. Minimum stock is
 * checked separately, from the item rows.
 */
#include "common/keszletellenorzes.h"

#include <QHash>

#include "common/beallitasok.h"
#include "common/kiallitasmentes.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");

// " and <column> not in (ids)" for the whole numbers of the exclusion list;
// empty when it holds none.
QString kizarasFeltetel(const QString& oszlop, const QString& kizartLista) {
  QString lista = kizartLista.trimmed();
  lista.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  const QString azonositok = SQLAzonositoLista(lista);
  // An id list without a number comes back as "null". It must not reach the SQL, because "not in
  // (null)" is never true and would drop every row.
  if (azonositok == QLatin1String("null"))
    return QString();
  return QStringLiteral(" and ") + oszlop + QStringLiteral(" not in (") + azonositok + QStringLiteral(") ");
}

// The stock condition that leaves the document's own saved rows out.
QString sajatSorokNelkul(const QString& fejTipus, int fejId) {
  // A row is the document's own only when both kind and id match, hence the "or": a row of another
  // kind with the same id still counts. Alias bt is the one inside KeszletOszlopSQL.
  return QStringLiteral(" and (bt.fejtipus<>") + SQLIdezet(fejTipus) + QStringLiteral(" or bt.fejid<>") +
         QString::number(fejId) + QLatin1Char(')');
}

QString bizonylatSorai(const QString& alias, const QString& fejTipus, int fejId) {
  return alias + QStringLiteral(".fejtipus=") + SQLIdezet(fejTipus) + QStringLiteral(" and ") + alias +
         QStringLiteral(".fejid=") + QString::number(fejId);
}

// Saved document (no working table) or new document (working table, no
// header id): one row per warehouse and product of its lines.
QString soronkentSQL(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla, bool foglalassal,
                     int partnerId, const QString& kizartLista) {
  // Kind "M" has its lines in megrendelestetel, found by fejid alone. Leaving out own rows is a
  // filter on biztetel, so it isn't applied to this kind.
  const bool megrendeles = fejTipus == QLatin1String("M");
  const bool mentett = munkaTabla.isEmpty();
  QString sql =
      QStringLiteral("select tmp.raktarid,r.megnevezes,tmp.termekid,t.megnevezes as termeknev,") +
      KerekitettOsszegSQL(QStringLiteral("tmp.mennyiseg")) + QStringLiteral(" summennyiseg,") +
      KeszletOszlopSQL(QStringLiteral("tmp.termekid"), QStringLiteral("tmp.raktarid"),
                       mentett && !megrendeles && sajatNelkul ? sajatSorokNelkul(fejTipus, fejId) : QString()) +
      QStringLiteral(" as keszlet ");
  // The reserved column is appended to the select list, so this must come before the "from" is
  // added.
  if (foglalassal)
    FoglaltOszlopSQL(sql, QStringLiteral("tmp.termekid"), QStringLiteral("tmp.raktarid"), partnerId);
  const QString forras = !mentett ? MunkaTablaNev(munkaTabla)
                                  : (megrendeles ? QStringLiteral("megrendelestetel") : QStringLiteral("biztetel"));
  // The joins drop lines whose product isn't stock-managed or whose warehouse has no row. Grouping
  // then tests lines together: 3 and 4 of one product in one warehouse need 7.
  sql += QStringLiteral("from ") + forras +
         QStringLiteral(
             " tmp, termek t, raktar r where t.keszletkezeles='T' and t.id=tmp.termekid and r.id=tmp.raktarid ");
  if (mentett)
    sql += megrendeles
               ? QStringLiteral("and tmp.fejid=") + QString::number(fejId) + QLatin1Char(' ')
               : QStringLiteral("and ") + bizonylatSorai(QStringLiteral("tmp"), fejTipus, fejId) + QLatin1Char(' ');
  return sql + kizarasFeltetel(QStringLiteral("tmp.termekid"), kizartLista) +
         QStringLiteral("group by tmp.raktarid,r.megnevezes,tmp.termekid,t.megnevezes");
}

// Saved document being edited: every product of the working table or the
// saved rows crossed with every warehouse of either, so that a product or
// warehouse dropped from the document is tested too.
QString szerkesztettSQL(const QString& fejTipus, int fejId, const QString& munkaTabla, bool foglalassal, int partnerId,
                        const QString& kizartLista) {
  const QString tabla = MunkaTablaNev(munkaTabla);
  const QString mentettSorok =
      QStringLiteral(" from biztetel bt3 where ") + bizonylatSorai(QStringLiteral("bt3"), fejTipus, fejId);
  // The document's saved rows are left out of the stock, as the working table will replace them.
  // If 4 were saved as issued and the stock shows 6, the row gets 10, and a new quantity of 11 is
  // short by 1. For a pair with no working line the quantity is null.
  QString sql =
      QStringLiteral("select r.id as raktarid,r.megnevezes,t.id as termekid,t.megnevezes as termeknev,(select ") +
      KerekitettOsszegSQL(QStringLiteral("tmp.mennyiseg")) + QStringLiteral(" from ") + tabla +
      QStringLiteral(" tmp where tmp.termekid=t.id and tmp.raktarid=r.id) as summennyiseg,") +
      KeszletOszlopSQL(QStringLiteral("t.id"), QStringLiteral("r.id"), sajatSorokNelkul(fejTipus, fejId)) +
      QStringLiteral(" as keszlet ");
  if (foglalassal)
    FoglaltOszlopSQL(sql, QStringLiteral("t.id"), QStringLiteral("r.id"), partnerId);
  // Products and warehouses are chosen independently, so pairs that occur in neither source appear
  // too: product A saved in warehouse 1 and product B now in warehouse 2 give four rows.
  return sql +
         QStringLiteral(
             "from raktar r, termek t where t.keszletkezeles='T' and ((t.id in (select tmp2.termekid from ") +
         tabla + QStringLiteral(" tmp2)) or (t.id in (select bt3.termekid") + mentettSorok +
         QStringLiteral("))) and ((r.id in (select tmp2.raktarid from ") + tabla +
         QStringLiteral(" tmp2)) or (r.id in (select bt3.raktarid") + mentettSorok + QStringLiteral(")))") +
         kizarasFeltetel(QStringLiteral("t.id"), kizartLista);
}


// The company-wide stock lock: held shared by every save from its reading
// of the negative-stock rule and before its stock locks, exclusive while
// the rule is switched on.
void cegKeszletZar(Lekerdezes& q, bool kizarolagos) {
  // Shared holders don't hinder each other, while the exclusive form waits for all of them and
  // keeps new ones out. Both forms are released by the end of the transaction, so there is no
  // unlock call.
  q.Open(kizarolagos ? QStringLiteral("select pg_advisory_xact_lock(hashtextextended('KESZLET',0))")
                     : QStringLiteral("select pg_advisory_xact_lock_shared(hashtextextended('KESZLET',0))"));
  q.Close();
}

// Locks the stock of the warehouse and product pairs of the working table
// and the saved rows and, with the components flag, of the components of
// the working table's kits. A serial number coming in is checked against
// every warehouse: the working table's incoming lines of serial-numbered
// products also lock the product in warehouse 0, which stands for all of
// them.
void keszletZarolas(Lekerdezes& q, const QString& fejTipus, int fejId, const QString& munkaTabla, bool osszetevokkel) {
  QStringList forrasok;
  if (!munkaTabla.isEmpty()) {
    const QString tabla = MunkaTablaNev(munkaTabla);
    forrasok << QStringLiteral("select termekid,raktarid from ") + tabla;
    // Two saves bringing the same product into warehouses 1 and 2 have no pair in common. The
    // extra pair with warehouse 0 gives them one, so the second waits for the first.
    forrasok << QStringLiteral("select tmp.termekid,0 from ") + tabla +
                    QStringLiteral(" tmp, termek t where t.id=tmp.termekid and t.gyariszamos='T' and "
                                   "tmp.keszletvaltozas>0");
    if (osszetevokkel)
      forrasok << KeszletOsszetevokForrasa(munkaTabla);
  }
  // The saved rows are locked beside the working table, because a line removed or moved to another
  // warehouse changes the stock of its old pair as well.
  if (fejId > 0)
    forrasok << QStringLiteral("select termekid,raktarid from biztetel bt where ") +
                    bizonylatSorai(QStringLiteral("bt"), fejTipus, fejId);
  KeszletParokZarolasa(q, forrasok);
}

// A savepoint exists only inside a transaction: outside one the locks would
// be gone at once, so the server's refusal is the caller's error.
void tranzakcioKell(Lekerdezes& q) {
  q.ExecSQL(QStringLiteral("savepoint keszletellenorzes"));
  q.ExecSQL(QStringLiteral("release savepoint keszletellenorzes"));
}

QList<KeszletElegendosegSor> elegendosegSorok(Lekerdezes& q, const QString& sql) {
  QList<KeszletElegendosegSor> sorok;
  for (q.Open(sql); !q.Eof(); q.Next())
    sorok << KeszletElegendosegSorOlvasas(q);
  q.Close();
  return sorok;
}

}  // namespace

void FoglaltOszlopSQL(QString& sql, const QString& termekKifejezes, const QString& raktarKifejezes, int partnerId) {
  // The text begins with a comma and forms one more column. Without any reservation the sum is
  // null. A partner id above 0 leaves that partner's own reserving orders out of the sum.
  sql += QStringLiteral(",(select ") + KerekitettOsszegSQL(QStringLiteral("mt.mennyiseg")) +
         QStringLiteral(" from megrendeles m, megrendelestetel mt where m.foglalas='T' and m.id=mt.fejid ");
  if (partnerId > 0)
    sql += QStringLiteral("and m.ugyfelid<>") + QString::number(partnerId) + QLatin1Char(' ');
  sql += QStringLiteral("and mt.termekid=") + termekKifejezes + QStringLiteral(" and mt.raktarid=") + raktarKifejezes +
         QStringLiteral(") as foglalt ");
}

QString KeszletElegendosegSQL(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla,
                              bool foglalassal, int partnerId, const QString& kizartLista) {
  // With both a working table and a saved id the own rows are left out in every case, so
  // sajatNelkul has an effect only in the other branch.
  if (!munkaTabla.isEmpty() && fejId > 0)
    return szerkesztettSQL(fejTipus, fejId, munkaTabla, foglalassal, partnerId, kizartLista);
  return soronkentSQL(fejTipus, fejId, sajatNelkul, munkaTabla, foglalassal, partnerId, kizartLista);
}

KeszletElegendosegSor KeszletElegendosegSorOlvasas(const Lekerdezes& q) {
  KeszletElegendosegSor s;
  s.raktarId = q.AsInteger(QStringLiteral("raktarid"));
  s.raktarNev = q.AsString(QStringLiteral("megnevezes"));
  s.termekId = q.AsInteger(QStringLiteral("termekid"));
  s.termekNev = q.AsString(QStringLiteral("termeknev"));
  s.mennyiseg = q.AsFloat(QStringLiteral("summennyiseg"));
  s.keszlet = q.AsFloat(QStringLiteral("keszlet"));
  // The column exists only when the statement was built with reservations; otherwise the member
  // keeps its initial value.
  if (q.VanMezo(QStringLiteral("foglalt")))
    s.foglalt = q.AsFloat(QStringLiteral("foglalt"));
  return s;
}

bool KeszletElegendosegSor::KeszletHiany() const {
  // The difference is rounded before the sign test, so that a tiny binary remainder below zero
  // doesn't count as a shortage.
  return KerekitesTizedesre(keszlet - mennyiseg, 6) < 0;
}

QString MinuszKeszletUzenet(const KeszletElegendosegSor& sor) {
  return sor.termekNev + QStringLiteral(" raktárkészlete a(z) ") + sor.raktarNev +
         QStringLiteral(" nevű raktárban nem mehet mínuszba!");
}

bool KeszletElegendosegSor::FoglalasHiany() const {
  // Stock 10, quantity 7 and reserved 4 give -1, a shortage. Stock 0.3, quantity 0.2 and reserved
  // 0.1 leave a tiny negative remainder in binary, which rounding turns into 0. Without
  // reservations this is false even when the stock itself is short; KeszletHiany covers that.
  return foglalt > 0 && KerekitesTizedesre(keszlet - mennyiseg - foglalt, 6) < 0;
}

QString KeszletOsszetevokForrasa(const QString& munkaTabla) {
  // A component with a warehouse id below 1 is taken from the warehouse of the kit's line. The
  // column order, product then warehouse, matters because KeszletParokZarolasa unites its sources
  // by position. Components that are kits themselves aren't followed further.
  return QStringLiteral("select o.altermekid,case when o.raktarid<1 then tmp.raktarid else o.raktarid end from ") +
         MunkaTablaNev(munkaTabla) +
         QStringLiteral(" tmp, termek t, osszetevok o where t.id=tmp.termekid and t.osszetevokbol='T' and "
                        "o.fotermekid=tmp.termekid");
}

void KeszletParokZarolasa(Lekerdezes& q, const QStringList& forrasok) {
  // With no source nothing is locked, not even the company-wide lock, and the transaction isn't
  // tested.
  if (forrasok.isEmpty())
    return;
  tranzakcioKell(q);
  cegKeszletZar(q, false);
  // Product 12 in warehouse 3 becomes the hash of "KESZLET|3|12". Duplicates are removed and the
  // keys locked in ascending order, so two saves with the same pairs in opposite order queue up
  // instead of deadlocking. Two pairs with an equal hash would merely share a lock. The count
  // makes the server call the lock function for each key and return a single row.
  q.Open(QStringLiteral("select count(pg_advisory_xact_lock(k)) from (select distinct "
                        "hashtextextended('KESZLET|'||raktarid||'|'||termekid,0) as k from (") +
         forrasok.join(QStringLiteral(" union all ")) + QStringLiteral(") p(termekid,raktarid) order by k) z"));
  q.Close();
}

void KeszletZarolasMenteskor(const QString& kapcsolat, const QString& fejTipus, int fejId, const QString& munkaTabla) {
  Lekerdezes q(kapcsolat);
  // Tested here as well, because KeszletParokZarolasa returns before its own test when there is
  // neither a working table nor a saved id.
  tranzakcioKell(q);
  keszletZarolas(q, fejTipus, fejId, munkaTabla,
                 BeallitasOlvas(q, QStringLiteral("Automata gyartas"), QStringLiteral("0")) == QLatin1String("1"));
}

void KeszletZarolasOsszeszereleskor(const QString& kapcsolat, const QString& munkaTabla) {
  Lekerdezes q(kapcsolat);
  tranzakcioKell(q);
  // No kind and id 0 mean that no saved rows are added. The kits' components are locked whatever
  // the "Automata gyartas" setting says.
  keszletZarolas(q, QString(), 0, munkaTabla, true);
}

QList<KeszletElegendosegSor> KeszletElegendosegMenteskor(const QString& kapcsolat, const QString& fejTipus, int fejId,
                                                         const QString& munkaTabla, bool foglalassal, int partnerId,
                                                         const QString& kizartLista) {
  // Locking comes before reading: at PostgreSQL's default isolation level a statement started
  // after the wait sees what the previous holder committed. Read the other way round, the stock
  // could be outdated by the time the lock is granted.
  KeszletZarolasMenteskor(kapcsolat, fejTipus, fejId, munkaTabla);
  Lekerdezes q(kapcsolat);
  return elegendosegSorok(
      q, KeszletElegendosegSQL(fejTipus, fejId, false, munkaTabla, foglalassal, partnerId, kizartLista));
}

bool MinuszKeszletTilos(Lekerdezes& q) {
  // Inside a transaction the shared lock is taken before the setting is read, so the rule can't be
  // switched on under the exclusive lock until this transaction ends. Outside one the lock would
  // be gone after its own statement, so it is left out.
  if (TranzakcioNyitva(q.kapcsolat()))
    cegKeszletZar(q, false);
  return BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1");
}

QString NegativKeszletSQL(int termekId) {
  // A given product is tested even if it isn't stock-managed; that filter applies only to the
  // search over all products. Rounding keeps a balance such as -0.0000001 from counting as
  // negative.
  const QString termekFeltetel = termekId != 0 ? QStringLiteral("and e.termekid=") + QString::number(termekId)
                                               : QStringLiteral("and t.keszletkezeles='T'");
  return QStringLiteral("select e.raktarid,e.termekid from keszletegyenleg e, termek t where t.id=e.termekid ") +
         termekFeltetel + QStringLiteral(" and round(e.keszlet,6)<0 limit 1");
}

bool MinuszKeszletTiltasZarolva(Lekerdezes& q, int termekId) {
  tranzakcioKell(q);
  // The exclusive lock waits for saves in progress, so the search that follows sees the stock they
  // committed. True means negative stock was found; the lock stays held with either answer until
  // the transaction ends.
  cegKeszletZar(q, true);
  q.Open(NegativKeszletSQL(termekId));
  const bool van = !q.Eof();
  q.Close();
  return van;
}

QString MinuszKeszletTiltasUzenet() {
  return QStringLiteral("Ez a funkció jelenleg nem elérhető, mert az aktuális raktárkészlet nem mehet mínuszba!");
}

// A quick test by product alone: warehouse and quantity aren't compared, so true only means that
// some reserving order contains one of the products. KeszletFoglalasFigyelmeztetes then works out
// the actual shortage per warehouse.
bool KeszletFoglalasErintett(const QString& fejTipus, int fejId, const QString& munkaTabla, bool osszetevokkel) {
  QStringList feltetelek;
  if (fejId > 0)
    feltetelek << QStringLiteral("(mt.termekid in (select bt.termekid from biztetel bt where ") +
                      bizonylatSorai(QStringLiteral("bt"), fejTipus, fejId) + QStringLiteral("))");
  if (!munkaTabla.isEmpty()) {
    const QString termekek =
        QStringLiteral("(select tmp.termekid from ") + MunkaTablaNev(munkaTabla) + QStringLiteral(" tmp)");
    feltetelek << QStringLiteral("(mt.termekid in ") + termekek + QLatin1Char(')');
    // Components are looked up only for the working table's products, and only when both the
    // caller's flag and the setting ask for them.
    if (osszetevokkel && BeallitasOlvas(QStringLiteral("Automata gyartas"), QStringLiteral("0")) == QLatin1String("1"))
      feltetelek << QStringLiteral("(mt.termekid in (select o.altermekid from osszetevok o where o.fotermekid in ") +
                        termekek + QStringLiteral("))");
  }
  // Neither a saved document nor a working table: no product to reserve.
  if (feltetelek.isEmpty())
    return false;
  return SorVan(QStringLiteral("select m.id from megrendeles m where m.foglalas='T' and m.id in "
                               "(select mt.fejid from megrendelestetel mt where ") +
                feltetelek.join(QStringLiteral(" or ")) + QStringLiteral(") limit 1"));
}

bool KeszletFoglalasFigyelmeztetes(const QString& fejTipus, int fejId, bool sajatNelkul) {
  const bool tobbRaktar = TobbRaktarVan(true);
  Lekerdezes q(MainConnection);
  QString sorok;
  for (const KeszletElegendosegSor& s :
       elegendosegSorok(q, KeszletElegendosegSQL(fejTipus, fejId, sajatNelkul, QString(), true, 0, QString()))) {
    // Without its own rows the stock is already what remains once the document is gone; otherwise
    // the quantity still has to come off. Deleting a receipt of 5 with 8 in stock and 4 reserved
    // leaves 3, so the product is listed.
    const double szabad = sajatNelkul ? s.keszlet : s.keszlet - s.mennyiseg;
    if (s.foglalt > 0 && KerekitesTizedesre(szabad - s.foglalt, 6) < 0)
      sorok += kSortores + s.termekNev +
               (tobbRaktar ? QStringLiteral(" (Raktár: ") + s.raktarNev + QLatin1Char(')') : QString());
  }
  // Nothing short means true without a question, so callers can treat the result simply as
  // permission to go on.
  if (sorok.isEmpty())
    return true;
  return Kerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:") +
                    kSortores + sorok + kSortores + kSortores + QStringLiteral("Biztosan folytatja?"),
                QStringLiteral("Figyelmeztetés")) == QMessageBox::Yes;
}

bool MunkaFoglalasHianyKerdes(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla,
                              int partnerId, bool bevetel) {
  const bool tobbRaktar = TobbRaktarVan(true);
  QStringList lista;
  Lekerdezes q(MainConnection);
  // The name comes from the product's first working line, or from the product record if the
  // document no longer has such a line. For a receipt the quantity is added: stock 2 plus 3
  // incoming is 5, still below 6 reserved, so it is listed. Coalesce is needed for pairs without a
  // working line, whose null quantity would make the comparison null and hide the row.
  for (q.Open(QStringLiteral("select coalesce((select tmp.TERMEKNEV from ") + MunkaTablaNev(munkaTabla) +
              QStringLiteral(" tmp where tmp.TERMEKID = e.termekid order by tmp.ID limit 1), e.termeknev) as nev, "
                             "e.megnevezes from (") +
              KeszletElegendosegSQL(fejTipus, fejId, sajatNelkul, munkaTabla, true, partnerId, QString()) +
              QStringLiteral(") e where e.foglalt > 0 and round((e.keszlet ") + (bevetel ? QLatin1Char('+') : QLatin1Char('-')) +
              QStringLiteral(" coalesce(e.summennyiseg, 0))::numeric, 6) < round(e.foglalt::numeric, 6) order by 1, 2"));
       !q.Eof(); q.Next())
    lista << q.AsString(QStringLiteral("nev")) +
                 (tobbRaktar ? QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) + QLatin1Char(')')
                             : QString());
  q.Close();
  return lista.isEmpty() ||
         Kerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:\r") +
                    lista.join(QLatin1Char('\r')) + QStringLiteral("\r\rBiztosan folytatja?"),
                QStringLiteral("Figyelmeztetés"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

namespace {

// One warehouse's stock of one product. Hidden warehouses are kept because they count in the
// product's total, though they get no warning line of their own.
struct RaktarKeszlet {
  int raktarId = 0;
  QString raktarNev;
  bool rejtett = false;
  double keszlet = 0;
};

// Stock per warehouse of each product of the list; no date limit.
QHash<int, QList<RaktarKeszlet>> raktarKeszletek(const QString& termekLista) {
  Lekerdezes q(MainConnection);
  // The list goes straight into "in (...)", so it must not be empty. A warehouse without item rows
  // of a product yields no entry, so its minimum isn't tested for that product.
  q.Open(QStringLiteral("select bt.termekid,bt.raktarid,r.megnevezes,r.torolt,") +
         KerekitettOsszegSQL(QStringLiteral("bt.keszletvaltozas")) +
         QStringLiteral(" keszlet from biztetel bt, raktar r where r.id=bt.raktarid and bt.termekid in (") +
         termekLista +
         QStringLiteral(") group by bt.termekid,bt.raktarid,r.megnevezes,r.torolt order by bt.termekid,bt.raktarid"));
  QHash<int, QList<RaktarKeszlet>> keszletek;
  for (; !q.Eof(); q.Next())
    keszletek[q.AsInteger(QStringLiteral("termekid"))] << RaktarKeszlet{
        q.AsInteger(QStringLiteral("raktarid")), q.AsString(QStringLiteral("megnevezes")),
        q.AsString(QStringLiteral("torolt")) == QLatin1String("T"), q.AsFloat(QStringLiteral("keszlet"))};
  q.Close();
  return keszletek;
}

}  // namespace

void MinimumKeszletFigyelmeztetes(const QString& fejTipus, const QString& fejIdk, const QString& termekLista) {
  const bool tobbRaktar = TobbRaktarVan(true);
  // The document filter and the product list narrow the selection together. With both empty every
  // stock-managed product is checked.
  QString sql =
      QStringLiteral("select t.id,t.megnevezes,t.minkeszlet,t.rminkeszlet from termek t where t.keszletkezeles='T' ");
  if (!fejTipus.isEmpty() && !fejIdk.trimmed().isEmpty())
    sql += QStringLiteral("and t.id in (select bt.termekid from biztetel bt where bt.fejtipus=") + SQLIdezet(fejTipus) +
           QStringLiteral(" and bt.fejid in (") + SQLAzonositoLista(fejIdk) + QStringLiteral(")) ");
  if (!termekLista.trimmed().isEmpty())
    sql += QStringLiteral("and t.id in (") + SQLAzonositoLista(termekLista) + QStringLiteral(") ");
  Lekerdezes q(MainConnection);
  q.Open(sql + QStringLiteral("order by t.id"));
  // Leaving here also guarantees that raktarKeszletek gets at least one id.
  if (q.Eof()) {
    q.Close();
    return;
  }
  QStringList azonositok;
  for (; !q.Eof(); q.Next())
    azonositok << q.AsString(QStringLiteral("id"));
  const QHash<int, QList<RaktarKeszlet>> keszletek = raktarKeszletek(azonositok.join(QLatin1Char(',')));

  const QString engedelyezett = EngedelyezettRaktarakLekerdezes();
  QStringList sorok;
  // Collecting the ids ran the query to its end, so it is rewound for the second pass. The stock
  // of all products was fetched in one statement in between.
  for (q.First(); !q.Eof(); q.Next()) {
    const QString nev = q.AsString(QStringLiteral("megnevezes"));
    const double raktarMinimum = q.AsFloat(QStringLiteral("rminkeszlet"));
    double osszes = 0;
    // With a warehouse minimum of 5 and an overall minimum of 12, stock of 3 in a visible,
    // permitted warehouse and 8 in a hidden one gives two lines: 3 is below 5, and the total of 11
    // is below 12. A product without any item rows has a total of 0 and is still tested against
    // the overall minimum.
    for (const RaktarKeszlet& r : keszletek.value(q.AsInteger(QStringLiteral("id")))) {
      osszes += r.keszlet;
      if (tobbRaktar && !r.rejtett && raktarMinimum > r.keszlet &&
          RaktarListaban(engedelyezett, r.raktarId))
        sorok << nev + QStringLiteral(" (Raktár: ") + r.raktarNev + QLatin1Char(')') + kSortores;
    }
    if (q.AsFloat(QStringLiteral("minkeszlet")) > osszes)
      sorok << nev + (tobbRaktar ? QStringLiteral(" (Globális készlet)") : QString()) + kSortores;
  }
  q.Close();
  if (!sorok.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("Az alábbi ") +
                        (sorok.size() == 1 ? QStringLiteral("termék") : QStringLiteral("termékek")) +
                        QStringLiteral(" raktárkészlete a megadott minimum szint alatt van:") + kSortores + kSortores +
                        sorok.join(QString()));
}
