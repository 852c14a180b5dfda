/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a local position, and
 * carries moves made on the transform itself back into the anchored position. SyncSelf reconciles
 * the two sides, using the values stored at the last sync to tell which one changed. Parents are
 * synced before children, because a child's reference point needs the parent's rect. The
 * single-field setters sync, write the field and sync again.
 */
#include "engine/ui/rect_transform.h"

#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"

namespace engine {

namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

int Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }

RectTransform* ParentRectTransform(const Transform& t) { return AsRectTransform(t.parent()); }

}  // namespace

Rect RectTransform::parentRect() const {
  const RectTransform* parent = ParentRectTransform(*this);
  return parent ? parent->rect() : Rect::zero();
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Rect RectTransform::RectIn(Rect parent) const {
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 400 -
  // 20 = 380. Under a zero parent rect the size delta alone is the size.
  const Vector2 size = Vector2::Scale(anchorMax - anchorMin, parent.size()) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(Rect parent) const {
  // The reference point lies between the anchors at the pivot's fraction, so stretched anchors
  // still give a single point to measure from.
  const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
  return parent.min() + Vector2::Scale(parent.size(), anchor);
}

// When both the transform and the field changed since the last sync, the field wins. The first
// sync has nothing to compare with, so the fields win there too. The local z is kept throughout.
void RectTransform::SyncSelf(Rect parent) {
  const Vector3 local = localPosition();
  const Vector2 reference = AnchorReference(parent);
  // A move of the transform itself (not of the field) carries the anchored position along.
  if (synced_ && !Same({local.x, local.y}, lastLocal_) && Same(anchoredPosition, lastAnchored_))
    anchoredPosition = Vector2{local.x, local.y} - reference;
  const Vector2 target = reference + anchoredPosition;
  if (!Same(target, {local.x, local.y})) SetLocalPosition({target.x, target.y, local.z});
  lastLocal_ = target;
  lastAnchored_ = anchoredPosition;
  synced_ = true;
}

// Each rect is computed once and handed down: a rect depends on its own fields and the
// parent's rect, never on positions, so syncing does not change it.
Rect RectTransform::SyncChain() {
  RectTransform* parent = ParentRectTransform(*this);
  // The recursion ends at the first parent that is not a RectTransform, which counts as a zero
  // rect.
  const Rect outer = parent ? parent->SyncChain() : Rect::zero();
  SyncSelf(outer);
  return RectIn(outer);
}

void RectTransform::SyncPosition() { SyncChain(); }

void RectTransform::ForceUpdateRectTransforms() { SyncChildren(SyncChain()); }

void RectTransform::SyncChildren(Rect own) {
  for (GameObject* child : gameObject().children())
    if (RectTransform* rt = AsRectTransform(&child->transform())) {
      rt->SyncSelf(own);
      rt->SyncChildren(rt->RectIn(own));
    }
}

void RectTransform::SetOffsetMin(Vector2 value) {
  // Moves the lower-left corner and leaves the upper-right in place. With size 100, pivot 0.5 and
  // position 0, raising the offset from -50 to -30 gives size 80 and position 10, so the upper
  // offset stays 50.
  const Vector2 offset = value - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += Vector2::Scale(offset, Vector2::one() - pivot);
  SyncPosition();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - offsetMax();
  sizeDelta += offset;
  anchoredPosition += Vector2::Scale(offset, pivot);
  SyncPosition();
}

void RectTransform::SetAnchorMin(Vector2 value) {
  // A pending move of the transform must be folded in against the old anchors; after the write the
  // reference point differs and the move would be converted wrongly.
  SyncPosition();
  anchorMin = value;
  SyncPosition();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  SyncPosition();
  anchorMax = value;
  SyncPosition();
}

void RectTransform::SetPivot(Vector2 value) {
  SyncPosition();
  pivot = value;
  SyncPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  SyncPosition();
  anchoredPosition = value;
  SyncPosition();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  SyncPosition();
  sizeDelta = value;
  SyncPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  SyncPosition();
  const int i = Index(axis);
  // Solves the size formula of RectIn for the size delta: a wanted 300 in a parent 800 wide with
  // an anchor span of 0.5 gives 300 - 400 = -100.
  sizeDelta[i] = size - parentRect().size()[i] * (anchorMax[i] - anchorMin[i]);
  SyncPosition();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  SyncPosition();
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  anchorMin[i] = anchorMax[i] = fromEnd ? 1.f : 0.f;
  sizeDelta[i] = size;
  // The position is measured to the pivot. For the right edge with inset 10, size 100 and pivot
  // 0.5 it is -10 - 50 = -60, so the rect ends 10 units inside the edge.
  anchoredPosition[i] = fromEnd ? -inset - size * (1 - pivot[i]) : inset + size * pivot[i];
  SyncPosition();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  // TransformPoint works from local positions, so pending field writes here and in the ancestors
  // have to be applied first.
  SyncPosition();
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

// RectTransform is final, so comparing the dynamic type suffices.
RectTransform* AsRectTransform(Transform* transform) {
  // The null test comes first because typeid on a dereferenced null pointer throws.
  return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

const RectTransform* AsRectTransform(const Transform* transform) {
  return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<const RectTransform*>(transform)
                                                                  : nullptr;
}

RectTransform& GetOrAddRectTransform(GameObject& object) {
  if (RectTransform* rt = AsRectTransform(&object.transform())) return *rt;
  return static_cast<RectTransform&>(*object.ReplaceTransform(std::make_unique<RectTransform>()));
}

}  // namespace engine
