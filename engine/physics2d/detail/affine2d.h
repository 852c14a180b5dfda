// Affine2D: the map p -> m0 * p.x + m1 * p.y + t that places a collider's local points in the
// frame of the body holding its fixtures. Values compare bit-exactly (NaN equals NaN), so the
// sync rebuilds only on real changes. Shown by collider2d_geometry_test.cpp.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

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
  static Affine2D Scaling(Vector3 s) { return {{s.x, 0}, {0, s.y}, {}}; }
  // Bit-exact Scaling(s) test, float by float (no temporary to compare against).
  bool IsScaling(Vector3 s) const {
    return Bits(m0.x) == Bits(s.x) && Bits(m1.y) == Bits(s.y) && Bits(m0.y) == 0 && Bits(m1.x) == 0 && Bits(t.x) == 0 &&
           Bits(t.y) == 0;
  }
  static std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
  bool IsFinite() const;
};

// Bit equality of plain float values: NaN equals the same NaN, 0 and -0 differ (a harmless
// extra rebuild).
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
bool SameBitsAll(std::span<const Vector2> a, std::span<const Vector2> b);
bool IsFinite(Vector2 v);
bool IsFinite(Vector3 v);
bool IsFinite(Quaternion q);

// World position, rotation and scale from one walk up the parents, as Transform computes them.
struct WorldPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
};
// Applies the parents of `t` to its local pose.
void ComposeParents(WorldPose& pose, const Transform& t);
inline WorldPose WorldPoseOf(const Transform& t) {
  WorldPose pose{t.localPosition(), t.localRotation(), t.localScale()};
  if (t.gameObject().parent()) ComposeParents(pose, t);
  return pose;
}

// Maps the local xy of `t` into the frame of `owner` (`t` itself or an ancestor), scaled by the
// owner's world scale: bodies carry position and angle, fixtures carry every scale.
Affine2D FrameInOwner(const Transform& t, const Transform& owner);

// Angle about z, in radians, of a world rotation (from its rotated x axis).
float PlanarAngle(Quaternion q);

}  // namespace engine::detail
