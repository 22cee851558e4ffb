// Benchmark of the receipt-sale register on the large company (see
// README.md): the register opened as the main menu opens it, over this
// year's sales: the list built into its temporary table by one statement,
// the grid filled, the totals summed. The first run adds 100,000 receipt
// sales of this year, a third of them with a partner, without lines.
//   lomvara_nyugtanyilv_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/benchfuttatas.h"
#include "platform/db/lekerdezes.h"
#include "retail/nyugtanyilv.h"
#include "retail/nyugtaszures.h"
#include "session/adatmodul.h"

namespace {

constexpr int kNyugtak = 100000;

// The missing receipt sales, ids and numbers after the last, in one
// statement.
bool feltoltes() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from szamla where tipusinfo='N'"));
    const int hiany = kNyugtak - q.AsInteger(QStringLiteral("db"));
    if (hiany <= 0)
      return true;
    q.ExecSQL(QStringLiteral(
                  "insert into szamla (id, szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, ugyfelid, "
                  "ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, tizedesbeallitasok, "
                  "nyelvelso, nyelvmasod, devizanem, tipusinfo, netto, afa, brutto, fizetendo) "
                  "select m.id + n, 'NY' || lpad((m.id + n)::text, 8, '0'), extract(year from current_date)::integer, n, "
                  "'Nagy Cég Kft', '', case when n % 3 = 0 then 1 + n % 1000 else 0 end, "
                  "case when n % 3 = 0 then 'Partner ' || (1 + n % 1000) else '' end, '', 1, 'Készpénz', k, k, k, '2222', 1, 0, "
                  "'HUF', 'N', 1000 + n % 97, 270, 1270 + n % 97, 1270 + n % 97 "
                  "from (select coalesce(max(id), 0) id from szamla) m, generate_series(1, ?) n, "
                  "lateral (select date_trunc('year', current_date) + (n % 300) * interval '1 day' k) d"),
              {hiany});
    q.Open(QStringLiteral("select setval(pg_get_serial_sequence('szamla', 'id'), (select max(id) from szamla))"));
    q.ExecSQL(QStringLiteral("analyze szamla"));
    return true;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

void Nyilvantartas(benchmark::State& state) {
  ListaMeres(state, "rows", [] {
    TNyugtaSzuresForm szuro;
    szuro.SzuresTorlese();
    TNyugtanyilvForm ablak(&szuro);
    ablak.InduloElsoalaphelyzet();
    ablak.show();
    return ablak.SorDarab();
  });
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!feltoltes())
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("Nyugtanyilvantartas/ev", Nyilvantartas), 5);
    return true;
  });
}
