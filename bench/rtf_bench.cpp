// Benchmark of the RTF loader (platform/richtext, see README.md): a comment
// of 2 million paragraph marks, every tenth paragraph with a bold run,
// loaded into a text document.
//   lomvara_rtf_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QTextDocument>

#include "bench/benchfuttatas.h"
#include "platform/richtext/rtf.h"

namespace {

constexpr int kBekezdesek = 2000000;

QString rtfSzoveg() {
  QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Arial;}}");
  rtf.reserve(kBekezdesek * 9);
  for (int i = 0; i < kBekezdesek; ++i)
    rtf += i % 10 == 0 ? QStringLiteral("{\\b x}y\\par ") : QStringLiteral("ab\\par ");
  return rtf + u'}';
}

void Betoltes(benchmark::State& state) {
  const QString rtf = rtfSzoveg();
  for (auto _ : state) {
    QTextDocument d;
    RTFBetoltes(d, rtf);
    if (d.blockCount() != kBekezdesek)
      state.SkipWithError("paragraphs lost");
  }
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  Ismetlesek(benchmark::RegisterBenchmark("RTFBetoltes/2000000_bekezdes", Betoltes), 3);
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
