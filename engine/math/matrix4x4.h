// Matrix4x4: a column-major 4x4 float matrix (element (row, column) at m[column * 4 + row]),
// acting on column vectors: (A * B) applies B first. TRS builds translate * rotate * scale.
// Value type, any thread. Shown by tests/matrix4x4_test.cpp.
#pragma once

#include <cassert>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};  // column-major

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
  }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);  // q expected unit length
  static Matrix4x4 Scale(Vector3 s);
  // Translate(t) * Rotate(r) * Scale(s): scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // Orthographic projection: x in [left, right] and y in [bottom, top] to [-1, 1]; the view
  // looks down -z, so z = -zNear maps to -1 and z = -zFar to 1.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  constexpr float& operator()(int row, int column) {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4);
    return m[column * 4 + row];
  }
  constexpr float operator()(int row, int column) const {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4);
    return m[column * 4 + row];
  }

  Vector4 GetColumn(int column) const;
  void SetColumn(int column, Vector4 v);
  Vector4 GetRow(int row) const;
  void SetRow(int row, Vector4 v);

  // Full transform with the divide by w (projections).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: the bottom row is taken as (0, 0, 0, 1).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 v) const;

  float determinant() const;
  // General inverse; a singular matrix (determinant 0) gives zero().
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const;

  // Parts of a TRS matrix: translation, column lengths, and the rotation of the columns
  // (meaningful without shear and with positive scale).
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  Vector3 lossyScale() const;
  Quaternion rotation() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

// Approximate: every column equal as Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
