/*
 * Gives a masked object the clip rect for its children: its own screen rect, cut by the outer clip
 * when there is one.
 */
#include "engine/ui/mask.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::detail {

namespace {

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // For disjoint rects x1 falls below x0 (or y1 below y0); raising it yields an empty rect, not a
  // negative size.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

Rect MaskClip(GameObject& object, const std::optional<Rect>& outer) {
  const Rect own = RectTransformUtility::ScreenRect(GetOrAddRectTransform(object));
  return outer ? Intersect(*outer, own) : own;
}

}  // namespace engine::detail
