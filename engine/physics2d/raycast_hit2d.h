// RaycastHit2D and QueryFilter2D: what a 2D ray or line cast reports, and the layer and depth
// filter every 2D query takes. A hit tests true when it found a collider. Shown by raycast2d_test.cpp.
#pragma once

#include "engine/core/fwd.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/fwd.h"

namespace engine {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;                     // world point; the origin for a collider the ray starts in
  Vector2 normal;                    // surface normal; minus the direction when the ray starts inside
  float distance = 0;                // world units from the origin
  float fraction = 0;                // distance / cast distance; 0 for an unbounded ray
  Transform* transform = nullptr;    // the collider's transform
  Rigidbody2D* rigidbody = nullptr;  // the collider's attached body, or none

  explicit operator bool() const { return collider != nullptr; }
};

struct QueryFilter2D {
  int layerMask = -1;                        // bit per object layer; -1: every layer
  float minDepth = Mathf::NegativeInfinity;  // world z range of the collider's object, inclusive
  float maxDepth = Mathf::Infinity;
};

}  // namespace engine
