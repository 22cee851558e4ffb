/*
 * Finds breaches of bookkeeping rules in a company database, mostly by SQL queries that return a
 * row for each breach. MunkanapNyilvantartasok has to run first on the database, because it
 * creates the record tables that some rules read, and the triggers that fill two of them.
 * MunkanapInvariansok then reads the settings, has szabalyok build the queries that apply, runs
 * them, and adds the results of two shared comparisons and of the FIFO replay. The checks share
 * one connection and, unless the caller has a transaction open, one read-only snapshot, so a
 * commit made during the run cannot look like a breach.
 */
#include "tests/munkanap/invariansok.h"

#include <QDateTime>
#include <QScopeGuard>
#include <functional>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kiegyenlites.h"
#include "invoices/elabeszamitas.h"
#include "platform/db/lekerdezes.h"

namespace {

// A rule as a query whose every row is a breach, described by its column
// "hiba".
struct TSzabaly {
  // UTF-8 bytes, so it is decoded with fromUtf8 before it becomes the start of the breach line,
  // followed by a colon. The tests match on that start.
  const char* nev;
  QString sql;
};

// The number pad of an invoice number: the part before the first "/"
// without its last four characters (the year).
const QString kTombSQL = QStringLiteral(
    "left(split_part(SZAMLASZAM::text,'/',1),greatest(length(split_part(SZAMLASZAM::text,'/',1))-4,0))");

// Gaps and repeats of a numbered series: its rows grouped by the key.
QString sorozatSQL(const QString& tabla, const QString& szamOszlop, const QString& kulcs, const QString& feltetel,
                   bool hezagmentes) {
  // The arguments are pasted in as SQL text, so they must be expressions valid on the table.
  // Repeats show as more rows than distinct numbers, gaps as a row count other than max - min + 1.
  // The numbers 1, 2, 4 give 3 rows against 4, a gap. The numbers 1, 1, 3 give 3 against 3, and
  // only the distinct count of 2 reveals them. A series may start at any number, since the lowest
  // one present is the base.
  return QStringLiteral("select ") + kulcs + QStringLiteral(" || ': ' || count(*) || ' szám ' || min(") + szamOszlop +
         QStringLiteral(") || '..' || max(") + szamOszlop + QStringLiteral(") || ', ' || count(distinct ") +
         szamOszlop + QStringLiteral(") || ' különböző' as hiba from ") + tabla + QStringLiteral(" where ") +
         feltetel + QStringLiteral(" group by ") + kulcs + QStringLiteral(" having count(*) <> count(distinct ") +
         szamOszlop + QLatin1Char(')') +
         (hezagmentes ? QStringLiteral(" or count(*) <> max(") + szamOszlop + QStringLiteral(") - min(") + szamOszlop +
                            QStringLiteral(") + 1")
                      : QString());
}

// The item rows of a group of alias b, as "kind id change" each, for the
// description of a breach.
const QString kSorokSQL = QStringLiteral(
    "string_agg(b.FEJTIPUS || b.FEJID || ' ' || b.KESZLETVALTOZAS, ', ' order by b.ID)");

// Whether the document a source was recorded for still stands: it exists
// and, an invoice or receipt, no storno refers to it.
const QString kAlloBizonylat = QStringLiteral(
    "case f.FEJTIPUS when 'S' then exists (select 1 from SZAMLA sz where sz.ID = f.FEJID and sz.TIPUSINFO::text "
    "not in ('F','f') and not exists (select 1 from SZAMLA st where st.HIVATKOZASJELZO = 'S' and "
    "st.HIVATKOZASISZAM = sz.SZAMLASZAM)) "
    "when 'B' then exists (select 1 from BEJOVOSZAMLA b where b.ID = f.FEJID) "
    "when 'Z' then exists (select 1 from SZALLITOLEVEL z where z.ID = f.FEJID) "
    "when 'I' then exists (select 1 from TELJIGAZOLAS i where i.ID = f.FEJID) "
    "when 'U' then exists (select 1 from MUNKALAP u where u.ID = f.FEJID) "
    "when 'D' then exists (select 1 from DIJBEKERO d where d.ID = f.FEJID) "
    "else true end");

// The company's rules in force: negative stock forbidden, serial numbers
// and LOTs checked against the recorded rows.
struct TCegSzabalyok {
  // Each flag only decides whether its rule is put on the list; the queries themselves do not look
  // at the settings.
  bool MinuszTilos = false;
  bool Gyariszam = false;
  bool Lot = false;
};

// Every query must return its text in a column named hiba, because the caller reads that column
// alone. The first three rules depend on the settings, the rest apply to any company.
QList<TSzabaly> szabalyok(const TCegSzabalyok& c) {
  QList<TSzabaly> l;
  // Rounding to six decimals keeps the remainder of fractional quantities from counting as
  // negative stock: a sum of -0.0000004 becomes 0 and passes, -0.001 is reported.
  if (c.MinuszTilos)
    l << TSzabaly{"negatív készlet",
                  QStringLiteral("select 'raktár ' || b.RAKTARID || ', termék ' || b.TERMEKID || ': ' || "
                                 "round(sum(b.KESZLETVALTOZAS)::numeric, 6) || ' (' || ") + kSorokSQL +
                      QStringLiteral(" || ')' as hiba from BIZTETEL b join TERMEK t on "
                                 "t.ID = b.TERMEKID where t.KESZLETKEZELES = 'T' group by b.RAKTARID, b.TERMEKID "
                                 "having round(sum(b.KESZLETVALTOZAS)::numeric, 6) < 0")};
  // The inner query nets a serial number per warehouse, the outer one over the warehouses. Both
  // tests are needed: one unit in each of two warehouses gives 1 and 1, which only the total of 2
  // betrays, while -1 in one and 1 in the other add up to a harmless-looking 0, which only bool_or
  // catches. The sign is summed instead of the quantity because a row of two units lists two
  // serial numbers. Case and surrounding spaces do not make a serial number different.
  if (c.Gyariszam)
    l << TSzabaly{"gyári szám",
                QStringLiteral("select 'termék ' || TERMEKID || ', ' || GYARISZAM || ': ' || string_agg(RAKTARID || "
                               "'=' || db, ' ' order by RAKTARID) || ' (' || string_agg(sorok, ', ' order by "
                               "RAKTARID) || ')' as hiba from (select b.TERMEKID, upper(btrim(gy.ERTEK)) as "
                               "GYARISZAM, b.RAKTARID, sum(sign(b.KESZLETVALTOZAS)) as db, ") +
                    kSorokSQL +
                    // A row of several units lists their serial numbers a
                    // line each, each moving one unit.
                    QStringLiteral(" as sorok from BIZTETEL b join TERMEK t on t.ID = b.TERMEKID cross join lateral "
                                   "regexp_split_to_table(b.GYARISZAM::text, '[\\r\\n]+') gy(ERTEK) where "
                                   "t.GYARISZAMOS = 'T' and btrim(gy.ERTEK) <> '' group by 1, 2, 3) g group by "
                                   "TERMEKID, GYARISZAM having sum(db) not in (0, 1) or bool_or(db not in (0, 1))")};
  // Rows of a LOT-tracked product that carry no LOT are left out, so they neither cover nor cause
  // a shortage of a named one.
  if (c.Lot)
    l << TSzabaly{"LOT",
                QStringLiteral("select 'raktár ' || b.RAKTARID || ', termék ' || b.TERMEKID || ', ' || "
                               "b.LOTAZONOSITO || ': ' || round(sum(b.KESZLETVALTOZAS)::numeric, 6) || ' (' || ") +
                    kSorokSQL + QStringLiteral(" || ')' as hiba from "
                               "BIZTETEL b join TERMEK t on t.ID = b.TERMEKID where t.LOTKEZELES = 'T' and "
                               "coalesce(b.LOTAZONOSITO, '') <> '' group by b.RAKTARID, b.TERMEKID, b.LOTAZONOSITO "
                               "having round(sum(b.KESZLETVALTOZAS)::numeric, 6) < 0")};
  // The number of a voucher must equal its position n within the currency and year: 1, 2, 4 fails
  // because 4 stands third. A repeat fails too, since ID breaks the tie and the second 1 gets
  // position 2. elozo is null for the first voucher, and bool_or ignores the null comparison.
  l << TSzabaly{"házipénztár sorszám",
                QStringLiteral("select DEVIZANEM || ' ' || ev || ': ' || string_agg(SORSZAM || '@' || nap, ' ' order "
                               "by SORSZAM) as hiba from (select DEVIZANEM::text, extract(year from DATUM)::int as "
                               "ev, SORSZAM, DATUM::date as nap, row_number() over w as n, lag(DATUM::date) over w "
                               "as elozo from PENZMOZGASOK where PVAGYB::text in ('P','p') window w as (partition by "
                               "lower(DEVIZANEM::text), extract(year from DATUM) order by SORSZAM, ID)) p group by "
                               "DEVIZANEM, ev having bool_or(SORSZAM <> n or elozo > nap)")};
  // The closing is compared with everything up to and including its day, from the start of the
  // book, so DB and EGYENLEG are running totals and not those of a period. The left join keeps a
  // closing whose vouchers have all gone: it then shows 0 items and a balance of 0. The count is
  // compared as well because vouchers can change while the balance stays the same.
  l << TSzabaly{"lezárt házipénztár",
                QStringLiteral("select z.DEVIZANEM || ' ' || z.ZARAS::date || '-ig: ' || z.DB || ' tétel ' || "
                               "z.EGYENLEG || ' helyett ' || count(p.ID) || ' tétel ' || coalesce(sum(p.BEVETEL - "
                               "p.KIADAS), 0) as hiba from ") +
                    MunkanapZarasTabla +
                    QStringLiteral(" z left join PENZMOZGASOK p on p.PVAGYB::text in ('P','p') and "
                                   "lower(p.DEVIZANEM::text) = lower(z.DEVIZANEM) and p.DATUM < z.ZARAS + interval "
                                   "'1 day' group by z.ID, z.DEVIZANEM, z.ZARAS, z.DB, z.EGYENLEG having count(p.ID) "
                                   "<> z.DB or coalesce(sum(p.BEVETEL - p.KIADAS), 0) <> z.EGYENLEG")};
  // Type 'K' is looked up among the outgoing invoices and 'B' among the incoming ones. A positive
  // SZAMLAID with any other type finds neither and is reported as well.
  l << TSzabaly{"gazdátlan kiegyenlítés",
                QStringLiteral("select pm.SZAMLATIPUS || ' ' || pm.SZAMLAID || ': ' || count(*) || ' mozgás' as hiba "
                               "from PENZMOZGASOK pm where pm.SZAMLAID > 0 and not exists (select 1 from SZAMLA sz "
                               "where pm.SZAMLATIPUS = 'K' and sz.ID = pm.SZAMLAID) and not exists (select 1 from "
                               "BEJOVOSZAMLA b where pm.SZAMLATIPUS = 'B' and b.ID = pm.SZAMLAID) group by "
                               "pm.SZAMLATIPUS, pm.SZAMLAID")};
  // Types 'G' and 'E' draw on one series, so a number used once by each is a repeat. The key joins
  // the pad to the year: A2026/00001 of 2026 gives A2026.
  l << TSzabaly{"számla sorszám", sorozatSQL(QStringLiteral("SZAMLA"), QStringLiteral("SZAMLASORSZAM"),
                                             kTombSQL + QStringLiteral(" || SZAMLAEV"),
                                             QStringLiteral("TIPUSINFO::text in ('G','E')"), true)};
  // Gaps are allowed here, only a repeated number is a breach.
  l << TSzabaly{"nyugta sorszám", sorozatSQL(QStringLiteral("SZAMLA"), QStringLiteral("SZAMLASORSZAM"),
                                             kTombSQL + QStringLiteral(" || SZAMLAEV"),
                                             QStringLiteral("TIPUSINFO::text = 'N'"), false)};
  // The year is taken from the document number itself, as the last four characters before the
  // slash, and joined to the pad in front of it.
  l << TSzabaly{"szállítólevél sorszám",
                sorozatSQL(QStringLiteral("SZALLITOLEVEL"), QStringLiteral("SORSZAM"),
                           QStringLiteral("left(split_part(BIZONYLATSZAM::text,'/',1),greatest(length(split_part("
                                          "BIZONYLATSZAM::text,'/',1))-4,0)) || right(split_part(BIZONYLATSZAM::"
                                          "text,'/',1),4)"),
                           QStringLiteral("true"), false)};
  // A link counts only if the user was not told of an earlier sale, it has not been released and
  // its document still stands. Distinct documents are counted, so the same link recorded twice for
  // one document is no breach.
  l << TSzabaly{"forrás",
                QStringLiteral("select f.FORRASTABLA || ' ' || f.FORRASID || ': ' || string_agg(f.FEJTIPUS || ' ' || "
                               "f.FEJID, ', ' order by f.FEJID) as hiba from ") +
                    MunkanapForrasTabla + QStringLiteral(" f where not f.TUDOTT and not exists (select 1 from ") +
                    MunkanapElengedesTabla +
                    QStringLiteral(" e where (e.FEJTIPUS, e.FEJID, e.FORRASTABLA, e.FORRASID) = (f.FEJTIPUS, f.FEJID, "
                                   "f.FORRASTABLA, f.FORRASID)) and ") +
                    kAlloBizonylat +
                    QStringLiteral(" group by f.FORRASTABLA, f.FORRASID having count(distinct (f.FEJTIPUS, f.FEJID)) "
                                   "> 1")};
  return l;
}

// A stored FIFO state against its product's movements before its day
// replayed as the sold-items pass replays them: transfers and rows that
// move nothing left out (but for invoice rows, which first give back and
// then take again their quantity, drafts' left out too), on one day
// receipts and assemblies (a negative receipt row too) and returns first,
// then issues, then such invoices' returns and issues, in the kinds'
// order, by document and row.
QStringList fifoAllapotok(Lekerdezes& q) {
  // One row of FIFOALLAPOT, kept in memory for the replay.
  struct TAllapot {
    int termek;
    QDateTime nap;
    // Chooses the price of the replayed layers: gross if true, net if false.
    bool brutto;
    // The serialized layers as stored, compared byte for byte with the result of the replay.
    QByteArray retegek;
  };
  // The states are read into a list first because the loop below opens the same query object again
  // for the movements of each one.
  QList<TAllapot> allapotok;
  for (q.Open(QStringLiteral("select TERMEKID, DATUM, BRUTTO, RETEGEK from FIFOALLAPOT order by 1, 2, 3")); !q.Eof();
       q.Next())
    allapotok << TAllapot{q.AsInteger(QStringLiteral("TERMEKID")), q.AsDateTime(QStringLiteral("DATUM")),
                          q.Ertek(QStringLiteral("BRUTTO")).toBool(), q.Ertek(QStringLiteral("RETEGEK")).toByteArray()};
  q.Close();
  QStringList hibak;
  for (const TAllapot& a : allapotok) {
    TFifoRetegek retegek;
    // Movements of the state's own day are excluded. An invoice row that moves nothing appears
    // twice through the values list: with a quantity of 2 it gives +2 at place 2 and then -2 at
    // place 3. A price is selected only for rows that open a layer, and its column is put in with
    // arg because a column name cannot be a bound parameter. Product and day are bound twice, once
    // for each half of the union.
    q.Open(QStringLiteral(
               "select k, reteg, ear from (select b.DATUM, case when b.FEJTIPUS in ('+','G') or "
               "b.KESZLETVALTOZAS > 0 then 0 else 1 end as sorrend, b.FEJTIPUS, b.FEJID, b.ID, "
               "b.KESZLETVALTOZAS as k, b.FEJTIPUS::text in ('+','G') and b.KESZLETVALTOZAS > 0 as reteg, "
               "case when b.FEJTIPUS::text in ('+','G') and b.KESZLETVALTOZAS > 0 then %1::float8 end as ear "
               "from BIZTETEL b where b.TERMEKID = ? and b.DATUM < ? and b.FEJTIPUS <> 'W' and "
               "b.KESZLETVALTOZAS <> 0 "
               "union all select b.DATUM, r.sorrend, b.FEJTIPUS, b.FEJID, b.ID, r.irany * b.MENNYISEG, false, "
               "null from BIZTETEL b cross join (values (2, 1), (3, -1)) r(sorrend, irany) where b.TERMEKID = ? "
               "and b.DATUM < ? and b.FEJTIPUS = 'S' and b.KESZLETVALTOZAS = 0 and not exists (select 1 from "
               "SZAMLA sz where sz.ID = b.FEJID and sz.TIPUSINFO::text in ('F','f'))) m "
               "order by DATUM, sorrend, FEJTIPUS, FEJID, ID")
               .arg(a.brutto ? QStringLiteral("b.EGYSEGARBRUTTO") : QStringLiteral("b.EGYSEGARNETTO")),
           {a.termek, a.nap, a.termek, a.nap});
    // The ear column is read only when reteg is true, as it is null otherwise. A negative receipt
    // row has reteg false and so goes through Kiadas, although it sorts among the receipts.
    for (; !q.Eof(); q.Next()) {
      const double k = q.AsFloat(QStringLiteral("k"));
      if (q.Ertek(QStringLiteral("reteg")).toBool())
        retegek.Uj(k, q.AsFloat(QStringLiteral("ear")));
      else if (k < 0)
        retegek.Kiadas(-k);
      else
        retegek.Visszavet(k);
    }
    q.Close();
    // Equal totals are not enough: the same units held in other layers or at other prices give a
    // difference. Both sides are printed in hexadecimal.
    if (retegek.Allapot() != a.retegek)
      hibak << QStringLiteral("FIFO állapot: termék %1, %2%3: tárolt %4, újraszámolt %5")
                   .arg(a.termek)
                   .arg(a.nap.date().toString(Qt::ISODate), a.brutto ? QStringLiteral(" bruttó") : QString(),
                        QString::fromLatin1(a.retegek.toHex()), QString::fromLatin1(retegek.Allapot().toHex()));
  }
  return hibak;
}

}  // namespace

