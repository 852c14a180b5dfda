// PulsingItem: while enabled, pulses its object's local scale from _startScale to _targetScale
// and back, forever, with sine in-out easing, in game or real time. Each enable restarts from
// _startScale; disabling stops the pulse where it is. Shown by tests/tween_components_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace Quor_common::General::Extentions::Tween {

class PulsingItem : public engine::Behaviour {
 public:
  engine::Vector3 _startScale = engine::Vector3::one();
  engine::Vector3 _targetScale{1.2f, 1.2f, 1.2f};
  float _time = 0.75f;            // seconds per half pulse
  bool _useUnscaledTime = false;  // true: real time, going on at time scale 0

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _pulsingTween;
};

}  // namespace Quor_common::General::Extentions::Tween
