/*
 * Holds stateless helpers for ranges, angles in degrees, wrapping, interpolation, view cones and
 * mixer volume. The angle tests first bring their input into 0 to 360 through AnglePositive, and
 * the cone and bearing tests share one clamped arc cosine.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "foundation/utils/plon_utils.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Rounding can push the dot product of unit vectors just past 1, where acos gives not a number,
// hence the clamp.
float AcosDegrees(float cosine) { return std::acos(std::clamp(cosine, -1.f, 1.f)) * kDegreesPerRadian; }

}  // namespace

bool PlonUtils::IsValueInRange(float v, float min, float max) { return min <= v && v <= max; }

float PlonUtils::AnglePositive(float a) {
  // The strict comparison keeps 360 as 360, while 720 becomes 0.
  if (std::fabs(a) > 360.f) a = std::fmod(a, 360.f);
  if (a < 0.f) a += 360.f;
  return a;
}

bool PlonUtils::AngleInRage(float angle, float center, float range) {
  const float c = AnglePositive(center);
  const float half = range * 0.5f;
  const float low = c - half;
  const float high = c + half;
  const float a = AnglePositive(angle);
  // The arc does not cross zero here, so one plain interval is enough.
  if (half <= c && c <= 360.f - half) return low <= a && a <= high;
  const float h = AnglePositive(high);
  // The arc crosses zero and is tested in two parts. Centre 350 with range 40 accepts 0 to 10 here
  // and 330 to 360 below.
  if (a >= 0.f && a <= h) return true;
  const float l = AnglePositive(low);
  return l <= a && a <= 360.f;
}

// Rounding can land on max itself; an empty range (max == min) gives not a number.
float PlonUtils::RollValueF(float val, float min, float max) {
  const float p = max - min;
  const float d = val - min;
  // floor rounds down, so values below min wrap upwards: -10 in 0 to 360 gives -10 + 360 = 350.
  const float r = d - p * std::floor(d / p);
  return min + (r < 0.f ? 0.f : (r > p ? p : r));
}

int PlonUtils::RollValueI(int val, int min, int max) {
  if (!ENGINE_ASSERT(max >= min, "PlonUtils::RollValueI needs max >= min")) return min;
  // Both ends belong to the range, hence + 1; 64 bits keep the span of extreme ints from
  // overflowing.
  const std::int64_t p = std::int64_t{max} - min + 1;
  const std::int64_t d = std::int64_t{val} - min;
  // % keeps the sign of d, so p is added: -25 in 0 to 9 goes -5, then 5.
  const std::int64_t r = ((d % p) + p) % p;
  return static_cast<int>(min + r);
}

float PlonUtils::ValuePosition(float v, float a, float b) { return (v - a) / (b - a); }

engine::Vector3 PlonUtils::SmoothLerp(engine::Vector3 a, engine::Vector3 b, float t) {
  t = engine::Mathf::Clamp01(t);
  // Eases in and out with zero slope at both ends; t = 0.25 gives 0.15625.
  const float s = 3.f * t * t - 2.f * t * t * t;
  return a * (1.f - s) + b * s;
}

engine::Color PlonUtils::MoveTowards(engine::Color curr, engine::Color tar, engine::Vector3 limits) {
  auto step = [](float from, float to, float limit) {
    const float diff = to - from;
    if (std::fabs(diff) > limit) return from + (diff > 0 ? limit : -limit);
    return to;
  };
  // Channels move independently, and alpha is set to 1 whatever the inputs hold.
  return {step(curr.r, tar.r, limits.x), step(curr.g, tar.g, limits.y), step(curr.b, tar.b, limits.z), 1.f};
}

float PlonUtils::AzimuthOfPointByTarget(engine::Vector3 point, engine::Vector3 tar) {
  const engine::Vector3 d = engine::Vector3(point.x - tar.x, 0, point.z - tar.z).normalized();
  float angle = AcosDegrees(d.z);
  // acos cannot tell left from right, so the sign of x does: a point towards -x gives -90,
  // returned as 270.
  if (d.x < 0) angle = -angle;
  return AnglePositive(angle);
}

bool PlonUtils::PointInAngle(engine::Vector3 lookPos, engine::Vector3 lookDir, float angle, engine::Vector3 point) {
  const float d = engine::Vector3::Dot((point - lookPos).normalized(), lookDir.normalized());
  if (d >= 1.f) return true;
  // The angle is measured from the look direction to one side, so the full cone is twice as wide.
  return AcosDegrees(d) <= angle;
}

bool PlonUtils::PointInAngle_XZ(engine::Vector3 lookPos, engine::Vector3 lookDir, float angle,
                                engine::Vector3 point) {
  lookPos.y = 0;
  lookDir.y = 0;
  point.y = 0;
  return PointInAngle(lookPos, lookDir, angle, point);
}

void PlonUtils::SetPosByCustomPivot(engine::Transform& t, engine::Vector3 pos, engine::Vector3 customPivot) {
  t.SetPosition(t.position() + (pos - customPivot));
}

// The lower clamp keeps the logarithm finite: 0.0001 gives -80 dB and 1 gives 0 dB.
float PlonUtils::ConvertToMixerVolume(float v) { return 20.f * std::log10(std::clamp(v, 0.0001f, 1.f)); }
