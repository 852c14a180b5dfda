// RectTransform: the transform of interface objects, a rect placed in its parent's rect by anchors,
// pivot, anchored position and size delta; children keep their anchored position when the parent
// rect changes. Field writes reach the local position on the next query (Set* at once); moving the
// transform itself moves the anchored position along. Shown by tests/rect_transform_test.cpp.
#pragma once

#include <array>

#include "engine/core/fwd.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform final : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin{0.5f, 0.5f};  // fractions of the parent rect, (0, 0) bottom-left
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};      // fraction of the own rect
  Vector2 anchoredPosition;       // units from the anchor reference point to the pivot
  Vector2 sizeDelta{100, 100};    // units added to the span of the anchors

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // The parent's rect; empty when the parent is not a RectTransform (or there is none).
  Rect parentRect() const;

  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);

  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetSizeDelta(Vector2 value);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge and places the rect `inset` units in from it with `size`.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners();

  // Brings the local position of this transform and of its RectTransform ancestors in line
  // with their fields.
  void SyncPosition();
  // Same for this transform and every RectTransform below it.
  void ForceUpdateRectTransforms();

 private:
  // The rect in local units given the parent's rect.
  Rect RectIn(Rect parent) const;
  // Syncs the RectTransform ancestors, then this one; returns its rect.
  Rect SyncChain();
  void SyncSelf(Rect parent);
  void SyncChildren(Rect own);
  Vector2 AnchorReference(Rect parent) const;

  bool synced_ = false;
  Vector2 lastLocal_;
  Vector2 lastAnchored_;
};

// The transform as a RectTransform, or nullptr (a cheap type test, for hot paths).
RectTransform* AsRectTransform(Transform* transform);
const RectTransform* AsRectTransform(const Transform* transform);

// The object's RectTransform, replacing a plain Transform (keeping its local values) if needed.
RectTransform& GetOrAddRectTransform(GameObject& object);

}  // namespace engine
