// The cost per room of the sample's hall as its room grows: loading the hall with the room's
// objects there 100 times, and one frame of it, less the hall with 10 rooms and divided by the 90
// rooms between, against the same from 1 room to 10. (The hall without its room is no baseline:
// its other objects then miss the room's objects they name, and report it.) Each size runs five
// times, interleaved with the others, and counts by its median: the per-room differences are
// small beside what a busy machine adds to one run.
#include <benchmark/benchmark.h>

#include "bench/hall_content.h"
#include "bench/ratio.h"

#include <string>

namespace {

constexpr int kFew = 10;
constexpr int kCopies = 100;
constexpr int kRuns = 5;

void BM_LoadHall(benchmark::State& state) {
  bench::Quest quest(static_cast<int>(state.range(0)));
  if (!quest.loaded()) state.SkipWithError("the hall did not load");
  for (auto _ : state)
    if (!quest.Load()) state.SkipWithError("the hall did not load");
}
BENCHMARK(BM_LoadHall)->Arg(1)->Arg(kFew)->Arg(kCopies)->Unit(benchmark::kMillisecond)->Repetitions(kRuns);

void BM_HallFrame(benchmark::State& state) {
  bench::Quest quest(static_cast<int>(state.range(0)));
  if (!quest.loaded()) state.SkipWithError("the hall did not load");
  for (auto _ : state) quest.Step();
}
BENCHMARK(BM_HallFrame)->Arg(1)->Arg(kFew)->Arg(kCopies)->Unit(benchmark::kMicrosecond)->Repetitions(kRuns);

}  // namespace

int main(int argc, char** argv) {
  const std::string many = std::to_string(kCopies), few = std::to_string(kFew);
  const double added = kCopies - kFew, first = kFew - 1;
  return bench::RunWithRatios(argc, argv,
                              {{"scene_load_growth", "BM_LoadHall/" + many, "BM_LoadHall/" + few, "BM_LoadHall/" + few,
                                "BM_LoadHall/1", added, first},
                               {"frame_growth", "BM_HallFrame/" + many, "BM_HallFrame/" + few, "BM_HallFrame/" + few,
                                "BM_HallFrame/1", added, first}});
}
