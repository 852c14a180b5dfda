// Tween shortcuts on targets: transform moves, scales and rotations (the transform is the target,
// so the tween dies with it), and colour and alpha tweens through a getter and setter on any
// object (graphics_tweens.h wraps these for renderers and widgets). Rotations go the short way
// round on each Euler axis. Shown by tween_shortcuts_test.cpp.
#pragma once

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween TweenMove(Transform& transform, Vector3 position, float duration);
Tween TweenLocalMove(Transform& transform, Vector3 localPosition, float duration);
Tween TweenScale(Transform& transform, Vector3 localScale, float duration);
Tween TweenScale(Transform& transform, float uniformScale, float duration);
Tween TweenRotate(Transform& transform, Vector3 eulerAngles, float duration);
Tween TweenLocalRotate(Transform& transform, Vector3 localEulerAngles, float duration);

// getter() -> Color, setter(Color); `target` owns the colour (the tween dies with it).
template <class Get, class Set>
Tween TweenColor(Get getter, Set setter, Color endValue, float duration, Object* target) {
  return Tweens::To(std::move(getter), std::move(setter), endValue, duration).SetTarget(target);
}

// Only the alpha moves; the other channels are read back at every step.
template <class Get, class Set>
Tween TweenAlpha(Get getter, Set setter, float endAlpha, float duration, Object* target) {
  return Tweens::Make(std::make_unique<detail::AlphaAccessor<Get, Set>>(std::move(getter), std::move(setter), endAlpha),
                      duration)
      .SetTarget(target);
}

}  // namespace engine
