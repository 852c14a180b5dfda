// Animate: routines calling func(elapsed, progress 0..1) every frame for `allTime` seconds of
// scaled or unscaled frame time, from one frame after the start; the last call has progress 1
// (elapsed not clamped), an allTime <= 0 gives one call with progress 0, and the scaled form
// keeps calling with frozen values at time scale 0. Shown by extensions/tests/animate_test.cpp.
#pragma once

#include <functional>

#include "engine/core/routine.h"

class Animate {
 public:
  using Func = std::function<void(float elapsed, float progress)>;

  static engine::Routine DoScaledTime(float allTime, Func func);
  static engine::Routine DoRealTime(float allTime, Func func);

 private:
  static engine::Routine Run(float allTime, Func func, bool realTime);
};
