/*
 * Checks rotations built from Euler angles, axes and directions, along with interpolation,
 * inverses and conversion back to angles. One rotation has two quaternions and many Euler triples,
 * so two helpers compare by meaning: one measures the angle between rotations, the other compares
 * angles modulo 360. Tests where sign or component values matter use the quaternion's own equality
 * instead. The four interpolation functions share a table, so the rules they have in common are
 * checked by one loop.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/tests/print.h"

namespace engine {
namespace {

// Same rotation regardless of the quaternion's sign, measured in double precision (Angle itself
// reads anything under about 0.16 degrees as 0).
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b,
                                       double toleranceDegrees = 1e-3) {
  // Each product is widened to double before it is formed, so small differences are not lost to
  // float rounding.
  const auto dot = [](Quaternion p, Quaternion q) {
    return double{p.x} * q.x + double{p.y} * q.y + double{p.z} * q.z + double{p.w} * q.w;
  };
  // The absolute value treats q and -q as equal, and dividing by both lengths removes any drift
  // from unit length.
  const double cosine = std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
  // The dot product gives the cosine of half the angle, hence the factor 2: a 90 degree turn has
  // cosine 0.7071, whose arc cosine is 45. Rounding can push the cosine just above 1, where acos
  // returns NaN, so it is capped. Keep cosine as the first argument of min: a zero quaternion
  // makes it NaN, which then survives and fails the comparison below; swapped, it would become 1
  // and pass.
  const double degrees = 2 * std::acos(std::min(cosine, 1.0)) * 180 / 3.141592653589793;
  if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << degrees << " degrees";
}

::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected) {
  for (int i = 0; i < 3; ++i) {
    // DeltaAngle takes the short way round, so 359.999 matches 0.
    if (Mathf::Abs(Mathf::DeltaAngle(actual[i], expected[i])) > 0.01f) {
      return ::testing::AssertionFailure()
             << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// The rightmost factor acts first, so the product y * x * z turns about z, then x, then y.
TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Quaternion yxz =
      Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
  EXPECT_EQ(Quaternion::Euler(30, 40, 50), yxz);
  // x first turns up into forward, y then turns forward into right.
  EXPECT_EQ(Quaternion::Euler(90, 90, 0) * Vector3::up(), Vector3::right());
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  EXPECT_EQ(Quaternion::Euler(Vector3{0, 90, 0}), Quaternion::AngleAxis(90, Vector3::up()));
}

// Results are read back in [0, 360) with pitch folded to within 90 degrees of level, so 120 about
// x returns as the equivalent (60, 180, 180). Straight up or down, y and z turn about the same
// axis; z is reported as 0 and merged into y: 30 - 20 = 10 at pitch 90, 30 + 20 = 50 at pitch 270.
TEST(Quaternion, EulerAnglesReadBackNormalised) {
  struct Case {
    Vector3 in, out;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}},
      {{0, -90, 0}, {0, 270, 0}},       {{90, 0, 0}, {90, 0, 0}},
      {{270, 30, 0}, {270, 30, 0}},     {{-90, 0, 0}, {270, 0, 0}},
      {{90, 30, 20}, {90, 10, 0}},      {{270, 30, 20}, {270, 50, 0}},
      {{120, 0, 0}, {60, 180, 180}},    {{180, 0, 0}, {0, 180, 180}},
      {{45, 135, 225}, {45, 135, 225}}, {{0, 0, 359.5f}, {0, 0, 359.5f}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_TRUE(SameAngles(e, c.out)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
  }
}

// Angles may change on the way back, so the rebuilt rotation is compared instead. Rows such as
// 89.9997 and 90.0003 sit right beside the pole, where separating y from z loses precision.
TEST(Quaternion, EulerRoundTripKeepsRotation) {
  const std::vector<Vector3> cases = {
      {0, 0, 0},     {90, 0, 0},      {270, 0, 0},     {90, 45, 10},   {270, 45, 10},
      {-90, 200, 7}, {89.99f, 10, 20}, {90.01f, 10, 20}, {89.9f, 300, 5}, {30, 60, 90},
      {359, 1, 0.5f}, {-30, -60, -90}, {180, 0, 0},     {120, 200, 300}, {0, 180, 0},
      {180, 180, 180}, {1e-4f, 0, 0},  {-1e-4f, 0, 0},  {0, 0, -1e-4f},  {720, -360, 45},
      {89.9997f, 231, 33}, {90.0003f, 10, 20}, {269.9999f, 40, 5}, {270.3f, 162, 33},
  };
  for (const Vector3& in : cases) {
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0) << in.x << ", " << in.y << ", " << in.z;
      // The bound is strict: a negative angle smaller than about 1.5e-5 rounds to exactly 360 when
      // 360 is added in float, and must still be reported below it.
      EXPECT_LT(e[i], 360) << in.x << ", " << in.y << ", " << in.z;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << in.x << ", " << in.y << ", " << in.z;
  }
}

// A change of 0.01 degrees passes as equal and one of a degree does not. Equality rejects the
// negated quaternion though it is the same rotation, so use Angle when only the orientation
// matters.
TEST(Quaternion, EqualityIsApproximateAndSignSensitive) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
  EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
  EXPECT_NE(q, negated);
  EXPECT_FLOAT_EQ(Quaternion::Angle(q, negated), 0);
}

TEST(Quaternion, InverseUndoesRotation) {
  const Quaternion q = Quaternion::Euler(10, 70, -40);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
  const Vector3 p{1, 2, 3};
  // The parentheses make both quaternions act on the vector in turn; without them the two would be
  // multiplied together first.
  EXPECT_EQ(Quaternion::Inverse(q) * (q * p), p);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
}

using Interpolation = Quaternion (*)(Quaternion, Quaternion, float);

// The name is streamed on failure, since a function pointer would not tell which interpolation
// broke.
struct InterpolationCase {
  const char* name;
  Interpolation f;
};

const std::vector<InterpolationCase> kInterpolations = {
    {"Lerp", &Quaternion::Lerp},
    {"LerpUnclamped", &Quaternion::LerpUnclamped},
    {"Slerp", &Quaternion::Slerp},
    {"SlerpUnclamped", &Quaternion::SlerpUnclamped},
};

// Halfway is the one inner point where normalised linear and spherical interpolation agree, so all
// four can share the expected value (10 + 100) / 2 = 55. The negated end point must not send them
// the long way. For far, 280 is the same as -80, and the midpoint of 10 and -80 is -35.
TEST(Quaternion, InterpolationsHitEndPointsAndTakeTheShortWay) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 100, 0);
  const Quaternion bNegated{-b.x, -b.y, -b.z, -b.w};
  const Quaternion far = Quaternion::Euler(0, 280, 0);  // 90 degrees the other way round
  for (const InterpolationCase& c : kInterpolations) {
    EXPECT_TRUE(SameRotation(c.f(a, b, 0), a)) << c.name;
    EXPECT_TRUE(SameRotation(c.f(a, b, 1), b)) << c.name;
    EXPECT_TRUE(SameRotation(c.f(a, b, 0.5f), Quaternion::Euler(0, 55, 0))) << c.name;
    EXPECT_TRUE(SameRotation(c.f(a, bNegated, 0.5f), Quaternion::Euler(0, 55, 0))) << c.name;
    EXPECT_TRUE(SameRotation(c.f(a, far, 0.5f), Quaternion::Euler(0, -35, 0))) << c.name;
    // With identical ends the angle is 0, where the spherical formula would divide by a zero sine.
    EXPECT_TRUE(SameRotation(c.f(a, a, 0.3f), a)) << c.name;
  }
}

// A quarter of 120 degrees is exactly 30 only at constant angular speed, so that check uses Slerp.
// The unclamped form runs past both ends: 1.5 * 120 = 180 and -0.5 * 120 = -60.
TEST(Quaternion, SlerpHasConstantSpeedAndClampsUnlessUnclamped) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 120, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1), a));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -60, 0)));
}

// A target of 270 is reached through -90, so a step of 30 gives -30. Equal rotations, the last
// row, leave no angle to divide by and must return the target.
TEST(Quaternion, RotateTowardsStepsWithoutOvershoot) {
  struct Case {
    float toY, maxDegrees, expectedY;
  };
  const std::vector<Case> cases = {
      {90, 30, 30}, {90, 90, 90}, {90, 500, 90}, {-90, 30, -30}, {270, 30, -30}, {0, 10, 0},
  };
  for (const Case& c : cases) {
    const Quaternion r = Quaternion::RotateTowards(Quaternion::identity(),
                                                   Quaternion::Euler(0, c.toY, 0), c.maxDegrees);
    EXPECT_TRUE(SameRotation(r, Quaternion::Euler(0, c.expectedY, 0)))
        << c.toY << " by " << c.maxDegrees;
  }
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUp) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::up(), Vector3::up());
  const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
  // The second argument chooses the roll: local up turns towards it while forward stays on the
  // view direction.
  EXPECT_EQ(rolled * Vector3::up(), Vector3::right());
  const Vector3 diagonal = Vector3{1, 2, 3}.normalized();
  EXPECT_EQ(Quaternion::LookRotation(diagonal) * Vector3::forward(), diagonal);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::back()) * Vector3::forward(), Vector3::back());
  // With up parallel to the view direction their cross product is zero and the roll is undefined,
  // so only the aim is checked.
  const Quaternion upParallel = Quaternion::LookRotation(Vector3::up(), Vector3::up());
  EXPECT_EQ(upParallel * Vector3::forward(), Vector3::up());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

// Opposite directions have a zero cross product and need some other perpendicular axis. Inputs may
// have any non-zero length, so both sides are normalised before comparing.
TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
  const std::vector<std::pair<Vector3, Vector3>> cases = {
      {Vector3::right(), Vector3::up()},   {Vector3::up(), Vector3::down()},
      {Vector3::right(), Vector3::left()}, {{1, 2, 3}, {-3, 0.5f, 2}},
      {Vector3::forward(), Vector3::forward()},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
  }
}

TEST(Quaternion, AngleAxisRoundTrip) {
  float angle = 0;
  Vector3 axis;
  // The axis has length 2, so it must be normalised before use; it reads back as a unit vector. A
  // zero axis, below, gives the identity.
  Quaternion::AngleAxis(70, {0, 2, 0}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70, 1e-3f);
  EXPECT_EQ(axis, Vector3::up());
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
}

}  // namespace
}  // namespace engine
