/*
 * Turns press and release positions into swipe events after direction and length tests. Both
 * release paths, fed positions and pointer events, end in the virtual Swipe, which returns early
 * on a refused gesture and otherwise hands the screen delta to Raise. SwipeArea stands apart from
 * that path and keeps its press point and pressed flag between its three handlers.
 */
#include "foundation/motion/swipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/transform.h"

void SwipeInput::OnPointerUp(engine::Vector2 position) {
  if (!pressPosition_) return;
  const engine::Vector2 start = *pressPosition_;
  // Cleared before Swipe runs, so a press fed by a listener during the event is kept for the next
  // release.
  pressPosition_.reset();
  Swipe(start, position);
}

engine::Vector2 SwipeInput::ReferenceDirection(const engine::GameObject& reference) const {
  const engine::Vector3 line = reference.transform().position() - transform().position();
  return engine::Vector2(line.x, line.y).normalized();
}

void OnSwipe::Swipe(engine::Vector2 start, engine::Vector2 end) {
  const engine::Vector2 delta = end - start;
  if (const engine::GameObject* reference = directionTransform.get()) {
    const float c = engine::Vector2::Dot(delta.normalized(), ReferenceDirection(*reference));
    if (!biDirectional && c < 0.f) return;
    // At the default threshold of 0.1, 20 degrees gives 0.94 + 0.1 and passes, while 30 degrees
    // gives 0.87 + 0.1 and is refused.
    if (std::fabs(c) + directionDotThreshold < 1.f) return;
  }
  Raise(delta);
}

void OnSwipeNew::Swipe(engine::Vector2 start, engine::Vector2 end) {
  const engine::Vector2 delta = end - start;
  if (const engine::GameObject* reference = directionTransform.get()) {
    const engine::Vector2 s = delta.normalized();
    const engine::Vector2 r = ReferenceDirection(*reference);
    if (!biDirectional && engine::Vector2::Dot(s, r) < 0.f) return;
    float angle = 0.f;
    // A tap or a zero reference line has no angle to measure, so it keeps 0 and passes.
    if (delta.magnitude() * r.magnitude() >= 1e-15f) {
      // Rounding can push the product of two unit vectors just past 1, where acos returns NaN.
      const float cosine = std::clamp(engine::Vector2::Dot(s, r), -1.f, 1.f);
      angle = std::acos(cosine) * 180.f / std::numbers::pi_v<float>;
    }
    if (angle * 0.5f > directionAngleRange) return;
  }
  if (minSwipeLength > 0.f) {
    if (!mainCamera_) mainCamera_ = engine::Camera::main();
    // Without a main camera the length can't be measured, and the swipe is raised whatever
    // minSwipeLength says.
    if (const engine::Camera* camera = mainCamera_.get()) {
      const engine::Vector3 a = camera->ScreenToWorldPoint({start.x, start.y, 0.f});
      const engine::Vector3 b = camera->ScreenToWorldPoint({end.x, end.y, 0.f});
      if (engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) < minSwipeLength) return;
    }
  }
  Raise(delta);
}

void OnSwipeNew::CallSwipedV2() {
  engine::Vector2 v = engine::Vector2::zero();
  if (const engine::GameObject* reference = directionTransform.get()) {
    const engine::Vector3 line = reference->transform().position() - transform().position();
    v = {line.x, line.y};
  }
  SwipedV2.Invoke(v);
}

void SwipeArea::OnPointerDown(engine::PointerEventData& eventData) {
  isPressed = true;
  pressPos = eventData.pointerCurrentRaycast.worldPosition;
  if (onSwipeBegin.GetPersistentEventCount() > 0) onSwipeBegin.Invoke({pressPos.x, pressPos.y});
}

void SwipeArea::OnDrag(engine::PointerEventData& eventData) {
  if (!isPressed) return;
  const engine::Vector3 now = eventData.pointerCurrentRaycast.worldPosition;
  if (onSwipeDrag.GetPersistentEventCount() > 0)
    onSwipeDrag.Invoke(engine::Vector2(pressPos.x - now.x, pressPos.y - now.y) * sens);
}

void SwipeArea::OnPointerUp(engine::PointerEventData& eventData) {
  isPressed = false;
  const engine::Vector3 now = eventData.pointerCurrentRaycast.worldPosition;
  if (onSwipeEnd.GetPersistentEventCount() > 0) onSwipeEnd.Invoke({now.x, now.y});
}
