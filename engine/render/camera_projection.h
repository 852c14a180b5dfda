// CameraProjection: an orthographic camera's world <-> viewport <-> screen mapping, taken once
// per frame. Screen pixels start bottom-left; screen and viewport z are the distance along the
// camera's forward. A view without pixels or size maps everything to the viewport's centre.
// Shown by tests/camera_test.cpp.
#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/bounds.h"

namespace engine {

struct CameraProjection {
  Matrix4x4 worldToScreen = Matrix4x4::identity();
  Matrix4x4 screenToWorld = Matrix4x4::identity();
  Rect pixelRect;             // the viewport in screen pixels
  float pixelsPerUnit = 1.f;  // screen pixels per world unit

  static CameraProjection Make(Vector3 position, Quaternion rotation, float orthographicSize, Rect pixelRect);

  Vector3 WorldToScreen(Vector3 world) const { return worldToScreen.MultiplyPoint3x4(world); }
  Vector3 ScreenToWorld(Vector3 screen) const { return screenToWorld.MultiplyPoint3x4(screen); }
  Vector3 ScreenToViewport(Vector3 screen) const;
  Vector3 ViewportToScreen(Vector3 viewport) const;
  Vector3 WorldToViewport(Vector3 world) const { return ScreenToViewport(WorldToScreen(world)); }
  Vector3 ViewportToWorld(Vector3 viewport) const { return ScreenToWorld(ViewportToScreen(viewport)); }
  // The x-y extent of the view in the world (grown to an axis-aligned box when rotated).
  Bounds viewBounds() const;
};

}  // namespace engine
