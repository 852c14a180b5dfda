/*
 * Scalar helpers built on a few primitives: Repeat wraps a value, DeltaAngle turns that wrap into
 * a signed shortest arc, and the angle versions of lerp and move apply the arc with ordinary
 * arithmetic. SmoothDamp alone writes through an argument, so a caller keeps one velocity per
 * smoothed value.
 */
#include "engine/math/mathf.h"

namespace engine {

float Mathf::InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 to 10 with maxDelta 5, delta is 20 and the step gives 355.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float Mathf::Repeat(float t, float length) {
  // Rounding can land just outside the range, hence the clamp; a tiny negative t can still return
  // length itself.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.f - 2.f * t);
  return to * t + from * (1.f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Rational approximation of exp(-x); it stays within (0, 1] for x >= 0, so a large deltaTime
  // damps instead of amplifying.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = goal + (change + temp) * decay;
  // Never overshoot the real target.
  if ((target - current > 0.f) == (output > target)) {
    output = target;
    velocity = 0.f;
  }
  return output;
}

float Mathf::Round(float f) {
  // Independent of the FPU rounding mode; f - floor(f) is exact in float.
  const float down = std::floor(f);
  const float fraction = f - down;
  if (fraction > 0.5f) return down + 1.f;
  if (fraction < 0.5f) return down;
  // Exact tie: 2.5 has down 2, which is even and stays; -2.5 has down -3, which is odd and becomes
  // -2.
  return std::fmod(down, 2.f) == 0.f ? down : down + 1.f;
}

int Mathf::NextPowerOfTwo(int v) {
  if (v <= 0) return 0;
  if (v > (1 << 30)) return 1 << 30;
  // Subtracting 1 keeps exact powers in place; the shifts then fill the bits below the highest
  // one: 5 becomes 4, then 7, then 8.
  unsigned u = static_cast<unsigned>(v) - 1u;
  u |= u >> 1;
  u |= u >> 2;
  u |= u >> 4;
  u |= u >> 8;
  u |= u >> 16;
  return static_cast<int>(u + 1u);
}

int Mathf::ClosestPowerOfTwo(int v) {
  const int next = NextPowerOfTwo(v);
  const int previous = next >> 1;
  // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8.
  return next - v <= v - previous ? next : previous;
}

}  // namespace engine
