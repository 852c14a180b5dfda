/*
 * Casts a ray against the registered 3D boxes by turning it into each box's axes and intersecting
 * three slabs. RaycastAll filters by layer, collects the hits and sorts them; Raycast takes the
 * first of that list, so it does the same work. The direction is normalized once up front, which
 * makes every slab parameter a world distance.
 */
#include "engine/physics2d/physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/detail/affine2d.h"
#include "engine/physics2d/physics2d_system.h"

namespace engine {

namespace {

// The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. A mask of -1 has all bits set and accepts layers 0 to 31.
bool OnLayer(const GameObject& o, int mask) {
  const int layer = o.layer();
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

// Slab test in the box's own axes; misses when the origin is inside or the box is flat.
std::optional<RaycastHit> CastBox(BoxCollider& box, Vector3 origin, Vector3 dir, float maxDistance) {
  const Transform& t = box.transform();
  // Scale goes into the box rather than the ray, so distances along the ray stay in world units;
  // fabs below lets mirrored boxes work.
  const Vector3 half = Vector3::Scale(box.size, t.lossyScale()) * 0.5f;
  const Vector3 extents{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  if (!detail::IsFinite(extents) || extents.x <= 0 || extents.y <= 0 || extents.z <= 0) return std::nullopt;
  const Quaternion toLocal = Quaternion::Inverse(t.rotation());
  const Vector3 o = toLocal * (origin - t.TransformPoint(box.center));
  const Vector3 d = toLocal * dir;
  float enter = -Mathf::Infinity, exit = Mathf::Infinity;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its faces: it misses if it starts outside them,
    // otherwise this axis sets no limit. It also avoids dividing by zero.
    if (d[i] == 0) {
      if (std::fabs(o[i]) > extents[i]) return std::nullopt;
      continue;
    }
    // From x = -5 heading along +x at a half extent of 1, t0 is 4 and t1 is 6; the swap keeps
    // entry first for negative directions.
    float t0 = (-extents[i] - o[i]) / d[i], t1 = (extents[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    // The latest entry over the axes is where the ray gets inside all slabs, and its axis gives
    // the face hit. On a tie at an edge the lower axis keeps it.
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    exit = std::min(exit, t1);
  }
  // A negative enter means the origin is inside the box or the box lies behind it.
  if (axis < 0 || enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
  Vector3 localNormal;
  localNormal[axis] = d[axis] > 0 ? -1.f : 1.f;
  return RaycastHit{&box, origin + dir * enter, (t.rotation() * localNormal).normalized(), enter};
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  Physics2DSystem* world = Physics2DSystem::current();
  if (!ENGINE_ASSERT(world, "Physics::RaycastAll: no physics world is installed")) return {};
  const Vector3 dir = ray.direction.normalized();
  if (!detail::IsFinite(ray.origin) || !detail::IsFinite(dir) || dir.sqrMagnitude() == 0 || std::isnan(maxDistance) ||
      maxDistance < 0)
    return {};
  std::vector<RaycastHit> hits;
  for (BoxCollider* box : world->boxColliders())
    if (OnLayer(box->gameObject(), layerMask))
      if (auto hit = CastBox(*box, ray.origin, dir, maxDistance)) hits.push_back(*hit);
  // Stable, so boxes at equal distance stay in registration order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

}  // namespace engine
