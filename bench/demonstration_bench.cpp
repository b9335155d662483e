// The program's whole work, without process start-up: every section, the tensor and the
// closing note, written to a stream that discards them.

#include <ordavine/scalar/random.h>

#include "counting_null_stream.h"
#include "demo/demonstration.h"
#include "fixed_seed.h"

#include <benchmark/benchmark.h>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
void BM_Demonstration(benchmark::State& state) {
  CountingNullStream out;
  CountingNullStream notes;
  for (auto _ : state) {
    seedRandom(fixedSeed);  // the same values, so the same amount of work, every iteration
    runDemonstration(out, {notes, "ordawin"});
  }
  state.SetBytesProcessed(out.bytes());
  state.counters["output_bytes"] = static_cast<double>(out.bytes()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Demonstration)->Unit(benchmark::kMicrosecond);
}  // namespace
