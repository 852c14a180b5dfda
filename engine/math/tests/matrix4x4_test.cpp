/*
 * Pins down the conventions of the 4x4 matrix: column-major storage, column vectors with the right
 * operand applied first, and the order scale, rotate, translate. Later tests build on these,
 * checking inverses by round trip, the divide by w, the orthographic mapping and the split of a
 * TRS matrix back into its parts. Each test builds its own matrices. Vectors and matrices are
 * compared with their own equality operators, scalars mostly with GoogleTest's float checks.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/tests/print.h"

namespace engine {
namespace {

// In the first row, forward scaled by 2 is (0, 0, 2), the 90 degree turn about y makes it (2, 0,
// 0), and the move gives (5, 2, 3).
TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  struct Case {
    Vector3 t;
    Quaternion r;
    Vector3 s;
    Vector3 point, expected;
  };
  const std::vector<Case> cases = {
      {{3, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2}, Vector3::forward(), {5, 2, 3}},
      {{0, 0, 0}, Quaternion::Euler(0, 0, 90), {1, 3, 1}, Vector3::up(), {-3, 0, 0}},
      {{1, 0, 0}, Quaternion::identity(), {-1, 1, 1}, {2, 5, 7}, {-1, 5, 7}},
      {{0, 0, -10}, Quaternion::Euler(90, 0, 0), {1, 1, 1}, Vector3::up(), {0, 0, -9}},
      {{1, 2, 3}, Quaternion::Euler(30, 40, 50), {1, 2, 3}, {0, 0, 0}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    const Matrix4x4 m = Matrix4x4::TRS(c.t, c.r, c.s);
    EXPECT_EQ(m.MultiplyPoint3x4(c.point), c.expected);
    EXPECT_EQ(m.MultiplyPoint(c.point), c.expected);
    EXPECT_EQ(m.MultiplyPoint3x4(c.point), c.r * Vector3::Scale(c.s, c.point) + c.t);
    // Directions take scale and rotation but no translation, which is why c.t is absent here.
    EXPECT_EQ(m.MultiplyVector(c.point), c.r * Vector3::Scale(c.s, c.point));
  }
}

// Element (row, column) sits at row + 4 * column, so the translation fills m[12] to m[14]; the
// call m(1, 3) reads index 13. Code that hands the raw array on depends on this layout.
TEST(Matrix4x4, StorageIsColumnMajor) {
  const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  EXPECT_EQ(m.m[12], 7);
  EXPECT_EQ(m.m[14], 9);
  EXPECT_EQ(m(1, 3), 8);
  EXPECT_EQ(m.GetColumn(3), (Vector4{7, 8, 9, 1}));
  EXPECT_EQ(m.GetRow(0), (Vector4{1, 0, 0, 7}));
  Matrix4x4 n = Matrix4x4::identity();
  n.SetColumn(3, {7, 8, 9, 1});
  EXPECT_EQ(n, m);
  n.SetRow(3, {0, 0, 1, 0});
  EXPECT_EQ(n(3, 2), 1);
  EXPECT_EQ(n.transpose().GetColumn(3), (Vector4{0, 0, 1, 0}));
}

TEST(Matrix4x4, ProductAppliesRightOperandFirst) {
  const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1});
  const Matrix4x4 b = Matrix4x4::TRS({0, 2, 0}, Quaternion::Euler(0, 0, 90), {2, 1, 1});
  const Vector3 p{1, 2, 3};
  EXPECT_EQ((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)));
  // The two transforms do not commute for this point, so swapped operands would show up here.
  EXPECT_NE((b * a).MultiplyPoint3x4(p), (a * b).MultiplyPoint3x4(p));
  EXPECT_EQ(Matrix4x4::identity() * a, a);
}

TEST(Matrix4x4, InverseUndoesGeneralMatrices) {
  Matrix4x4 projective = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 0.5f});
  // A last row other than (0, 0, 0, 1) rules out an inverse that handles affine matrices only.
  projective.SetRow(3, {0.1f, 0.2f, 0.3f, 1});
  const std::vector<Matrix4x4> cases = {
      Matrix4x4::identity(),
      Matrix4x4::TRS({5, -3, 2}, Quaternion::Euler(45, 10, 200), {2, 0.5f, 3}),
      Matrix4x4::Ortho(-4, 4, -3, 3, 0.3f, 100),
      projective,
  };
  for (const Matrix4x4& m : cases) {
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity());
    EXPECT_EQ(m.inverse() * m, Matrix4x4::identity());
    const Vector3 p{0.5f, -1, 2};
    // The round trip needs the divide by w in both directions, because the projective case gives
    // this point w = 0.05 - 0.2 + 0.6 + 1 = 1.45.
    EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
  }
}

// The determinant is 2 * 4 * 8 = 64, and the inverse translation is each offset negated and
// divided by its scale, such as -3 / 8 = -0.375. A singular matrix yields the zero matrix, which
// callers can test for.
TEST(Matrix4x4, InverseOfKnownAndSingularMatrices) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {2, 4, 8});
  EXPECT_FLOAT_EQ(m.determinant(), 64);
  EXPECT_EQ(m.inverse(), Matrix4x4::TRS({-0.5f, -0.5f, -0.375f}, Quaternion::identity(),
                                        {0.5f, 0.25f, 0.125f}));
  const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  EXPECT_EQ(flat.determinant(), 0);
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

// For (2, 4, 2) the new w is 2, so the full version halves the point; the 3x4 version ignores the
// last row.
TEST(Matrix4x4, MultiplyPointDividesByW) {
  Matrix4x4 m = Matrix4x4::identity();
  m.SetRow(3, {0, 0, 1, 0});  // w = z
  EXPECT_EQ(m.MultiplyPoint({2, 4, 2}), (Vector3{1, 2, 1}));
  EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 2}), (Vector3{2, 4, 2}));
}

// The camera looks down negative z, so near 0.3 is view z -0.3 and maps to -1, and far maps to +1.
// The depth midpoint is -(0.3 + 1000) / 2 = -500.15.
TEST(Matrix4x4, OrthoMapsViewVolumeToUnitCube) {
  const Matrix4x4 m = Matrix4x4::Ortho(-8, 8, -5, 5, 0.3f, 1000);
  const std::vector<std::pair<Vector3, Vector3>> cases = {
      {{-8, -5, -0.3f}, {-1, -1, -1}},
      {{8, 5, -1000}, {1, 1, 1}},
      {{0, 0, -500.15f}, {0, 0, 0}},
      {{4, -2.5f, -0.3f}, {0.5f, -0.5f, -1}},
  };
  for (const auto& [view, clip] : cases) EXPECT_EQ(m.MultiplyPoint(view), clip);
  const Matrix4x4 offset = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
  EXPECT_EQ(offset.MultiplyPoint({1920, 1080, 0}), (Vector3{1, 1, 0}));
  EXPECT_EQ(offset.MultiplyPoint({960, 0, 0}), (Vector3{0, -1, 0}));
}

// Rotation is compared by angle, as a quaternion and its negation mean the same turn.
TEST(Matrix4x4, DecomposesTrs) {
  const Quaternion r = Quaternion::Euler(20, 200, 75);
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, r, {2, 3, 4});
  EXPECT_EQ(m.GetPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(m.lossyScale(), (Vector3{2, 3, 4}));
  EXPECT_LT(Quaternion::Angle(m.rotation(), r), 0.05f);
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
  EXPECT_FALSE(m.isIdentity());
}

}  // namespace
}  // namespace engine
