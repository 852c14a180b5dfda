/*
 * Checks the 3D vector, concentrating on what two dimensions do not have: the cross product,
 * projection onto lines and planes, and angles signed about an axis. Handedness runs through these
 * tests, because the order of the cross product decides the sign of the angles.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/tests/print.h"

namespace engine {
namespace {

// Three values go in braces and two in parentheses, the latter leaving z at 0. The static_assert
// also proves that both forms work at compile time.
TEST(Vector3, ConstructsAsAggregateOrWithTwoComponents) {
  constexpr Vector3 braced{1, 2, 3};
  constexpr Vector3 flat(1, 2);
  static_assert(braced.z == 3 && flat.z == 0);
  EXPECT_EQ(Vector3(), Vector3::zero());
}

// Right cross up is forward, and swapping the operands reverses the result.
TEST(Vector3, CrossFollowsAxisOrder) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3, ProjectionsOnLineAndPlane) {
  const Vector3 v{3, 4, 5};
  // The line direction need not be unit length: 8 / 4 = 2, times (0, 2, 0), is (0, 4, 0).
  EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), (Vector3{0, 4, 0}));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), (Vector3{3, 0, 5}));
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), (Vector3{1, 1, 0}));
}

// The sign is that of the cross product along the axis: right cross forward points down, so about
// up the angle is -90. Reversing the axis flips it.
TEST(Vector3, SignedAngleTakesSignFromAxis) {
  struct Case {
    Vector3 from, to, axis;
    float expected;
  };
  const std::vector<Case> cases = {
      {Vector3::right(), Vector3::forward(), Vector3::up(), -90},
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
      {Vector3::right(), Vector3::up(), Vector3::forward(), 90},
      {Vector3::right(), Vector3::up(), Vector3::back(), -90},
      {Vector3::right(), {2, 0, 0}, Vector3::up(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
  }
}

// A step longer than the distance stops at the target, and (0, 3, 4), of length 5, is scaled by 1
// / 5.
TEST(Vector3, MoveTowardsAndClampMagnitude) {
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), (Vector3{0, 0, 4}));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 40), (Vector3{0, 0, 10}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 1), (Vector3{0, 0.6f, 0.8f}));
  EXPECT_EQ((Vector3{2, 0, 0}).normalized(), Vector3::right());
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
}

}  // namespace
}  // namespace engine
