#include "engine/physics2d/detail/affine2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine::detail {

float Affine2D::MaxScale() const {
  return std::sqrt(std::fmax(m0.sqrMagnitude(), m1.sqrMagnitude()));
}

bool Affine2D::IsFinite() const { return detail::IsFinite(m0) && detail::IsFinite(m1) && detail::IsFinite(t); }

bool SameBits(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(Quaternion a, Quaternion b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}
bool SameBits(const Affine2D& a, const Affine2D& b) {
  return SameBits(a.m0, b.m0) && SameBits(a.m1, b.m1) && SameBits(a.t, b.t);
}

bool SameBits(std::span<const Vector2> a, std::span<const Vector2> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBits(a[i], b[i])) return false;
  return true;
}

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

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
  return {Vector2::Scale(scale, Vector2(ex - o)), Vector2::Scale(scale, Vector2(ey - o)), Vector2::Scale(scale, Vector2(o))};
}

float PlanarAngle(Quaternion q) {
  const Vector3 r = q * Vector3::right();
  return std::atan2(r.y, r.x);
}

}  // namespace engine::detail