// May be run again on the same database: tables are created only if absent, functions and triggers
// are replaced. Each function has to be created before the triggers that name it, and the
// documents' tables must already exist.
void MunkanapNyilvantartasok(const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.ExecSQL(QStringLiteral("create table if not exists ") + MunkanapForrasTabla +
            QStringLiteral(" (FEJTIPUS text not null, FEJID integer not null, FORRASTABLA text not null, FORRASID "
                           "integer not null, TUDOTT boolean not null, ALLOMAS integer not null)"));
  // Rows added here by the delete trigger have 0 as ALLOMAS.
  q.ExecSQL(QStringLiteral("create table if not exists ") + MunkanapElengedesTabla +
            QStringLiteral(" (FEJTIPUS text not null, FEJID integer not null, FORRASTABLA text not null, FORRASID "
                           "integer not null, ALLOMAS integer not null)"));
  // The documents whose id the program gives as the next free one: a
  // deleted one's id comes again with a new document, so its delete
  // releases what it sold and what sold it, in the delete's transaction.
  q.ExecSQL(QStringLiteral("create or replace function MUNKANAPTORLES() returns trigger language plpgsql as $$ begin "
                           "insert into ") +
            MunkanapElengedesTabla +
            QStringLiteral(" (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, ALLOMAS) select f.FEJTIPUS, f.FEJID, "
                           "f.FORRASTABLA, f.FORRASID, 0 from ") +
            MunkanapForrasTabla +
            QStringLiteral(" f where (f.FORRASTABLA = upper(TG_TABLE_NAME) and f.FORRASID = old.ID) or (f.FEJTIPUS = "
                           "TG_ARGV[0] and f.FEJID = old.ID); return old; end $$"));
  // The second value is the kind letter handed to the trigger as TG_ARGV[0]. Goods receipts and
  // orders pass an empty one, so only links in which they are the source are released, while the
  // other three are released as document too. The trigger takes the upper case of the table name
  // because PostgreSQL folds unquoted names to lower case and the links hold them in capitals.
  for (const auto& [tabla, fejTipus] : {std::pair{"BEVETBIZONYLAT", ""}, std::pair{"MEGRENDELES", ""},
                                        std::pair{"TELJIGAZOLAS", "I"}, std::pair{"MUNKALAP", "U"},
                                        std::pair{"DIJBEKERO", "D"}})
    q.ExecSQL(QStringLiteral("create or replace trigger MUNKANAPTORLES after delete on %1 for each row execute "
                             "function MUNKANAPTORLES('%2')")
                  .arg(QString::fromLatin1(tabla), QString::fromLatin1(fejTipus)));
  // SORSZAM is assigned by the server, which gives the log an order of its own, apart from the
  // documents' ids.
  q.ExecSQL(QStringLiteral("create table if not exists ") + MunkanapToroltTabla +
            QStringLiteral(" (SORSZAM bigint generated always as identity primary key, TABLA text not null, ID integer not null, "
                           "BUILDNO integer, TORLES boolean not null, PID integer not null, XID bigint not null)"));
  // Writes the log row in the transaction of the change itself, so a change rolled back leaves
  // none behind.
  q.ExecSQL(QStringLiteral("create or replace function MUNKANAPTOROLT() returns trigger language plpgsql as $$ begin "
                           "insert into ") +
            MunkanapToroltTabla +
            QStringLiteral(" (TABLA, ID, BUILDNO, TORLES, PID, XID) values (upper(TG_TABLE_NAME), old.ID, old.BUILDNO, "
                           "TG_OP = 'DELETE', pg_backend_pid(), txid_current()); return old; end $$"));
  // Every table listed must have the columns ID and BUILDNO, since the function reads both from
  // the old row; without them its updates and deletes would fail.
  for (const char* tabla : {"SZAMLA", "SZALLITOLEVEL", "MEGRENDELES", "ARAJANLAT", "DIJBEKERO", "TELJIGAZOLAS",
                            "MUNKALAP", "BEVETBIZONYLAT", "BEJOVOSZAMLA", "SZMEGRENDELES", "ATADAS",
                            "GYARTASBIZONYLAT", "LELTAR"})
    q.ExecSQL(QStringLiteral("create or replace trigger MUNKANAPTOROLT after update or delete on %1 for each row "
                             "execute function MUNKANAPTOROLT()")
                  .arg(QString::fromLatin1(tabla)));
  // DB is the number of vouchers and EGYENLEG their income less expenses up to the closing day.
  q.ExecSQL(QStringLiteral("create table if not exists ") + MunkanapZarasTabla +
            QStringLiteral(" (ID integer generated by default as identity, DEVIZANEM text not null, ZARAS timestamp "
                           "not null, DB integer not null, EGYENLEG numeric not null, ALLOMAS integer not null)"));
}

