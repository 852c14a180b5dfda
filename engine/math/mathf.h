// Mathf: single-precision scalar helpers with the engine's conventions (angles in degrees,
// Round half to even, Sign(0) == 1, clamped Lerp). Pure functions, no state, any thread.
// The maths library depends on nothing else in the engine. Shown by tests/mathf_test.cpp.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.f;
  static constexpr float Rad2Deg = 180.f / PI;
  static constexpr float Epsilon = 1.17549435e-38f;  // smallest normal float
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // The integer overloads take only matching integer arguments, so Clamp(f, 0, 1) with a
  // float f picks the float version as it would with implicit widening.
  static constexpr float Abs(float f) { return f < 0 ? -f : f; }
  template <std::signed_integral I>
  static constexpr I Abs(I v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  template <std::integral I>
  static constexpr I Min(I a, I b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  template <std::integral I>
  static constexpr I Max(I a, I b) { return a > b ? a : b; }
  static constexpr float Clamp(float v, float min, float max) {
    return v < min ? min : (v > max ? max : v);
  }
  template <std::integral I>
  static constexpr I Clamp(I v, I min, I max) { return v < min ? min : (v > max ? max : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
  static constexpr float Sign(float f) { return f >= 0 ? 1.f : -1.f; }

  // a + (b - a) * t with t clamped to [0, 1].
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // Steps current towards target by at most maxDelta (a negative maxDelta moves away).
  static float MoveTowards(float current, float target, float maxDelta);
  // Like MoveTowards, going the short way round in degrees.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Lerp over the shortest arc in degrees; t clamped.
  static float LerpAngle(float a, float b, float t);
  // Shortest signed difference target - current in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // t wrapped into [0, length]: t - floor(t / length) * length, clamped.
  static float Repeat(float t, float length);
  // Triangle wave rising from 0 to length and back, period 2 * length.
  static float PingPong(float t, float length);
  // |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
  static bool Approximately(float a, float b);
  // Hermite interpolation between from and to; t clamped.
  static float SmoothStep(float from, float to, float t);
  // Critically damped spring towards target; velocity is carried between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static float Round(float f);  // half to even
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
  static int RoundToInt(float f) { return static_cast<int>(Round(f)); }

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // Powers of two over non-negative ints; results saturate at 2^30, v <= 0 gives 0.
  static constexpr bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  static int NextPowerOfTwo(int v);
  static int ClosestPowerOfTwo(int v);
};

}  // namespace engine
