/*
 * Both public routines await one shared loop and differ only in which frame time it adds up.
 */
#include "foundation/extensions/animate.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"

engine::Routine Animate::DoScaledTime(float allTime, Func func) { co_await Run(allTime, std::move(func), false); }

engine::Routine Animate::DoRealTime(float allTime, Func func) { co_await Run(allTime, std::move(func), true); }

engine::Routine Animate::Run(float allTime, Func func, bool realTime) {
  float elapsed = 0;
  co_await engine::NextFrame();
  while (true) {
    elapsed += realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // Zero must not be divided by; a negative allTime gives a negative quotient, clamped to 0, and
    // the loop ends after one call.
    const float progress = allTime == 0 ? 0.f : engine::Mathf::Clamp01(elapsed / allTime);
    if (func) func(elapsed, progress);
    if (elapsed >= allTime) break;
    co_await engine::NextFrame();
  }
}
