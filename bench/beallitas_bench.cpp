// Benchmarks of the general settings page's data work on the large company
// (see README.md): re-rounding the stored quantities (rolled back after each
// run) and the duplicate scans of the product bans.
//   lomvara_beallitas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/benchfuttatas.h"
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

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) as db from termek"));
    benchmark::AddCustomContext("products", q.AsString(QStringLiteral("db")).toStdString());
    q.Close();

    Ismetlesek(benchmark::RegisterBenchmark("MennyisegekKerekitese/1_tizedes", MennyisegKerekites), 10);
    for (const char* oszlop : {"MEGNEVEZES", "TERMEKKOD", "CIKKSZAM"})
      Ismetlesek(benchmark::RegisterBenchmark((std::string("AzonosTermekAdatVan/") + oszlop).c_str(), AzonosAdat,
                                             QString::fromLatin1(oszlop)),
                20);

    return true;
  });
}
