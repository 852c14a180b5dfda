// Tween stepping against a plain loop in the same run: 10,000 running float tweens (OutQuad,
// yoyo loops of 1 to 3 s) stepped once per frame by the tween system, against a loop doing the
// same eased interpolations over plain arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace {

// Steps 10,000 looping values by one sixtieth of a second per iteration, either through the tween
// system or with direct arithmetic. Both sides use the same durations and write to a float array
// of the same size.
constexpr int kTweens = 10000;
constexpr float kFrame = 1.f / 60.f;

// Spreads the loop lengths so that they do not all turn at once: index 0 gives 1.00 s, 199 gives
// 2.99 s, and 200 starts again at 1.00 s.
float Duration(int i) { return 1.f + static_cast<float>(i % 200) / 100.f; }

void BM_Tweens10000(benchmark::State& state) {
  engine::ContextOptions options;
  options.clock = std::make_unique<engine::ManualClock>();
  engine::Context context(std::move(options));
  engine::InstallTweens(context);
  std::vector<float> values(kTweens, 0.f);
  for (int i = 0; i < kTweens; ++i) {
    // The lambdas keep this address, so the vector is sized up front and must not grow while the
    // tweens run.
    float* v = &values[i];
    engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, Duration(i))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine::TweenSystem& system = *engine::CurrentSlot<engine::TweenSystem>::instance;
  for (auto _ : state) {
    system.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    // Makes the compiler treat the stored values as read, so the writes cannot be dropped.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tweens10000);

void BM_PlainInterpolation(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.f), start(kTweens, 0.f), change(kTweens, 1.f), duration(kTweens);
  std::vector<double> elapsed(kTweens, 0.0);
  for (int i = 0; i < kTweens; ++i) duration[i] = Duration(i);
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      elapsed[i] += kFrame;
      // With a duration of 1.5 s and 2.0 s elapsed, one pass is complete and t is 0.5 / 1.5 =
      // 0.33. Odd passes run backwards, so it becomes 0.67.
      const double loops = std::floor(elapsed[i] / duration[i]);
      float t = static_cast<float>((elapsed[i] - loops * duration[i]) / duration[i]);
      if (static_cast<long long>(loops) & 1) t = 1 - t;
      values[i] = start[i] + change[i] * engine::EaseValue(engine::Ease::OutQuad, t);
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainInterpolation);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"tweens", "BM_Tweens10000", "BM_PlainInterpolation"}});
}
