// Contact callbacks. After each fixed step the world raises, on every live (active and enabled)
// behaviour of each collider's object that implements the interface: Enter on the first step two
// colliders touch, Stay on every later step while they touch, Exit on the step they part. Either
// collider being disabled, or its object deactivated or destroyed, raises Exit for its contacts at
// once. A pair touches only when one side has a Dynamic body. Calls stop for a pair as soon as
// either collider is gone; what a handler throws is logged and delivery goes on.
// Shown by contact2d_test.cpp.
#pragma once

#include <vector>

#include "engine/core/fwd.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/fwd.h"

namespace engine {

struct ContactPoint2D {
  Vector2 point;         // world position
  Vector2 normal;        // unit, from the other collider towards this one
  float separation = 0;  // negative while overlapping
};

// One side's view of a touching pair of non-trigger colliders.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* otherCollider = nullptr;   // this object's collider
  Rigidbody2D* rigidbody = nullptr;      // the other collider's body, or none
  GameObject* gameObject = nullptr;      // the other collider's object
  std::vector<ContactPoint2D> contacts;  // empty on Exit
  Vector2 relativeVelocity;              // this body's velocity minus the other's (at first touch for Enter)
};

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
