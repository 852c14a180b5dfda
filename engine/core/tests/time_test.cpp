/*
 * Drives Time through a TestWorld and checks how one real frame length becomes the scaled,
 * unscaled, fixed and smoothed values. Most tests build a world, set the scale, step some frames
 * and read the static Time functions. FixedCounter looks from inside the fixed steps, where the
 * same functions read other values than in the frame around them.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Counts fixed steps and what Time reads inside them.
class FixedCounter : public Behaviour {
 public:
  int steps = 0;
  float lastDelta = 0;
  float lastTime = 0;

 protected:
  void FixedUpdate() override {
    ++steps;
    lastDelta = Time::deltaTime();
    lastTime = Time::time();
  }
};

TEST(Time, DeltaIsTheUnscaledDeltaCappedThenScaled) {
  struct Case {
    float unscaled, scale, delta;
  };
  // The cap comes before the scale: 1 s is cut to 1/3 s and then doubled to 2/3 s, which may
  // exceed the cap. Negative and NaN deltas count as 0.
  for (Case c : {Case{0.1f, 1, 0.1f}, Case{0.1f, 0.5f, 0.05f}, Case{1.f, 1, 1.f / 3.f}, Case{1.f, 2, 2.f / 3.f},
                 Case{0.1f, 0, 0}, Case{-1.f, 1, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 1, 0}}) {
    TestWorld world;
    Time::SetTimeScale(c.scale);
    world.Step(c.unscaled);
    EXPECT_FLOAT_EQ(Time::deltaTime(), c.delta) << c.unscaled << " at scale " << c.scale;
    EXPECT_FLOAT_EQ(Time::time(), c.delta);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), std::isnan(c.unscaled) || c.unscaled < 0 ? 0 : c.unscaled);
    EXPECT_EQ(Time::frameCount(), 1);
  }
}

TEST(Time, ClocksAccumulateScaledAndUnscaledTimeApart) {
  TestWorld world;
  // 0.25 s is under the cap, so the scaled clock gains 4 * 0.25 = 1 s here and 4 * 0.125 = 0.5 s
  // at half scale.
  world.StepFrames(4, 0.25f);
  Time::SetTimeScale(0.5f);
  world.StepFrames(4, 0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 1.5f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.f);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), world.clock().Now());
  EXPECT_EQ(Time::frameCount(), 8);
}

TEST(Time, TimeScaleRejectsNegativeAndNonFiniteValues) {
  TestWorld world;
  for (float bad : {-1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    Time::SetTimeScale(1);
    // The scale is 1 before each bad value, so reading 0 proves that the value stops time instead
    // of being ignored.
    Time::SetTimeScale(bad);
    EXPECT_EQ(Time::timeScale(), 0.f) << bad;
  }
  // Unlike the scale, a bad fixed delta is ignored and the default stays.
  Time::SetFixedDeltaTime(0);
  Time::SetFixedDeltaTime(-1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  Time::SetFixedDeltaTime(0.05f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
}

TEST(Time, FixedStepsCatchUpWithScaledTimeAndReadTheFixedClock) {
  struct Case {
    float delta, scale;
    int steps;  // after two frames
  };
  // Steps are the scaled total over 0.02 s: 2 * 0.05 gives 5. Two frames of 1 s are capped to 1/3
  // s each, and 0.667 / 0.02 gives 33 whole steps.
  for (Case c : {Case{0.05f, 1, 5}, Case{0.01f, 1, 1}, Case{0.05f, 0, 0}, Case{0.05f, 2, 10}, Case{1.f, 1, 33}}) {
    TestWorld world;
    auto* counter = world.CreateWith<FixedCounter>("Counter");
    world.Step(0);  // Start comes before the first fixed step of a behaviour
    Time::SetTimeScale(c.scale);
    world.StepFrames(2, c.delta);
    EXPECT_EQ(counter->steps, c.steps) << c.delta << " at scale " << c.scale;
    if (c.steps > 0) {
      EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
      EXPECT_FLOAT_EQ(counter->lastTime, 0.02f * static_cast<float>(c.steps));
      EXPECT_FLOAT_EQ(Time::fixedTime(), 0.02f * static_cast<float>(c.steps));
    }
    EXPECT_FLOAT_EQ(Time::deltaTime(), std::min(c.delta, 1.f / 3.f) * c.scale) << "restored after the steps";
  }
}

TEST(Time, SmoothDeltaFollowsTheDeltaGradually) {
  TestWorld world;
  world.Step(0.1f);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f) << "the first frame starts it";
  // One step moves a fifth of the way: 0.1 + (0.2 - 0.1) * 0.2 = 0.12.
  world.Step(0.2f);
  EXPECT_GT(Time::smoothDeltaTime(), 0.1f);
  EXPECT_LT(Time::smoothDeltaTime(), 0.2f);
  world.StepFrames(100, 0.2f);
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.2f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
