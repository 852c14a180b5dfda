// The cost per room of the sample's hall as its room grows: loading the hall with the room's
// objects there 100 times, and one frame of it, each less the hall without its room and divided
// by 100, against the same for the hall as it is.
#include <benchmark/benchmark.h>

#include "bench/hall_content.h"
#include "bench/ratio.h"

#include <string>

namespace {

constexpr int kCopies = 100;

void BM_LoadHall(benchmark::State& state) {
  bench::Quest quest(static_cast<int>(state.range(0)));
  if (!quest.loaded()) state.SkipWithError("the hall did not load");
  for (auto _ : state)
    if (!quest.Load()) state.SkipWithError("the hall did not load");
}
BENCHMARK(BM_LoadHall)->Arg(0)->Arg(1)->Arg(kCopies)->Unit(benchmark::kMillisecond);

void BM_HallFrame(benchmark::State& state) {
  bench::Quest quest(static_cast<int>(state.range(0)));
  if (!quest.loaded()) state.SkipWithError("the hall did not load");
  for (auto _ : state) quest.Step();
}
BENCHMARK(BM_HallFrame)->Arg(0)->Arg(1)->Arg(kCopies)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string copies = std::to_string(kCopies);
  return bench::RunWithRatios(argc, argv,
                              {{"scene_load_growth", "BM_LoadHall/" + copies, "BM_LoadHall/1", "BM_LoadHall/0",
                                "BM_LoadHall/0", kCopies, 1},
                               {"frame_growth", "BM_HallFrame/" + copies, "BM_HallFrame/1", "BM_HallFrame/0",
                                "BM_HallFrame/0", kCopies, 1}});
}
