/*
 * Builds the matrices that carry points between world and screen, plus the rectangle arithmetic
 * between screen and viewport. Make derives both matrices from one scale, so each undoes the other
 * while the view has a size; viewBounds sends the viewport's corners back through them to the
 * world.
 */
#include "engine/render/camera_projection.h"

namespace engine {

CameraProjection CameraProjection::Make(Vector3 position, Quaternion rotation, float orthographicSize, Rect pixelRect) {
  CameraProjection p;
  p.pixelRect = pixelRect;
  const Vector3 centre{pixelRect.center().x, pixelRect.center().y, 0};
  rotation.Normalize();
  if (pixelRect.width <= 0 || pixelRect.height <= 0 || orthographicSize <= 0) {
    // Scaling x and y by zero drops every point onto the rect's centre, keeps z as the distance
    // along forward, and avoids dividing by a zero size.
    p.pixelsPerUnit = 0;
    p.worldToScreen = Matrix4x4::Translate(centre) * Matrix4x4::Scale({0, 0, 1}) *
                      Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * Matrix4x4::Translate(-position);
    p.screenToWorld = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale({0, 0, 1});
    return p;
  }
  // A rect 600 pixels high with orthographicSize 5 shows 10 units, so k is 60.
  const float k = pixelRect.height / (2.f * orthographicSize);
  p.pixelsPerUnit = k;
  p.worldToScreen = Matrix4x4::Translate(centre) * Matrix4x4::Scale({k, k, 1}) *
                    Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * Matrix4x4::Translate(-position);
  p.screenToWorld = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale({1 / k, 1 / k, 1}) *
                    Matrix4x4::Translate(-centre);
  return p;
}

Vector3 CameraProjection::ScreenToViewport(Vector3 s) const {
  if (pixelRect.width <= 0 || pixelRect.height <= 0) return {0.5f, 0.5f, s.z};
  return {(s.x - pixelRect.x) / pixelRect.width, (s.y - pixelRect.y) / pixelRect.height, s.z};
}

Vector3 CameraProjection::ViewportToScreen(Vector3 v) const {
  return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
}

Bounds CameraProjection::viewBounds() const {
  // Starting at a corner keeps the world origin out of the box.
  Bounds b{ViewportToWorld({0, 0, 0}), {}};
  b.Encapsulate(ViewportToWorld({1, 0, 0}));
  b.Encapsulate(ViewportToWorld({1, 1, 0}));
  b.Encapsulate(ViewportToWorld({0, 1, 0}));
  b.extents.z = 0;
  return b;
}

}  // namespace engine
