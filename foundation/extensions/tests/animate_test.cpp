/*
 * Runs Animate routines on a host component and steps the world by 0.25 s, a value that floats
 * hold exactly, so elapsed times can be compared without a tolerance. Record collects each call as
 * an (elapsed, progress) pair, and the tests mostly compare the whole sequence. A routine first
 * calls back in the step after it is started.
 */
#include "foundation/extensions/animate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::pair<float, float>>;

class Host : public engine::Behaviour {};

class AnimateTest : public ::testing::Test {
 protected:
  // Declared before world and so destroyed after it, which keeps the vector alive for as long as a
  // routine in the world can call Record's callback.
  Calls calls;
  engine::testing::TestWorld world;
  Host* host = world.CreateWith<Host>("Host");
  Animate::Func Record() {
    return [this](float elapsed, float progress) { calls.emplace_back(elapsed, progress); };
  }
};

TEST_F(AnimateTest, CallsEveryFrameFromTheNextOneUntilProgressOne) {
  engine::Coroutine run = host->StartCoroutine(Animate::DoScaledTime(0.6f, Record()));
  EXPECT_TRUE(calls.empty());
  // Calls come at 0.25, 0.5 and 0.75 s; the third passes 0.6 and ends the run, so the fourth step
  // must add nothing.
  world.StepFrames(4, 0.25f);
  EXPECT_THAT(calls, ElementsAre(std::pair(0.25f, 0.25f / 0.6f), std::pair(0.5f, 0.5f / 0.6f), std::pair(0.75f, 1.f)))
      << "elapsed is not clamped";
  EXPECT_FALSE(run.isRunning());
}

TEST_F(AnimateTest, TimeScaleZeroFreezesTheScaledFormButNotTheRealOne) {
  engine::Time::SetTimeScale(0);
  Calls real;
  engine::Coroutine scaled = host->StartCoroutine(Animate::DoScaledTime(0.5f, Record()));
  engine::Coroutine unscaled = host->StartCoroutine(
      Animate::DoRealTime(0.5f, [&](float elapsed, float progress) { real.emplace_back(elapsed, progress); }));
  world.StepFrames(3, 0.25f);
  EXPECT_THAT(real, ElementsAre(std::pair(0.25f, 0.5f), std::pair(0.5f, 1.f)));
  EXPECT_FALSE(unscaled.isRunning());
  // Each step adds 0, so elapsed never reaches 0.5 and the run goes on.
  EXPECT_THAT(calls, ElementsAre(std::pair(0.f, 0.f), std::pair(0.f, 0.f), std::pair(0.f, 0.f)));
  EXPECT_TRUE(scaled.isRunning());
}

TEST_F(AnimateTest, ZeroOrNegativeTimeGivesOneCallWithProgressZero) {
  host->StartCoroutine(Animate::DoRealTime(0, Record()));
  host->StartCoroutine(Animate::DoScaledTime(-1, Record()));
  world.StepFrames(3, 0.25f);
  // One call from each routine: 0.25 / -1 is clamped to 0, and a time of zero skips the division.
  EXPECT_THAT(calls, ElementsAre(std::pair(0.25f, 0.f), std::pair(0.25f, 0.f)));
}

TEST_F(AnimateTest, RunsNestedAndEndsWithItsHost) {
  struct Nesting : engine::Behaviour {
    bool after = false;
    engine::Routine Outer(Animate::Func func) {
      co_await Animate::DoScaledTime(0.25f, std::move(func));
      after = true;
    }
  };
  auto* nesting = world.CreateWith<Nesting>("Nesting");
  nesting->StartCoroutine(nesting->Outer(Record()));
  world.Step(0.25f);
  EXPECT_TRUE(nesting->after) << "the waiter resumes in the step the inner routine ends";
  host->StartCoroutine(Animate::DoRealTime(10, Record()));
  host->gameObject().SetActive(false);
  world.StepFrames(2, 0.25f);
  // The one call is from nesting; the host went inactive before its own routine's first call.
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
