// Benchmark of the invoice register on the large company (see README.md):
// the newest year's invoices opened as the menu opens them, the list built
// into its temporary table by one statement, the grid filled and the
// per-currency totals summed from the table.
//   lomvara_szamlanyilv_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include "bench/benchfuttatas.h"
#include "invoices/szamlanyilv.h"
#include "session/adatmodul.h"

namespace {

void EvesNyilvantartas(benchmark::State& state, int ev) {
  ListaMeres(state, "rows", [ev] {
    TSzamlanyilvForm ablak;
    ablak.KivalasztasID = -1;
    ablak.SzuroAdatok.KeltTol = QDate(ev, 1, 1);
    ablak.SzuroAdatok.KeltIg = QDate(ev, 12, 31);
    ablak.show();
    return ablak.SorDarab();
  });
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Ismetlesek(benchmark::RegisterBenchmark("Szamlanyilvantartas/ev", EvesNyilvantartas, ev), 5);
    return true;
  });
}
