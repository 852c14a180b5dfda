/*
 * Checks the scalar maths helpers against fixed inputs and expected results, mostly through tables
 * that a loop feeds to the helper under test. The tests share no state, and a failing row streams
 * its inputs so it can be found. Wrapping and shortest-arc angles come first, then rounding,
 * integer overloads and interpolation. The two damping tests differ in that they step a
 * simulation, carrying position and velocity from call to call.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace engine {
namespace {

// One row for helpers of up to three arguments; two-argument helpers leave c at 0 and never read
// it.
struct Case3 {
  float a, b, c;
  float expected;
};

// The result stays in [0, length) even for negative input, unlike fmod, which keeps the sign: -725
// + 3 * 360 = 355. An exact multiple such as 6 with length 3 gives 0, not 3.
TEST(Mathf, RepeatWrapsNegativeAndEdgeInputs) {
  const std::vector<Case3> cases = {
      {3.5f, 3, 0, 0.5f}, {-0.5f, 3, 0, 2.5f}, {-3, 3, 0, 0},    {6, 3, 0, 0},
      {0, 3, 0, 0},       {370, 360, 0, 10},   {-10, 360, 0, 350}, {-725, 360, 0, 355},
  };
  for (const Case3& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " % " << c.b;
  }
}

// The wave has period 2 * length. With length 2, input 3 is one past the peak and comes back to 1,
// while -2.5 wraps to 1.5 on the rising side.
TEST(Mathf, PingPongIsTriangleWave) {
  const std::vector<Case3> cases = {
      {0, 2, 0, 0}, {1, 2, 0, 1}, {2, 2, 0, 2}, {3, 2, 0, 1},
      {4, 2, 0, 0}, {5, 2, 0, 1}, {-1, 2, 0, 1}, {-2.5f, 2, 0, 1.5f},
  };
  for (const Case3& c : cases) {
    EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a;
  }
}

// The range is (-180, 180], so a half turn comes out as +180 whichever way it is asked for: 0 to
// -180 and 0 to 540 both give 180.
TEST(Mathf, DeltaAngleIsShortestSignedInHalfOpenRange) {
  const std::vector<Case3> cases = {
      {0, 90, 0, 90},   {0, 270, 0, -90}, {10, -10, 0, -20}, {0, 180, 0, 180},
      {180, 0, 0, 180}, {0, -180, 0, 180}, {350, 10, 0, 20},  {10, 350, 0, -20},
      {0, 540, 0, 180}, {-720, 30, 0, 30}, {45, 45, 0, 0},
  };
  for (const Case3& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(Mathf, MoveTowardsStopsAtTargetAndMovesAwayWhenNegative) {
  const std::vector<Case3> cases = {
      {0, 10, 3, 3}, {10, 0, 3, 7}, {0, 2, 3, 2}, {0, -2, 3, -2}, {0, 10, -1, -1}, {5, 5, 1, 5},
  };
  for (const Case3& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b;
  }
}

// Only the difference is wrapped, not the result: 350 to 10 is +20, so halfway is 350 + 10 = 360
// rather than 0. From 0 to 190 the short way is -170, hence the step to -5.
TEST(Mathf, AngleHelpersGoTheShortWayRound) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(0, 10, 20), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(0, 190, 5), -5);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2), 90);
}

// Ties go to the even neighbour, so 2.5 gives 2 and 1.5 gives 2. The value 8388609 is 2^23 + 1,
// where floats have no fractions left; adding 0.5 and flooring would turn it into 8388610.
TEST(Mathf, RoundsHalfToEven) {
  const std::vector<std::pair<float, float>> cases = {
      {0.5f, 0},  {1.5f, 2},  {2.5f, 2},  {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
      {2.4f, 2},  {2.6f, 3},  {-2.6f, -3}, {7, 7},    {8388609, 8388609},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(Mathf::Round(in), out) << in;
    EXPECT_EQ(Mathf::RoundToInt(in), static_cast<int>(out)) << in;
  }
}

TEST(Mathf, FloorAndCeilToIntOnNegatives) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(-2), -2);
  EXPECT_EQ(Mathf::CeilToInt(2.01f), 3);
}

// The static_asserts fix the return type at compile time: one float argument must select the float
// overload, or 0.5f would be truncated to 0 before clamping.
TEST(Mathf, IntegerOverloadsOnlyForIntegerArguments) {
  static_assert(std::is_same_v<decltype(Mathf::Clamp(7, 0, 5)), int>);
  static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
  static_assert(std::is_same_v<decltype(Mathf::Max(2, 3.5f)), float>);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Min(2, 3.5f), 2.f);
}

TEST(Mathf, SignOfZeroIsOne) {
  EXPECT_EQ(Mathf::Sign(0), 1);
  // Negative zero compares equal to zero, so it counts as non-negative; reading the sign bit
  // instead would give -1.
  EXPECT_EQ(Mathf::Sign(-0.f), 1);
  EXPECT_EQ(Mathf::Sign(-3), -1);
}

TEST(Mathf, LerpFamilyClampsWhereDocumented) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 10), 1);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  // Equal end points would divide 0 by 0, so the expected result is a plain 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
  // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the span of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
}

// The tolerance grows with the operands, so 0.5 is negligible at 1e6 but 0.001 is not at 1. Near
// zero an absolute floor takes over, lying between 5e-38 and 1e-37.
TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  struct Case {
    float a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {1, 1 + 1e-7f, true}, {1, 1.001f, false}, {1e6f, 1e6f + 0.5f, true},
      {0, 0, true},         {0, 5e-38f, true},  {0, 1e-37f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " " << c.b;
  }
}

// ASSERT stops at the first step that moves backwards or passes 10. The 200 steps of 0.02 cover 4
// seconds, long against the 0.3 smoothing time, so the end must be close to the target.
TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
  float position = 0, velocity = 0, previous = 0;
  for (int i = 0; i < 200; ++i) {
    position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_GE(position, previous);
    ASSERT_LE(position, 10);
    previous = position;
  }
  EXPECT_NEAR(position, 10, 1e-3f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
  float position = 0, velocity = 0;
  for (int i = 0; i < 50; ++i) {
    position = Mathf::SmoothDamp(position, 100, velocity, 0.3f, 2, 0.02f);
  }
  EXPECT_LE(position, 2.f * 1.f + 1e-3f);  // one second at 2 units per second
  EXPECT_GT(position, 1.f);
}

// Zero and negatives are not powers and map to 0. A tie goes up: 6 lies 2 from both 4 and 8 and
// gives 8, while 5 is nearer to 4.
TEST(Mathf, PowersOfTwo) {
  struct Case {
    int v;
    bool isPower;
    int next, closest;
  };
  const std::vector<Case> cases = {
      {0, false, 0, 0}, {1, true, 1, 1},  {3, false, 4, 4},          {5, false, 8, 4},
      {6, false, 8, 8}, {7, false, 8, 8}, {1024, true, 1024, 1024}, {1025, false, 2048, 1024},
      {-4, false, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.v), c.isPower) << c.v;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.v), c.next) << c.v;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.v), c.closest) << c.v;
  }
}

}  // namespace
}  // namespace engine
