/*
 * Does the transform arithmetic for the physics sync: world poses, collider frames relative to a
 * body, and planar angles. Both walks up the parents apply scale, then rotation, then translation
 * at each level.
 */
#include "engine/physics2d/detail/affine2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::detail {

float Affine2D::MaxScale() const { return std::sqrt(std::fmax(m0.sqrMagnitude(), m1.sqrMagnitude())); }

bool Affine2D::IsFinite() const { return detail::IsFinite(m0) && detail::IsFinite(m1) && detail::IsFinite(t); }

// Empty spans may have null data, which memcmp must not receive.
bool SameBitsAll(std::span<const Vector2> a, std::span<const Vector2> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Goes from the nearest parent outwards. A local x of 1 under a parent at x 10 with scale 2 ends
// at 12.
void ComposeParents(WorldPose& pose, const Transform& t) {
  for (const GameObject* g = t.gameObject().parent(); g; g = g->parent()) {
    const Transform* p = &g->transform();
    pose.position = p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), pose.position);
    pose.rotation = p->localRotation() * pose.rotation;
    pose.scale = Vector3::Scale(p->localScale(), pose.scale);
  }
}

// Carries the origin and the tips of both unit axes up to the owner; tip minus origin then gives
// each column. The owner's position and rotation stay out because its body holds them. When t is
// the owner, only its scale remains.
Affine2D FrameInOwner(const Transform& t, const Transform& owner) {
  Vector3 o, ex = Vector3::right(), ey = Vector3::up();
  for (const Transform* x = &t; x && x != &owner; x = x->parent()) {
    const Vector3 p = x->localPosition(), s = x->localScale();
    const Quaternion q = x->localRotation();
    o = p + q * Vector3::Scale(s, o);
    ex = p + q * Vector3::Scale(s, ex);
    ey = p + q * Vector3::Scale(s, ey);
  }
  const Vector3 s = owner.lossyScale();
  const Vector2 scale{s.x, s.y};
  return {Vector2::Scale(scale, Vector2(ex - o)), Vector2::Scale(scale, Vector2(ey - o)),
          Vector2::Scale(scale, Vector2(o))};
}

float PlanarAngle(Quaternion q) {
  const Vector3 r = q * Vector3::right();
  return std::atan2(r.y, r.x);
}

}  // namespace engine::detail
