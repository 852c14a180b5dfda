/*
 * Each shortcut binds a getter and a setter to one transform, passes them to Tweens with the end
 * value, and makes that transform the tween's target. Moves and scales use Tweens::To, rotations a
 * custom accessor. The lambdas hold a raw pointer, so the target is what ties the tween's life to
 * the transform.
 */
#include "engine/tween/tween_shortcuts.h"

namespace engine {

namespace {

// Goes through Make because To would always wrap the getter in a ValueAccessor. With the short way
// round, an axis going from 350 to 10 degrees turns 20 forward, not 340 back.
template <class Get, class Set>
Tween Rotation(Transform& transform, Get get, Set set, Vector3 euler, float duration) {
  return Tweens::Make(std::make_unique<detail::EulerAccessor<Get, Set>>(get, set, euler), duration).SetTarget(&transform);
}

}  // namespace

Tween TweenMove(Transform& transform, Vector3 position, float duration) {
  // The lambdas run on later steps, after this call has returned, so they copy a pointer to the
  // transform.
  Transform* t = &transform;
  return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, position, duration)
      .SetTarget(t);
}

Tween TweenLocalMove(Transform& transform, Vector3 localPosition, float duration) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, localPosition,
                    duration)
      .SetTarget(t);
}

Tween TweenScale(Transform& transform, Vector3 localScale, float duration) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, localScale, duration)
      .SetTarget(t);
}

// The factor is an absolute local scale: 2 ends at (2, 2, 2) whatever the start.
Tween TweenScale(Transform& transform, float uniformScale, float duration) {
  return TweenScale(transform, Vector3(uniformScale, uniformScale, uniformScale), duration);
}

Tween TweenRotate(Transform& transform, Vector3 eulerAngles, float duration) {
  Transform* t = &transform;
  return Rotation(transform, [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, eulerAngles,
                  duration);
}

Tween TweenLocalRotate(Transform& transform, Vector3 localEulerAngles, float duration) {
  Transform* t = &transform;
  return Rotation(transform, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                  localEulerAngles, duration);
}

}  // namespace engine
