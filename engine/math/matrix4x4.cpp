/*
 * Builds, applies and takes apart 4x4 transforms stored column by column, so m[12] to m[14] hold
 * the translation and a step of 4 in m moves along a row. The factories fill the array directly,
 * while the products and the inverse go through (row, column) access. The determinant and the
 * inverse share one set of 2x2 minors, and rotation() hands two of the columns to
 * Quaternion::LookRotation.
 */
#include "engine/math/matrix4x4.h"

namespace engine {
namespace {

// 2x2 determinants of the top two rows (s) and the bottom two rows (c), for the cofactor
// expansion of the determinant and the inverse.
struct Minors {
  // Both arrays list the column pairs in the order 01, 02, 03, 12, 13, 23. Entry i of s therefore
  // pairs with entry 5 - i of c, which covers the two remaining columns; reordering either array
  // breaks Determinant and inverse().
  float s[6];
  float c[6];
  float Determinant() const {
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  }
};

Minors MinorsOf(const Matrix4x4& a) {
  return {{a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
           a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
           a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)},
          {a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
           a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
           a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)}};
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r = identity();
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // The values are written column by column, so each printed line is the image of one axis. For 90
  // degrees about z, z * z and w * z are both 0.5 and the first line becomes (0, 1, 0): x turns
  // into y.
  return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0,
           2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0,
           2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0,
           0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  r.m[15] = 1;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  // Multiplying by Scale(s) on the right only scales the columns of the rotation, so two full
  // matrix products are avoided. The translation goes in afterwards and is not scaled.
  Matrix4x4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.m[0 + row] *= s.x;
    r.m[4 + row] *= s.y;
    r.m[8 + row] *= s.z;
  }
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r = identity();
  // Each axis is scaled to a length of 2 and then shifted. With left 0 and right 800, m[0] is
  // 0.0025 and m[12] is -1, so x = 800 gives 2 - 1 = 1. The two bounds of each pair must differ,
  // since their difference is a divisor.
  r.m[0] = 2 / (right - left);
  r.m[5] = 2 / (top - bottom);
  r.m[10] = -2 / (zFar - zNear);
  r.m[12] = -(right + left) / (right - left);
  r.m[13] = -(top + bottom) / (top - bottom);
  r.m[14] = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Vector4 Matrix4x4::GetColumn(int column) const {
  // The assert vanishes when NDEBUG is defined, so the caller must keep the index within 0 to 3.
  assert(column >= 0 && column < 4);
  const float* c = m + column * 4;
  return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
  assert(column >= 0 && column < 4);
  float* c = m + column * 4;
  c[0] = v.x;
  c[1] = v.y;
  c[2] = v.z;
  c[3] = v.w;
}

Vector4 Matrix4x4::GetRow(int row) const {
  assert(row >= 0 && row < 4);
  return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetRow(int row, Vector4 v) {
  assert(row >= 0 && row < 4);
  m[row] = v.x;
  m[4 + row] = v.y;
  m[8 + row] = v.z;
  m[12 + row] = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  // For an affine matrix r.w is 1 and the result matches MultiplyPoint3x4. A projection must give
  // a nonzero w here.
  return Vector3{r.x, r.y, r.z} / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // Under non-uniform scale this does not keep a surface normal perpendicular to its surface;
  // normals need the inverse transpose.
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
          m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

float Matrix4x4::determinant() const { return MinorsOf(*this).Determinant(); }

Matrix4x4 Matrix4x4::inverse() const {
  const Matrix4x4& a = *this;
  const Minors n = MinorsOf(a);
  const float det = n.Determinant();
  // Only an exact zero counts as singular; a nearly singular matrix still gets an inverse, with
  // very large elements.
  if (det == 0.f) return zero();
  const float k = 1.f / det;
  const float s0 = n.s[0], s1 = n.s[1], s2 = n.s[2], s3 = n.s[3], s4 = n.s[4], s5 = n.s[5];
  const float c0 = n.c[0], c1 = n.c[1], c2 = n.c[2], c3 = n.c[3], c4 = n.c[4], c5 = n.c[5];

  Matrix4x4 r;
  // Each element is a signed cofactor of the transposed position, divided by the determinant.
  // Result columns 0 and 1 use the bottom-row minors c, columns 2 and 3 the top-row minors s. For
  // Scale(2, 4, 5), c5 is 5 and the determinant 40, so r(0, 0) is 4 * 5 / 40 = 0.5.
  r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;

  r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;

  r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;

  r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) r(column, row) = (*this)(row, column);
  }
  return r;
}

bool Matrix4x4::isIdentity() const {
  const Matrix4x4 i = identity();
  for (int k = 0; k < 16; ++k) {
    // Exact comparison, unlike the approximate operator==, so a product that is identity only up
    // to rounding gives false.
    if (m[k] != i.m[k]) return false;
  }
  return true;
}

Vector3 Matrix4x4::lossyScale() const {
  // Lengths carry no sign, so a negative scale reads back as positive.
  return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
          Vector3{m[8], m[9], m[10]}.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
  // The x column is not used: LookRotation rebuilds that axis from the other two and normalises,
  // which drops the scale. A zero z column gives identity.
  return Quaternion::LookRotation({m[8], m[9], m[10]}, {m[4], m[5], m[6]});
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
      r(row, column) = sum;
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int column = 0; column < 4; ++column) {
    if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
  }
  return true;
}

}  // namespace engine
