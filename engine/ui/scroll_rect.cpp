/*
 * Moves a content rect behind a view in response to drags, the wheel and its own momentum.
 * UpdateBounds measures both in the view's local units, CalculateOffset tells how far a planned
 * move would have to be corrected, and SetContentAnchoredPosition applies the result on the axes
 * that may scroll. The drag handlers place the content directly. Advance springs it back or lets
 * it coast, measures the speed during a drag, and ends by reporting changes. Bounds go stale with
 * every move, so they are measured again before use.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The pull left when the content is dragged `overStretching` units past an edge of a view `viewSize` long.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The pull grows ever more slowly and stays below the view size: 100 units past the edge of a
  // view 100 long give (1 - 1 / 1.55) * 100, about 35.5.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

bool Dragging(const PointerEventData& e) { return e.button == InputButton::Left; }

}  // namespace

void ScrollRect::Awake() { GetOrAddRectTransform(gameObject()); }

void ScrollRect::OnEnable() {
  if (UiSystem* ui = UiSystem::current()) ui->AddScrollRect(*this);
  // The first report after enabling only records the state and raises no event.
  hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
  if (UiSystem* ui = UiSystem::current()) ui->RemoveScrollRect(*this);
  dragging_ = false;
  velocity_ = Vector2::zero();
}

RectTransform& ScrollRect::viewRect() {
  if (RectTransform* v = viewport.get()) return *v;
  return GetOrAddRectTransform(gameObject());
}

void ScrollRect::UpdateBounds() {
  RectTransform& view = viewRect();
  const Rect r = view.rect();
  viewBounds_ = {r.min(), r.max()};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  const auto corners = c->GetWorldCorners();
  // Going through world space into the view's units takes the content's rotation and scale into
  // account.
  Vector2 lo = view.InverseTransformPoint(corners[0]), hi = lo;
  for (const Vector3& w : corners) {
    const Vector2 p = view.InverseTransformPoint(w);
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
  const Vector2 excess = viewBounds_.size() - size;
  for (int axis = 0; axis < 2; ++axis)
    if (excess[axis] > 0) {
      // Take a view from -50 to 50 and content from -10 to 50 with pivot 1. The excess is 40, the
      // centre moves from 20 to 0 and the size becomes 100, so top-aligned content counts as in
      // place.
      center[axis] -= excess[axis] * (c->pivot[axis] - 0.5f);
      size[axis] = viewBounds_.size()[axis];
    }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const bool moves[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    const float lo = contentBounds_.min[axis] + delta[axis], hi = contentBounds_.max[axis] + delta[axis];
    // With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap at the low
    // edge and gives -20. Content is at least view-sized, so both edges cannot have a gap at once.
    // The small tolerance ignores rounding.
    const float minOffset = viewBounds_.min[axis] - lo, maxOffset = viewBounds_.max[axis] - hi;
    if (minOffset < -0.001f)
      offset[axis] = minOffset;
    else if (maxOffset > 0.001f)
      offset[axis] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  // A locked axis takes its current value, so callers may compute both axes freely.
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position.x != c->anchoredPosition.x || position.y != c->anchoredPosition.y) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Pressing stops content that is still coasting, even if no drag follows.
  if (Dragging(eventData)) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!Dragging(eventData) || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // From the press, so that the content stays under the finger across the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition, nullptr,
                                                                pointerStartLocal_))
    return;
  // Takes in any direct move of the transform before the start position is read.
  content->SyncPosition();
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !Dragging(eventData) || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr, local)) return;
  UpdateBounds();
  // Measured from the start of the drag and not from the last event, so corrections at an edge do
  // not add up.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds were measured at the current position, so the offset needs the move relative to
  // that.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  // The offset has already put the content at the edge; this lets it pass by the damped amount.
  // Dragged 100 too far in a view of 100, it shows about 35.5 beyond.
  if (movementType == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (Dragging(eventData)) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what is above
  // On a view that scrolls one way, the stronger wheel axis drives it: (3, 0) on a vertical view
  // scrolls by 3.
  if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
  Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
  // Elastic content may pass the edge here; Advance brings it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::Advance(float dt) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  c->SyncPosition();
  // A zero move tells how far the content is already out of place.
  const Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0 && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
    Vector2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = Mathf::SmoothDamp(c->anchoredPosition[axis], c->anchoredPosition[axis] + offset[axis], speed,
                                           elasticity, Mathf::Infinity, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // two steps of half a second each halve it.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      UpdateBounds();
      position += CalculateOffset(position - c->anchoredPosition);
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0 && hasPrevious_) {
    // ReportIfMoved stored the previous position at the end of the last Advance. The blend smooths
    // uneven pointer input: a dt of 0.02 moves the velocity a fifth of the way.
    const Vector2 measured = (c->anchoredPosition - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
  }
  ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  // A resized view or content also changes the normalized position, so bounds count as well as
  // movement.
  const bool moved = !hasPrevious_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
                     !(c->anchoredPosition == prevPosition_);
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  prevPosition_ = c->anchoredPosition;
  const bool first = !hasPrevious_;
  hasPrevious_ = true;
  if (moved && !first) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  if (hidden <= 0) return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.f : 0.f;
  // With a view from 0 to 100 and content from -200 to 100, 200 units are hidden and the result is
  // 1, the top end.
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
float ScrollRect::horizontalNormalizedPosition() { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPositionOnAxis(value.x, 0);
  SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  c->SyncPosition();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of NormalizedOnAxis: for 200 hidden units and a view starting at 0, a value of 0.5
  // puts the content's low edge at -100.
  const float wantedMin = viewBounds_.min[axis] - value * hidden;
  // Content moves in the view's units; its anchored position moves in its parent's.
  const float delta = wantedMin - contentBounds_.min[axis];
  if (std::abs(delta) <= 0.01f) return;
  Vector2 position = c->anchoredPosition;
  position[axis] += delta;
  c->SetAnchoredPosition(position);
  // Leftover speed would otherwise carry the content away from the position just set.
  velocity_[axis] = 0;
  UpdateBounds();
}

}  // namespace engine
