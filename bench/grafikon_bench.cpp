// Benchmarks of the sales chart on the large company (see README.md): the
// monthly net sales of the newest year beside the three earlier years from
// the invoice headers, and the monthly quantities from the invoice lines,
// each a refresh of the chart's numbers: one statement a year, every month
// present.
//   lomvara_grafikon_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include "bench/benchfuttatas.h"
#include "reports/grafikonlekerdezes.h"
#include "reports/grafikonszures.h"
#include "reports/toplista.h"

namespace {

void Havi(benchmark::State& state, int ev, TGrafikonMertek mertek) {
  TGrafikonSzuresForm szuro(kForrasSzamla);
  ListaMeres(state, "pontok", [&] {
    const TGrafikonAdatok a = GrafikonAdatokLekerdezes({kForrasSzamla, ev, TGrafikonBontas::Havi, mertek, 3}, szuro);
    int pontok = 0;
    for (const TGrafikonSorozat& s : a.Sorozatok)
      pontok += int(s.Pontok.size());
    return pontok;
  });
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Ismetlesek(benchmark::RegisterBenchmark("Grafikon/havi_netto_4ev", Havi, ev, TGrafikonMertek::Netto), 5);
    Ismetlesek(benchmark::RegisterBenchmark("Grafikon/havi_mennyiseg_4ev", Havi, ev, TGrafikonMertek::Mennyiseg), 5);
    return true;
  });
}
