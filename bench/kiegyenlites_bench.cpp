// Benchmark of an invoice settlement through the petty-cash book on the
// large company (see README.md). The first run settles 20,000 of the newest
// year's invoices in cash, in full, through the forint book of that year:
// numbered 1..n in date order, their paid amount and settlement date set.
// The benchmark then settles one of the year's open invoices in cash dated
// 3 January, as the settlement editor saves it (number, row, the shift of
// every later voucher and the invoice's recompute in one transaction under
// the year's lock); its deletion, which shifts them back, is not timed.
//   lomvara_kiegyenlites_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include "bench/benchfuttatas.h"
#include "finance/kiegyenlitmentes.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

const QString kDeviza = QStringLiteral("HUF");
constexpr int kKiegyenlitesek = 20000;

int g_ev = 0;
int g_szamla = 0;

// Every seventh invoice of the year stays open; the others are paid in
// cash three days after their date (within the year), amounts in whole
// hundreds so that cash rounding keeps them.
const char* const kKiegyenlitesSQL =
    "with sz as (select id, szamlaszam, ugyfelid, ugyfelnev, kelt, row_number() over (order by kelt, id) rn "
    "from szamla where szamlaev = ?), "
    "fizetett as (select id, szamlaszam, ugyfelid, ugyfelnev, 10000 + (rn % 90) * 100 as osszeg, "
    "least(kelt::date + 3, make_date(?, 12, 31)) as datum from sz where rn % 7 <> 0 order by rn limit ?) "
    "insert into penzmozgasok (pvagyb, sorszam, devizanem, bevetel, kiadas, osszeg1, datum, bizonylatszam, jogcim, "
    "szoveg, szamlatipus, szamlaid, ugyfelid, ugyfelnev, melleklet) "
    "select 'P', row_number() over (order by datum, id), ?, osszeg, 0, osszeg, datum, szamlaszam, 'kp. bevét', "
    "'Kiegyenlítés', 'K', id, ugyfelid, ugyfelnev, 1 from fizetett";

int kiegyenlitesDarab(Lekerdezes& q) {
  q.Open(QStringLiteral("select count(*) db from penzmozgasok where pvagyb = 'P' and devizanem = ? and szamlatipus = 'K' "
                        "and datum >= make_date(?, 1, 1) and datum < make_date(? + 1, 1, 1)"),
         {kDeviza, g_ev, g_ev});
  const int db = q.AsInteger(QStringLiteral("db"));
  q.Close();
  return db;
}

// The year's settlements, made once; the open invoice settled by the
// benchmark: the year's earliest one without settlement.
bool Kiegyenlitesek() {
  try {
    g_ev = LegujabbSzamlaEv();
    Lekerdezes q(MainConnection);
    if (kiegyenlitesDarab(q) != kKiegyenlitesek) {
      q.ExecSQL(QStringLiteral("delete from penzmozgasok where devizanem = ? and datum >= make_date(?, 1, 1) and "
                               "datum < make_date(? + 1, 1, 1)"),
                {kDeviza, g_ev, g_ev});
      q.ExecSQL(QStringLiteral("update szamla sz set fizetendo = 10000 + (x.rn % 90) * 100, kiegyenlitve = 0, "
                               "kiegyenlites = null from (select id, row_number() over (order by kelt, id) rn from szamla "
                               "where szamlaev = ?) x where x.id = sz.id"),
                {g_ev});
      q.ExecSQL(QString::fromUtf8(kKiegyenlitesSQL), {g_ev, g_ev, kKiegyenlitesek, kDeviza});
      q.ExecSQL(QStringLiteral("update szamla sz set kiegyenlitve = pm.bevetel, kiegyenlites = pm.datum from "
                               "penzmozgasok pm where pm.szamlatipus = 'K' and pm.szamlaid = sz.id and pm.devizanem = ? "
                               "and sz.szamlaev = ?"),
                {kDeviza, g_ev});
      q.ExecSQL(QStringLiteral("analyze penzmozgasok"));
      q.ExecSQL(QStringLiteral("analyze szamla"));
      if (kiegyenlitesDarab(q) != kKiegyenlitesek) {
        std::fprintf(stderr, "The year %d has too few invoices for %d settlements.\n", g_ev, kKiegyenlitesek);
        return false;
      }
    }
    q.Open(QStringLiteral("select sz.id from szamla sz where sz.szamlaev = ? and not exists (select 1 from penzmozgasok pm "
                          "where pm.szamlatipus = 'K' and pm.szamlaid = sz.id) order by sz.kelt, sz.id limit 1"),
           {g_ev});
    g_szamla = q.Eof() ? 0 : q.AsInteger(QStringLiteral("id"));
    return g_szamla > 0;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

void Mentes(benchmark::State& state) {
  int elottek = 0;
  for (auto _ : state) {
    TKiegyenlitesAdatok a;
    a.Irany = QStringLiteral("K");
    a.SzamlaID = g_szamla;
    a.Devizanem = kDeviza;
    a.Datum = QDate(g_ev, 1, 3);
    a.Osszeg = 4996;
    a.Szoveg = QStringLiteral("Bench");
    a.Hazipenztar = true;
    QString hiba;
    const int id = KiegyenlitesMentes(a, hiba);
    state.PauseTiming();
    if (id == 0) {
      state.SkipWithError(qPrintable(hiba));
    } else {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select sorszam,buildno from penzmozgasok where id = ?"), {id});
      elottek = q.AsInteger(QStringLiteral("sorszam")) - 1;
      const int buildno = q.AsInteger(QStringLiteral("buildno"));
      q.Close();
      if (!KiegyenlitesTorles(id, buildno, a.Irany, hiba))
        state.SkipWithError(qPrintable(hiba));
    }
    state.ResumeTiming();
  }
  // The vouchers before the new one; every other one of the year moved up.
  state.counters["elotte"] = elottek;
  state.counters["eltolt"] = kKiegyenlitesek - elottek;
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!Kiegyenlitesek())
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("Kiegyenlites/hazipenztar_ev_elejen_20000_utalvany", Mentes), 10);
    return true;
  });
}
