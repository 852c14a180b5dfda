// Animate: a routine that calls func(elapsed, progress 0..1) every frame for `allTime`
// seconds of scaled (DoScaledTime) or unscaled (DoRealTime) frame time. The first call comes
// one frame after the start with one frame's time; the last has progress 1 (elapsed is not
// clamped); an allTime of 0 or less gives one call with progress 0. At time scale 0 the scaled
// form keeps calling with frozen values. Shown by extensions/tests/animate_test.cpp.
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
