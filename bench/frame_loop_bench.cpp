// One engine frame with 10,000 active behaviours whose Update does nothing, against a plain
// loop making the same 10,000 virtual calls.
#include <benchmark/benchmark.h>

#include "bench/idle_behaviours.h"
#include "bench/ratio.h"

namespace {

void BM_FrameLoop(benchmark::State& state) {
  auto context = bench::MakeContext();
  bench::AddIdle(bench::kBehaviours);
  context->Step(bench::kFrame);  // Start for everyone
  for (auto _ : state) context->Step(bench::kFrame);
}
BENCHMARK(BM_FrameLoop);
BENCHMARK(bench::BM_PlainVirtualCalls);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"frame_loop", "BM_FrameLoop", "bench::BM_PlainVirtualCalls"}});
}
