// SmoothDampVector: the critically damped spring shared by Vector2 and Vector3. The change per
// call is limited to maxSpeed * smoothTime and the result never passes the target.
// Shown by tests/vector2_test.cpp and tests/vector3_test.cpp.
#pragma once

#include "engine/math/mathf.h"

namespace engine::detail {

template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
  const V goal = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  V output = goal + (change + temp) * decay;
  if (V::Dot(target - current, output - target) > 0.f) {
    output = target;
    velocity = V::zero();
  }
  return output;
}

}  // namespace engine::detail
