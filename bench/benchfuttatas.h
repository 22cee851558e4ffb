#pragma once
// What every benchmark program does around its own benchmarks.
#include <benchmark/benchmark.h>

#include <cstdio>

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

// Runs the registered benchmarks as the arguments select them.
inline void BenchmarkokFuttatasa(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
