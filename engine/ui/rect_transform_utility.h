// RectTransformUtility: conversions between screen points and rect transforms. A null camera
// means screen-space overlay, where world x-y are screen pixels; with a camera the screen
// point's ray along the camera's forward meets the rect's plane. Shown by
// tests/rect_transform_test.cpp.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"

namespace engine {

struct RectTransformUtility {
  // The point of the rect's plane under the screen point; false when the plane is edge-on.
  static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The same point in the rect's local units (relative to its pivot).
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The screen-pixel box around the rect's world corners.
  static Rect ScreenRect(RectTransform& rect, const Camera* camera = nullptr);
};

}  // namespace engine
