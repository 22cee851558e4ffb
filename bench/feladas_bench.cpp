// Benchmarks of the accounting exports on the large company (see
// README.md): the newest year's invoices, items and the partner register as
// the three spreadsheet files, and the year as the system's own text file
// and as the RLB file, each written into a private folder. Counters: the
// files' size (MB) and the process's peak memory above its memory before
// the call (csucs_MB).
//   lomvara_feladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "finance/feladascsv.h"
#include "finance/feladasrlb.h"
#include "finance/feladasxls.h"

namespace {

void Tablazatok(benchmark::State& state, TFeladasIdoszak idoszak) {
  FajlMeres(state, [&idoszak](const QTemporaryDir& mappa) {
    const TFeladasXLSFajlok f = FeladasXLSFajlnevek(mappa.filePath(QStringLiteral("ev.xlsx")));
    const bool ok = FeladasXLSSzamlak(idoszak, f.szamlak, f.tetelek) && FeladasXLSPartnerek(f.partnerek);
    return ok ? QStringList{f.szamlak, f.tetelek, f.partnerek} : QStringList();
  });
}

void Szovegfajl(benchmark::State& state, TFeladasIdoszak idoszak,
                bool (*feladas)(const TFeladasIdoszak&, const QString&)) {
  FajlMeres(state, [&idoszak, feladas](const QTemporaryDir& mappa) {
    const QString fajl = mappa.filePath(QStringLiteral("ev.txt"));
    return feladas(idoszak, fajl) ? QStringList{fajl} : QStringList();
  });
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    const TFeladasIdoszak idoszak{QDate(ev, 1, 1), QDate(ev, 12, 31), QDate(), QDate()};
    Ismetlesek(benchmark::RegisterBenchmark("Feladas/xlsx_3_fajl_ev", Tablazatok, idoszak), 3);
    Ismetlesek(benchmark::RegisterBenchmark("Feladas/sajat_szoveg_ev", Szovegfajl, idoszak, &FeladasCSV), 3);
    Ismetlesek(benchmark::RegisterBenchmark("Feladas/rlb_ev", Szovegfajl, idoszak, &FeladasRLB), 3);
    return true;
  });
}
