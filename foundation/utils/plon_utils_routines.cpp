#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "foundation/utils/plon_utils.h"

namespace {

// One pass over [start, start + fullTime] of scaled time; calls `step(progress, elapsed)`
// once per frame from the frame after the start until the end is reached.
template <class Step>
engine::Routine RunTimed(float fullTime, Step step) {
  const float start = engine::Time::time();
  const float end = start + fullTime;
  bool reached = start >= end;
  co_await engine::NextFrame();
  while (!reached) {
    const float now = engine::Time::time();
    const float progress = start == end ? 0.f : engine::Mathf::Clamp01((now - start) / (end - start));
    step(progress, now - start);
    reached = now >= end;
    co_await engine::NextFrame();
  }
}

}  // namespace

engine::Routine PlonUtils::AnimateByFuncL(float fullTime, AnimateDelegArg1 animDeleg) {
  return RunTimed(fullTime, [animDeleg = std::move(animDeleg)](float progress, float) {
    if (animDeleg) animDeleg(progress);
  });
}

engine::Routine PlonUtils::AnimateByFuncE(float fullTime, AnimateDelegArg1 animDeleg) {
  return RunTimed(fullTime, [animDeleg = std::move(animDeleg)](float, float elapsed) {
    if (animDeleg) animDeleg(elapsed);
  });
}

engine::Routine PlonUtils::AnimateByFuncLE(float fullTime, AnimateDelegArg2 animDeleg) {
  return RunTimed(fullTime, [animDeleg = std::move(animDeleg)](float progress, float elapsed) {
    if (animDeleg) animDeleg(progress, elapsed);
  });
}
