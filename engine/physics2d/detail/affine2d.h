// Affine2D: the map p -> m0 * p.x + m1 * p.y + t that places a collider's local points in the
// frame of the body holding its fixtures. Values compare bit-exactly (NaN equals NaN), so the
// sync rebuilds only on real changes. Shown by collider2d_geometry_test.cpp.
#pragma once

#include <span>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace engine::detail {

struct Affine2D {
  Vector2 m0{1, 0};
  Vector2 m1{0, 1};
  Vector2 t;

  Vector2 Apply(Vector2 p) const { return {m0.x * p.x + m1.x * p.y + t.x, m0.y * p.x + m1.y * p.y + t.y}; }
  // The same map after a shift of the local origin by `local`.
  Affine2D Shifted(Vector2 local) const { return {m0, m1, Apply(local)}; }
  // The longest image of a unit axis (scales circle radii).
  float MaxScale() const;
  bool IsFinite() const;
};

bool SameBits(float a, float b);
bool SameBits(Vector2 a, Vector2 b);
bool SameBits(Vector3 a, Vector3 b);
bool SameBits(Quaternion a, Quaternion b);
bool SameBits(const Affine2D& a, const Affine2D& b);
bool SameBits(std::span<const Vector2> a, std::span<const Vector2> b);
bool IsFinite(Vector2 v);
bool IsFinite(Vector3 v);
bool IsFinite(Quaternion q);

// Maps the local xy of `t` into the frame of `owner` (`t` itself or an ancestor), scaled by the
// owner's world scale: bodies carry position and angle, fixtures carry every scale.
Affine2D FrameInOwner(const Transform& t, const Transform& owner);

// Angle about z, in radians, of a world rotation (from its rotated x axis).
float PlanarAngle(Quaternion q);

}  // namespace engine::detail
