// Shared by the frame loop and routine benchmarks: a headless context filled with behaviours
// whose Update does nothing, and the baseline that makes the same virtual calls in a plain loop.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/game_object.h"

namespace bench {

inline constexpr int kBehaviours = 10'000;
inline constexpr float kFrame = 1.f / 60.f;

class Idle : public engine::Behaviour {
 public:
  // Public, so that the baseline can call it; out of line and not removable, so that every
  // call is made.
  [[gnu::noinline]] void Update() override { benchmark::DoNotOptimize(this); }
};

inline std::unique_ptr<engine::Context> MakeContext() {
  engine::ContextOptions options;
  options.clock = std::make_unique<engine::ManualClock>();
  return std::make_unique<engine::Context>(std::move(options));
}

// `count` active objects with one Idle each, in a fresh scene.
inline std::vector<Idle*> AddIdle(int count) {
  std::vector<Idle*> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(engine::GameObject::Create("idle")->AddComponent<Idle>());
  return out;
}

inline void BM_PlainVirtualCalls(benchmark::State& state) {
  auto context = MakeContext();
  std::vector<Idle*> idle = AddIdle(kBehaviours);
  std::vector<engine::Behaviour*> targets(idle.begin(), idle.end());
  for (auto _ : state)
    for (engine::Behaviour* b : targets) static_cast<Idle*>(b)->Update();
}

}  // namespace bench
