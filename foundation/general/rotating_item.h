// RotatingItem: turns its object about its local z axis at _speed degrees per second of game
// time, from the Euler angles it had at creation. Shown by tests/tween_components_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace Quor_common::General::Extentions::Tween {

class RotatingItem : public engine::Behaviour {
 public:
  float _speed = 5.f;  // degrees per second of scaled time

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> _transform;
  engine::Vector3 _angle;  // local Euler angles, degrees
};

}  // namespace Quor_common::General::Extentions::Tween
