#pragma once
// What every benchmark program does around its own benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <functional>

#include "bench/benchceg.h"

// One call per repetition; the repetitions' mean, median and spread in
// milliseconds.
inline void Ismetlesek(benchmark::internal::Benchmark* b, int ismetles) {
  b->Iterations(1)->Repetitions(ismetles)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

// MainConnection on the large company; says so when it is missing.
inline bool NagyCegMegnyitasa() {
  if (NagyCegKapcsolodas())
    return true;
  std::fprintf(stderr, "No large company: run lomvara_nagyceg first.\n");
  return false;
}

// The application object on the offscreen platform with the benchmark
// environment inside it, for the lifetime of a benchmark program's main().
class BenchAlkalmazas {
 public:
  BenchAlkalmazas(int& argc, char** argv) : m_app(offscreen(argc), argv) {}

 private:
  // The platform must be chosen before the application object exists.
  static int& offscreen(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }
  QApplication m_app;
  BenchKornyezet m_kornyezet;
};

// One timed call in real time, for runs of many threads.
inline void EgyszeriMeres(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Runs the registered benchmarks as the arguments select them.
inline void BenchmarkokFuttatasa(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

// Times nyitas once per repetition: it opens a list and gives its row count;
// an empty list is an error. The last count is the counter named szamlalo.
inline void ListaMeres(benchmark::State& state, const char* szamlalo, const std::function<int()>& nyitas) {
  int sorok = 0;
  for (auto _ : state) {
    sorok = nyitas();
    if (sorok == 0)
      state.SkipWithError("the list is empty");
  }
  state.counters[szamlalo] = sorok;
}
