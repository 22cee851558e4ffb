// Benchmark of the customer-order register's fulfilment check on the large
// company (see README.md): the register listing the 10,000 oldest open
// orders of five lines, each call the check of every listed order as the
// register runs it after a build: the queue of every open order sharing a
// product, the stock read once from the balances, the queue walked, the
// states written into the list in one statement.
//   lomvara_teljesithetoseg_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include "bench/benchfuttatas.h"
#include "orders/megrendelesnyilv.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

constexpr int kRendelesek = 10000;

void Teljesithetoseg(benchmark::State& state) {
  TMegrendelesnyilvForm ablak;
  ablak.SzuroAdatok.KeltTol = QDate();
  ablak.SzuroAdatok.KeltIg = QDate();
  ablak.SzuroAdatok.SorszamTol = QStringLiteral("1");
  ablak.SzuroAdatok.SorszamIg = QString::number(kRendelesek);
  ablak.show();
  const int rendelesek = ablak.SorDarab();
  if (rendelesek == 0) {
    state.SkipWithError("the list is empty");
    return;
  }
  for (auto _ : state)
    ablak.TeljesithetoRendelesekQuery(0);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) filter (where teljstatusz = 'I') as i, count(*) filter (where teljstatusz = "
                        "'R') as r, count(*) filter (where teljstatusz = 'N') as n from tempmegrendelesek"));
  state.counters["rendelesek"] = rendelesek;
  state.counters["teljesitheto"] = q.AsInteger(QStringLiteral("i"));
  state.counters["reszben"] = q.AsInteger(QStringLiteral("r"));
  state.counters["nem"] = q.AsInteger(QStringLiteral("n"));
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    Ismetlesek(benchmark::RegisterBenchmark("Teljesithetoseg/10000_rendeles", Teljesithetoseg), 5);
    return true;
  });
}
