// Physics: 3D ray casts against the live BoxColliders of the current physics world, on each
// box's oriented, scaled world box. A ray that starts inside a box does not hit it; a zero or
// non-finite ray hits nothing; triggers are hit. Shown by physics3d_raycast_test.cpp.
#pragma once

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/fwd.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // any length but zero
  Vector3 GetPoint(float distance) const { return origin + direction.normalized() * distance; }
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  Vector3 normal;  // unit, facing the ray
  float distance = 0;
};

struct Physics {
  static constexpr int AllLayers = -1;
  // The nearest hit within maxDistance on the mask's layers; `hit` is left alone on a miss.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity, int layerMask = AllLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = AllLayers);
};

}  // namespace engine
