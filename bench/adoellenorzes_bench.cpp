// Benchmark of the tax-audit export on the large company (see README.md): a
// whole year's outgoing invoices into the file, selection included.
// Counters: the file's size (MB) and the process's peak memory (csucs_RSS_MB,
// csucs_MB: see FajlMeres).
//   lomvara_adoellenorzes_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "session/adatmodul.h"
#include "taxauthority/adoellenorzesexportform.h"

namespace {

void EvesExport(benchmark::State& state, int ev) {
  FajlMeres(state, [ev](const QTemporaryDir& mappa) {
    const QString fajl = mappa.filePath(QStringLiteral("szamlak.xml"));
    return AdoellenorzesIdoszakExport(fajl, QDate(ev, 1, 1), QDate(ev, 12, 31), {}, {}) ? QStringList{fajl}
                                                                                         : QStringList();
  });
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) as db from szamla"));
    benchmark::AddCustomContext("invoices", q.AsString(QStringLiteral("db")).toStdString());
    q.Open(QStringLiteral("select count(*) as db from szamla where kelt >= make_date(?, 1, 1) and kelt < make_date(?, 1, 1)"),
           {ev, ev + 1});
    benchmark::AddCustomContext("invoices of the year", q.AsString(QStringLiteral("db")).toStdString());
    q.Close();

    Ismetlesek(benchmark::RegisterBenchmark("AdoellenorzesExport/ev", EvesExport, ev), 3);

    return true;
  });
}
