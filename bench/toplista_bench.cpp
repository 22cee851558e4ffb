// Benchmarks of the turnover lists on the large company (see README.md):
// the partners of the newest year summed from the invoice headers, and the
// products of that year summed from its invoice lines (about 350,000). Each
// shows the window: the rows built into the temporary table, the grid
// filled, the totals summed.
//   lomvara_toplista_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include "bench/benchfuttatas.h"
#include "reports/partnertoplista.h"
#include "reports/termektoplista.h"

namespace {

template <typename Lista>
void Ev(benchmark::State& state, int ev) {
  bool fejosszeg = false;
  ListaMeres(state, "sorok", [ev, &fejosszeg] {
    Lista lista(kForrasSzamla);
    lista.SzamlaSzuro.KeltTol = QDate(ev, 1, 1);
    lista.SzamlaSzuro.KeltIg = QDate(ev, 12, 31);
    lista.show();
    fejosszeg = lista.Fejosszeg;
    return lista.SorDarab();
  });
  state.counters["fejosszeg"] = fejosszeg;
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Ismetlesek(benchmark::RegisterBenchmark("Toplista/partnerek_ev", Ev<TPartnertoplistaForm>, ev), 5);
    Ismetlesek(benchmark::RegisterBenchmark("Toplista/termekek_ev", Ev<TTermektoplistaForm>, ev), 5);
    return true;
  });
}
