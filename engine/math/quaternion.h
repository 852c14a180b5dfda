// Quaternion: a rotation. Euler angles are degrees applied z, then x, then y
// (Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z)); eulerAngles() reads
// them back normalised to [0, 360). == is approximate and sign-sensitive (Dot > 1 - 1e-6);
// Angle ignores the sign. Value type, any thread. Shown by tests/quaternion_test.cpp.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // Rotation by x degrees about the x axis, y about y and z about z, applied z first.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Rotation of angle degrees about axis (normalised here; a zero axis gives identity).
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // The shortest rotation that turns direction from into direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose z axis points along forward and whose y axis lies in the plane of forward
  // and up. A zero forward gives identity; an up parallel to forward is ignored.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

  // Euler angles in degrees, each in [0, 360); at x = 90 or 270 all yaw goes to y.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  // Angle in degrees and unit axis of this rotation; angle in [0, 360).
  void ToAngleAxis(float& angle, Vector3& axis) const;

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Inverse of a unit quaternion (the conjugate).
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Degrees needed to turn a into b, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  // Normalised linear interpolation along the short way; t clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Constant-speed interpolation along the short way; t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta, never past to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

// a * b rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The point p rotated by q (q expected unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 p) {
  const Vector3 axis{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(axis, p) * 2.f;
  return p + t * q.w + Vector3::Cross(axis, t);
}

// Approximate and sign-sensitive: q and -q are the same rotation but compare unequal.
constexpr bool operator==(Quaternion a, Quaternion b) {
  return Quaternion::Dot(a, b) > 1.f - 1e-6f;
}

}  // namespace engine
