/*
 * Maps screen points onto a rect's plane and rects back to screen boxes. The point queries build
 * on one another: a ray hit in world space, then its local point, then the containment test. Each
 * starts from a synced transform, so recent field writes count.
 */
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  rect.SyncPosition();
  Vector3 origin{screenPoint.x, screenPoint.y, 0};
  Vector3 direction = Vector3::forward();
  if (camera) {
    origin = camera->ScreenToWorldPoint(origin);
    direction = camera->transform().forward();
  }
  const Vector3 normal = rect.rotation() * Vector3::forward();
  const float facing = Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane would make the division blow up; worldPoint is left
  // untouched then.
  if (std::abs(facing) < 1e-6f) return false;
  // Solves for the ray length at which the offset from the rect's position has no part along the
  // normal. A negative t is accepted, so a plane behind the origin is hit too.
  const float t = Vector3::Dot(rect.position() - origin, normal) / facing;
  worldPoint = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect.InverseTransformPoint(world);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2{worldPoint.x, worldPoint.y};
}

Rect RectTransformUtility::ScreenRect(RectTransform& rect, const Camera* camera) {
  const auto corners = rect.GetWorldCorners();
  // Any corner can be the extreme one once the rect is rotated, so the box grows over all four,
  // starting from the first.
  Vector2 lo = WorldToScreenPoint(camera, corners[0]), hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 p = WorldToScreenPoint(camera, c);
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
