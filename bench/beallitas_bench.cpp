// Benchmarks of the general settings page's data work on the large company
// (see README.md): re-rounding the stored quantities (rolled back after each
// run) and the duplicate scans of the product bans.
//   lomvara_beallitas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "bench/benchceg.h"
#include "session/adatmodul.h"
#include "settings/altalanosadatok.h"

namespace {

void MennyisegKerekites(benchmark::State& state) {
  QSqlDatabase kapcsolat = Kapcsolat(MainConnection);
  Lekerdezes q(MainConnection);
  for (auto _ : state) {
    kapcsolat.transaction();
    MennyisegekKerekitese(q, 1);
    kapcsolat.rollback();
  }
}

void AzonosAdat(benchmark::State& state, const QString& oszlop) {
  for (auto _ : state)
    benchmark::DoNotOptimize(AzonosTermekAdatVan(oszlop));
}

void beallitas(benchmark::internal::Benchmark* b, int ismetles) {
  b->Iterations(1)->Repetitions(ismetles)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  BenchKornyezet kornyezet;
  if (!NagyCegKapcsolodas()) {
    std::fprintf(stderr, "No large company: run lomvara_nagyceg first.\n");
    return 1;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from termek"));
  benchmark::AddCustomContext("products", q.AsString(QStringLiteral("db")).toStdString());
  q.Close();

  beallitas(benchmark::RegisterBenchmark("MennyisegekKerekitese/1_tizedes", MennyisegKerekites), 10);
  for (const char* oszlop : {"MEGNEVEZES", "TERMEKKOD", "CIKKSZAM"})
    beallitas(benchmark::RegisterBenchmark((std::string("AzonosTermekAdatVan/") + oszlop).c_str(), AzonosAdat,
                                           QString::fromLatin1(oszlop)),
              20);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
