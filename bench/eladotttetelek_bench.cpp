// Benchmarks of the sold-items list with FIFO costs on the large company
// (see README.md): a year's list, and the whole history of one product with
// about 2,000 movements.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <functional>

#include "bench/benchfuttatas.h"
#include "invoices/szamlateteleslista.h"
#include "session/adatmodul.h"

namespace {

constexpr int kFifo = 3;  // "FIFO (nettó)"

// The list built with FIFO costs over the filter the setup gives.
void FifoLista(benchmark::State& state, const std::function<void(TSzamlateteleslistaForm&)>& szures) {
  int sorok = 0;
  for (auto _ : state) {
    TSzamlateteleslistaForm lista;
    lista.ComboBeszarCalc->setCurrentIndex(kFifo);
    szures(lista);
    if (!lista.GenerateQuery())
      state.SkipWithError("the list failed");
    sorok = lista.SorDarab();
  }
  state.counters["sorok"] = sorok;
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa())
    return 1;
  const int ev = LegujabbSzamlaEv();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from biztetel where termekid=1"));
  benchmark::AddCustomContext("movements of product 1", q.AsString(QStringLiteral("db")).toStdString());
  q.Close();

  Ismetlesek(benchmark::RegisterBenchmark("EladottTetelek/FIFO/ev", FifoLista,
                                          [ev](TSzamlateteleslistaForm& l) {
                                            l.SzuroAdatok.KeltTol = QDate(ev, 1, 1);
                                            l.SzuroAdatok.KeltIg = QDate(ev, 12, 31);
                                          }),
             1);
  Ismetlesek(benchmark::RegisterBenchmark("EladottTetelek/FIFO/forgalmas_termek", FifoLista,
                                          [](TSzamlateteleslistaForm& l) {
                                            l.SzuroAdatok.Tetel.TermekID = 1;
                                            l.SzuroAdatok.Tetel.TermekRogzitett = true;
                                          }),
             3);

  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
