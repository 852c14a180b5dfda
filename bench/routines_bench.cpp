// One engine frame with 10,000 routines waiting on scaled seconds (each resumes about once a
// second, started in turn), against a plain loop making 10,000 virtual calls.
#include <benchmark/benchmark.h>

#include "bench/idle_behaviours.h"
#include "bench/ratio.h"
#include "engine/core/routine.h"

namespace {

class Waiter : public engine::Behaviour {
 public:
  engine::Routine Pulse(float period) {
    while (true) {
      ++pulses;
      co_await engine::WaitForSeconds(period);
    }
  }
  int pulses = 0;
};

void BM_Routines(benchmark::State& state) {
  auto context = bench::MakeContext();
  for (int i = 0; i < bench::kBehaviours; ++i) {
    auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    w->StartCoroutine(w->Pulse(1.f + static_cast<float>(i % 60) * bench::kFrame));
  }
  context->Step(bench::kFrame);
  for (auto _ : state) context->Step(bench::kFrame);
}
BENCHMARK(BM_Routines);
BENCHMARK(bench::BM_PlainVirtualCalls);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"routines", "BM_Routines", "bench::BM_PlainVirtualCalls"}});
}
