/*
 * Computes Vector4 length, normalization and clamped interpolation, where w counts as a full
 * fourth component and is not divided out.
 */
#include "engine/math/vector4.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

}  // namespace engine
