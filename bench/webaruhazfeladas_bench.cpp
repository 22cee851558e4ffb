// Benchmark of the web-shop upload file on the large company (see
// README.md): every product with prices, the free stock summed or in one
// column per warehouse, written to a file in a private folder; nothing is
// sent.
//   lomvara_webaruhazfeladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "common/beallitasok.h"
#include "orders/webaruhazfeladas.h"
#include "platform/db/lekerdezes.h"

namespace {

const QString kFajl = QStringLiteral("bench-feladas.csv");

void FeladasFajl(benchmark::State& state, bool raktarankent) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select string_agg('[' || id || ']', '' order by id) as lista from raktar"));
  const QString lista = q.AsString(QStringLiteral("LISTA"));
  for (const auto& [kulcs, ertek] :
       {std::pair{"Webáruház upload FTP disabled", QStringLiteral("1")}, std::pair{"Webáruház upload filename", kFajl},
        std::pair{"Webáruház upload árakkal", QStringLiteral("3")},
        std::pair{"Webáruház upload raktarankent", raktarankent ? QStringLiteral("1") : QStringLiteral("0")},
        std::pair{"Webáruház upload raktárak", raktarankent ? lista : QString()}})
    BeallitasIr(QString::fromUtf8(kulcs), ertek);
  qint64 meret = 0;
  for (auto _ : state) {
    WebaruhazFeladasFajl(true, false, QString());
    meret = QFileInfo(WebaruhazFeladasFajlUtvonal(kFajl)).size();
    if (meret == 0)
      state.SkipWithError("no file written");
  }
  state.counters["bajt"] = double(meret);
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa())
    return 1;
  QTemporaryDir adat;
  qputenv("XDG_DATA_HOME", QFile::encodeName(adat.path()));
  Ismetlesek(benchmark::RegisterBenchmark("WebaruhazFeladasFajl/egy_osszeg", FeladasFajl, false), 5);
  Ismetlesek(benchmark::RegisterBenchmark("WebaruhazFeladasFajl/raktaronkent", FeladasFajl, true), 5);
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