QStringList MunkanapInvariansok(const QString& kapcsolat) {
  QStringList hibak;
  Lekerdezes q(kapcsolat);
  // Inside a transaction already open (a test's own) its state is read.
  const bool sajat = !TranzakcioNyitva(kapcsolat);
  // Repeatable read holds the first query's snapshot for all that follow. At the default level
  // each statement would see newer commits, and a sale saved between two rules could appear in one
  // of them only.
  if (sajat)
    q.ExecSQL(QStringLiteral("begin transaction isolation level repeatable read read only"));
  // Runs on every way out, an exception included. The error has to be caught here, because one
  // leaving a scope guard's destructor would end the program.
  const auto vege = qScopeGuard([&] {
    try {
      if (sajat)
        q.ExecSQL(QStringLiteral("rollback"));
    } catch (const AdatbazisHiba&) {
      // A connection lost meanwhile has no transaction left.
    }
  });
  // The comparison is exact: with any other value the rule is left off the list.
  const TCegSzabalyok ceg{
      BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"),
      BeallitasOlvas(q, QStringLiteral("Gyári szám kezelése"), QString()) == QLatin1String("KOTELEZO_ELL"),
      BeallitasOlvas(q, QStringLiteral("LOT kezelése"), QString()) == QLatin1String("KOTELEZO_ELL")};
  for (const TSzabaly& sz : szabalyok(ceg)) {
    for (q.Open(sz.sql); !q.Eof(); q.Next())
      hibak << QString::fromUtf8(sz.nev) + QStringLiteral(": ") + q.AsString(QStringLiteral("hiba"));
    q.Close();
  }
  // The function gives only a count, so this breach is a single line however many balances differ.
  if (const int db = KeszletEgyenlegElteresek(kapcsolat))
    hibak << QStringLiteral("készletegyenleg: %1 egyenleg vagy összesen tér el a tételektől").arg(db);
  // The count decides whether there is a breach, the query only names the invoices for the
  // message. Money received pays an outgoing invoice and money paid out an incoming one, hence the
  // opposite signs. An invoice without movements is compared with 0.
  if (const int db = KiegyenlitesElteresek(kapcsolat)) {
    QStringList szamlak;
    for (q.Open(QStringLiteral(
             "select t || ' ' || ID || ' ' || SZAMLASZAM || ': ' || KIEGYENLITVE || ' <> ' || coalesce(m, 0) as x from "
             "(select 'K' as t, sz.ID, sz.SZAMLASZAM, sz.KIEGYENLITVE, (select sum(BEVETEL - KIADAS) from "
             "PENZMOZGASOK pm where pm.SZAMLATIPUS = 'K' and pm.SZAMLAID = sz.ID) as m from SZAMLA sz union all "
             "select 'B', b.ID, b.SZAMLASZAM, b.KIEGYENLITVE, (select sum(KIADAS - BEVETEL) from PENZMOZGASOK pm "
             "where pm.SZAMLATIPUS = 'B' and pm.SZAMLAID = b.ID) from BEJOVOSZAMLA b) s where KIEGYENLITVE <> "
             "coalesce(m, 0)"));
         !q.Eof(); q.Next())
      szamlak << q.AsString(QStringLiteral("x"));
    q.Close();
    hibak << QStringLiteral("kiegyenlítés: %1 számla kiegyenlített összege tér el a mozgásaitól (%2)")
                 .arg(db)
                 .arg(szamlak.join(QStringLiteral(", ")));
  }
  // Checked for every company, whatever its settings are.
  hibak << fifoAllapotok(q);
  return hibak;
}
