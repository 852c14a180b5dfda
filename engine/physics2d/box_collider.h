// BoxCollider: a 3D box of `size` around `center` in the object's local space, turned and
// scaled with the object. While live it is in the current physics world for Physics::Raycast;
// it takes no part in 2D simulation. Shown by physics3d_raycast_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/fwd.h"

namespace engine {

class BoxCollider final : public Behaviour {
 public:
  ~BoxCollider() override;

  Vector3 center;                 // local units
  Vector3 size = Vector3::one();  // local units, full extents
  bool isTrigger = false;         // still hit by rays

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DSystem;
  Physics2DSystem* system_ = nullptr;
};

}  // namespace engine
