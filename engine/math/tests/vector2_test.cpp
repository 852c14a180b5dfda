/*
 * Checks the 2D float vector: tolerant equality, normalisation, angles, stepping, interpolation,
 * damping and conversion to and from Vector3. Most expectations use the vector's own approximate
 * equality, so the first test sets out how much difference that hides. Tables cover angles and
 * stepping; the damping test runs a simulation whose velocity persists between calls.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/tests/print.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

// A difference of 5e-6 is hidden and one of 2e-5 is seen, so == is unsuitable for telling very
// small vectors apart.
TEST(Vector2, EqualityToleratesDifferencesBelow1e5) {
  EXPECT_EQ((Vector2{1, 2}), (Vector2{1 + 5e-6f, 2}));
  EXPECT_NE((Vector2{1, 2}), (Vector2{1 + 2e-5f, 2}));
  EXPECT_NE((Vector2{1, 2}), (Vector2{1, -2}));
}

TEST(Vector2, NormalizedKeepsTinyAndZeroVectorsZero) {
  EXPECT_EQ((Vector2{3, 4}).normalized(), (Vector2{0.6f, 0.8f}));
  EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
  const Vector2 tiny{1e-6f, 0};
  // Compares x directly because vector equality would also accept the unchanged 1e-6 as zero.
  EXPECT_EQ(tiny.normalized().x, 0);
  Vector2 v{0, -5};
  v.Normalize();
  EXPECT_EQ(v, Vector2::down());
}

// Counterclockwise is positive. Exactly opposite vectors have no turning side and give +180, and a
// zero vector gives 0 instead of dividing by its length.
TEST(Vector2, AnglesInDegrees) {
  struct Case {
    Vector2 from, to;
    float angle, signedAngle;
  };
  const std::vector<Case> cases = {
      {Vector2::right(), Vector2::up(), 90, 90},  {Vector2::up(), Vector2::right(), 90, -90},
      {Vector2::right(), Vector2::left(), 180, 180}, {Vector2::right(), {2, 0}, 0, 0},
      {Vector2::zero(), Vector2::up(), 0, 0},     {{1, 1}, {-1, 1}, 90, 90},
      {{1, 0}, {1, -1}, 45, -45},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f);
  }
}

// From the origin to (3, 4) the distance is 5, so a step of 2.5 gives (0.6, 0.8) * 2.5 = (1.5, 2).
// A negative step moves away, and a step equal to the distance lands on the target.
TEST(Vector2, MoveTowardsNeverPassesTarget) {
  struct Case {
    Vector2 current, target;
    float maxDelta;
    Vector2 expected;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {10, 0}, 3, {3, 0}},   {{0, 0}, {0, 2}, 3, {0, 2}}, {{1, 1}, {1, 1}, 1, {1, 1}},
      {{0, 0}, {3, 4}, 5, {3, 4}},    {{0, 0}, {3, 4}, 2.5f, {1.5f, 2}},
      {{0, 0}, {10, 0}, -1, {-1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vector2::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.maxDelta;
  }
}

TEST(Vector2, LerpClampsAndLerpUnclampedExtrapolates) {
  const Vector2 a{0, 0}, b{2, 4};
  EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), (Vector2{1, 2}));
  EXPECT_EQ(Vector2::Lerp(a, b, 2), b);
  EXPECT_EQ(Vector2::Lerp(a, b, -1), a);
  EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2), (Vector2{4, 8}));
}

// Clamping (6, 8), of length 10, to 5 halves it and keeps its direction; shorter vectors come back
// unchanged. Perpendicular turns counterclockwise.
TEST(Vector2, ShapeHelpers) {
  EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), (Vector2{3, 4}));
  EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 5), (Vector2{0.3f, 0.4f}));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), (Vector2{1, 1}));
  EXPECT_EQ(Vector2::Min({1, 5}, {3, 2}), (Vector2{1, 2}));
  EXPECT_EQ(Vector2::Max({1, 5}, {3, 2}), (Vector2{3, 5}));
  EXPECT_EQ((Vector2{1, 2}) * (Vector2{3, 4}), Vector2::Scale({1, 2}, {3, 4}));
  EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
}

TEST(Vector2, SmoothDampLimitsSpeedAndDoesNotOvershoot) {
  Vector2 position, velocity;
  const Vector2 target{30, 40};
  for (int i = 0; i < 50; ++i) {
    position = Vector2::SmoothDamp(position, target, velocity, 0.1f, 10, 0.02f);
  }
  EXPECT_LE(position.magnitude(), 10.f + 1e-3f);  // one second at 10 units per second
  // The path must stay straight: limiting the speed on each axis separately would bend it away
  // from the target's direction.
  EXPECT_NEAR(Vector2::Angle(position, target), 0, 1e-2f);
  // About 40 units remain, at least 4 seconds at the speed limit; 500 steps give 10 seconds,
  // enough to settle.
  for (int i = 0; i < 500; ++i) {
    position = Vector2::SmoothDamp(position, target, velocity, 0.1f, 10, 0.02f);
    ASSERT_LE(position.magnitude(), target.magnitude() + 1e-3f);
  }
  EXPECT_EQ(position, target);
}

// Both conversions are implicit: widening sets z to 0 and narrowing drops z silently.
TEST(Vector2, ConvertsToAndFromVector3) {
  const Vector3 widened = Vector2{1, 2};
  EXPECT_EQ(widened.z, 0);
  const Vector2 narrowed = Vector3{1, 2, 3};
  EXPECT_EQ(narrowed, (Vector2{1, 2}));
}

}  // namespace
}  // namespace engine
