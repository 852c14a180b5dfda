// Rigidbody: the 3D rigid-body settings of an object, kept as plain data for scene data and the
// code that reads them. There is no 3D dynamics: nothing moves the object, applies gravity or
// integrates the velocity. Shown by physics2d_module_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody final : public Component {
 public:
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1.f;  // mass units, > 0
  Vector3 velocity;  // world units per second
};

}  // namespace engine
