// Benchmark of the web-shop stock upload's query on the large company (see
// README.md): the stock and reserved quantities of every stock-kept product
// with a product code, summed per product and warehouse as the UNAS upload
// reads them; no request is made.
//   lomvara_unaskeszlet_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QList>

#include "bench/benchfuttatas.h"
#include "orders/unasmuveletek.h"
#include "platform/db/lekerdezes.h"

namespace {

// One group per warehouse of the company, as the upload per warehouse
// sends them.
QList<QList<int>> raktaronkent() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from raktar order by id"));
  QList<QList<int>> csoportok;
  for (; !q.Eof(); q.Next())
    csoportok << QList<int>{q.AsInteger(QStringLiteral("ID"))};
  return csoportok;
}

void KeszletLekerdezes(benchmark::State& state, const QList<QList<int>>& csoportok) {
  int termekek = 0;
  for (auto _ : state) {
    Lekerdezes q(MainConnection);
    UnasTermekLekerdezes(q, QStringLiteral("TERMEKKOD"), false, csoportok, csoportok.size() == 1);
    termekek = q.RecordCount();
    if (termekek == 0)
      state.SkipWithError("no product to send");
  }
  state.counters["termekek"] = termekek;
  state.counters["raktarcsoportok"] = double(csoportok.size());
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    Ismetlesek(benchmark::RegisterBenchmark("UnasKeszletLekerdezes/raktaronkent", KeszletLekerdezes, raktaronkent()), 10);
    Ismetlesek(benchmark::RegisterBenchmark("UnasKeszletLekerdezes/egy_osszeg", KeszletLekerdezes, QList<QList<int>>{{}}),
               10);
    return true;
  });
}
