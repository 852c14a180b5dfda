/*
 * Converts rotations between quaternions, angles, axes and directions, and interpolates between
 * them. Constructors from directions work on normalised input and fall back to identity or another
 * axis where a cross product vanishes. Interpolation first picks the sign of b that gives the
 * shorter arc, then blends the components and normalises. RotateTowards combines Angle and
 * SlerpUnclamped to turn a limit in degrees into a blend fraction.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Below this |cos x| the y and z axes line up: x is read as 90 or 270 and all yaw goes to y.
constexpr double kGimbalCos = 1e-6;
constexpr double kHalfPi = 1.5707963267948966;

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Plain weighted sum, generally not of unit length; the callers normalise the result.
Quaternion Blend(Quaternion a, float wa, Quaternion b, float wb) {
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Rounded to float before wrapping, so that 359.9999999 cannot come out as 360.
float NormalizedDegrees(double radians) {
  // fmod keeps the sign of its input, so negatives are shifted up by 360. A tiny negative can
  // round to exactly 360 in that step, which the last line turns into 0.
  float degrees = std::fmod(static_cast<float>(radians * 57.29577951308232), 360.f);
  if (degrees < 0.f) degrees += 360.f;
  return degrees >= 360.f ? 0.f : degrees;
}

// Rotation whose columns are the unit axes right, up and forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // For a rotation the trace equals 4 * w * w - 1, so a positive trace means |w| > 0.5. Otherwise
  // the largest diagonal element marks the largest of x, y and z. In each branch s is four times
  // the chosen component and about 2 or more, which keeps the divisions accurate. A half turn
  // about y has trace -1 and takes the u.y branch with s = 4, giving y = 1.
  const float trace = r.x + u.y + f.z;
  if (trace > 0.f) {
    const float s = std::sqrt(trace + 1.f) * 2.f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.f + r.x - u.y - f.z) * 2.f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1.f + u.y - r.x - f.z) * 2.f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = std::sqrt(1.f + f.z - r.x - u.y) * 2.f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // A quaternion holds the sine and cosine of half the angle.
  const float hx = x * Mathf::Deg2Rad * 0.5f;
  const float hy = y * Mathf::Deg2Rad * 0.5f;
  const float hz = z * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.f) return identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0.f || t.sqrMagnitude() == 0.f) return identity();
  const float d = Vector3::Dot(f, t);
  // Within about 0.08 degrees of parallel or opposite, the cross product is too short to give a
  // reliable axis.
  if (d >= 1.f - 1e-6f) return identity();
  if (d <= -1.f + 1e-6f) {
    // For a half turn any axis perpendicular to f will do. Crossing with right fails when f itself
    // lies along x, so up takes over there.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    return AngleAxis(180.f, axis);
  }
  const Vector3 c = Vector3::Cross(f, t);
  // s is twice the cosine of half the angle, and c has the length of the sine of the full angle,
  // so c / s has the length of the half-angle sine. At 90 degrees s is 1.414 and both parts come
  // to 0.707.
  const float s = std::sqrt((1.f + d) * 2.f);
  return Quaternion{c.x / s, c.y / s, c.z / s, s * 0.5f}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // Reached when up is parallel to forward or zero. Since up is not normalised, a very short up
  // also lands here.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  return FromBasis(r, Vector3::Cross(f, r), f).normalized();
}

Vector3 Quaternion::eulerAngles() const {
  // Double precision keeps y and z exact enough right up to the gimbal threshold.
  const double dx = x, dy = y, dz = z, dw = w;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
  if (length == 0.0) return Vector3::zero();
  const double qx = dx / length, qy = dy / length, qz = dz / length, qw = dw / length;
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // These elements are cos x times the sine and cosine of z, so the root gives |cos x|. Pitch is
  // thus read within 90 degrees of level, and other inputs return as an equivalent triple:
  // Euler(100, 0, 0) reads back as (80, 180, 180).
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  if (cosX < kGimbalCos) {
    const double ex = m12 < 0.0 ? kHalfPi : -kHalfPi;
    return {NormalizedDegrees(ex), NormalizedDegrees(std::atan2(-m20, m00)), 0.f};
  }
  return {NormalizedDegrees(std::atan2(-m12, cosX)), NormalizedDegrees(std::atan2(m02, m22)),
          NormalizedDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < Mathf::Epsilon) return identity();
  return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = normalized();
  // The clamp keeps rounding from pushing acos out of its domain. A negative w gives an angle
  // above 180: w = -0.5 yields 240 degrees.
  angle = 2.f * std::acos(Mathf::Clamp(q.w, -1.f, 1.f)) * Mathf::Rad2Deg;
  const float s = std::sqrt(Mathf::Max(0.f, 1.f - q.w * q.w));
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.f);
  // acos is imprecise near 1, so differences below about 0.16 degrees count as exactly 0.
  // RotateTowards relies on that zero to finish on its target and to avoid dividing by it.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.f) b = Negated(b);
  return Blend(a, 1.f - t, b, t).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.f) {
    b = Negated(b);
    d = -d;
  }
  // Nearly equal rotations: the arc is a line to float precision.
  if (d > 0.9995f) return Blend(a, 1.f - t, b, t).normalized();
  // theta is half the rotation angle between a and b. For rotations 90 degrees apart it is 45
  // degrees, and t = 0.5 gives both weights 0.3827 / 0.7071 = 0.541.
  const float theta = std::acos(Mathf::Min(d, 1.f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Blend(a, wa, b, wb).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.f) return to;
  // With 90 degrees left and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
  return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegreesDelta / angle));
}

}  // namespace engine
