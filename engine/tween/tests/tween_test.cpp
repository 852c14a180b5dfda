/*
 * Steps single tweens through a test world and checks values, callback order and handle state.
 * Most tests animate a float of the fixture and use the journal filled by the watched callbacks to
 * see what ran, how often and in which order. They cover easing, delays, loops, pausing, killing,
 * targets, callbacks that make or kill tweens during a step, and the lifetime of the stored
 * accessors. The last two tests do without the fixture, as they need the world to end early or to
 * have no tween system.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exact in binary, so four steps make one second without rounding error.
constexpr float kStep = 0.25f;

class Tweening : public ::testing::Test {
 protected:
  // A one-second tween of `value` towards `end`.
  Tween Move(float& value, float end, float duration = 1) {
    // The reference has to stay valid while the tween lives; the fixture's floats and the locals
    // of a test both do.
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
  }
  // Counts each callback into `calls` as "<label>.<callback>".
  Tween Watched(Tween t, const std::string& label) {
    // OnUpdate is left out, since it would add an entry for each step and bury the order of the
    // others.
    return t.OnStart([this, label] { calls.push_back(label + ".start"); })
        .OnStepComplete([this, label] { calls.push_back(label + ".step"); })
        .OnComplete([this, label] { calls.push_back(label + ".complete"); })
        .OnKill([this, label] { calls.push_back(label + ".kill"); });
  }

  float a = 0, b = 0, c = 0;
  std::vector<std::string> calls;
  // Declared last, so it is destroyed before the floats and the journal that live tweens refer to.
  TestWorld world{{.install = InstallTweens}};
};

TEST_F(Tweening, EasesOutQuadFromTheStartValueAndCompletesOnceOnTheEndValue) {
  a = 2;
  Tween t = Watched(Move(a, 10), "t");
  EXPECT_TRUE(t.isPlaying());
  world.Step(kStep);
  // OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, so the value is 2 + 8 * 0.4375 = 5.5.
  EXPECT_FLOAT_EQ(a, 2 + 8 * 0.4375f);
  world.StepFrames(3, kStep);
  EXPECT_EQ(a, 10);
  EXPECT_FALSE(t.isActive());
  // Steps past the end, so a repeated completion or kill would show up in the journal.
  world.StepFrames(2, kStep);
  EXPECT_THAT(calls, ElementsAre("t.start", "t.step", "t.complete", "t.kill"));
}

TEST_F(Tweening, ZeroAndNearZeroDurationsLandOnTheEndAndCompleteOnce) {
  // All three are shorter than one step, so start, loop end, completion and kill fall into the
  // same step.
  for (float duration : {0.f, 1e-7f, 1e-3f}) {
    a = 0;
    calls.clear();
    Tween t = Watched(Move(a, 5, duration), "t");
    world.StepFrames(3, kStep);
    EXPECT_EQ(a, 5) << duration;
    EXPECT_FALSE(t.isActive()) << duration;
    EXPECT_THAT(calls, ElementsAre("t.start", "t.step", "t.complete", "t.kill")) << duration;
  }
  a = 0;
  // Both loops run in a single step, from 0 to 5 and back to 0.
  Move(a, 5, 0).SetLoops(2, LoopType::Yoyo);
  world.Step(kStep);
  EXPECT_EQ(a, 0) << "an instant yoyo of two loops comes back";
}

TEST_F(Tweening, KillLeavesTheValueAndCallsOnlyOnKill) {
  Tween t = Watched(Move(a, 10).SetEase(Ease::Linear), "t");
  world.StepFrames(2, kStep);
  // Half a second in, at 5. The journal then has no step or complete entry, as the first loop
  // never ended.
  t.Kill();
  world.StepFrames(4, kStep);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_FALSE(t.isActive());
  EXPECT_THAT(calls, ElementsAre("t.start", "t.kill"));
}

TEST_F(Tweening, KillWithCompleteJumpsToTheEndAndCompletesEvenDuringTheDelay) {
  Tween t = Watched(Move(a, 10).SetLoops(3, LoopType::Incremental), "t");
  world.Step(kStep);
  // The first loop is a quarter done. Each incremental loop adds 10, so the jump lands on 30, and
  // the three loop ends are still reported one by one.
  t.Kill(true);
  EXPECT_EQ(a, 30);
  EXPECT_THAT(calls, ElementsAre("t.start", "t.step", "t.step", "t.step", "t.complete", "t.kill"));
  calls.clear();
  b = 1;
  Tween delayed = Watched(Move(b, 4).SetDelay(10), "d");
  world.Step(kStep);
  // Nearly all of the ten-second delay is left; completing skips it but still reports the start
  // before the end.
  delayed.Complete();
  EXPECT_EQ(b, 4);
  EXPECT_THAT(calls, ElementsAre("d.start", "d.step", "d.complete", "d.kill"));
  delayed.Complete();
  EXPECT_EQ(calls.size(), 4u) << "a dead tween ignores calls";
}

TEST_F(Tweening, DiesSilentlyWithItsTarget) {
  GameObject* owner = world.CreateObject("Owner");
  Tween t = Watched(Move(a, 10), "t").SetTarget(owner);
  world.Step(kStep);
  Destroy(owner);
  world.Step(kStep);  // a deferred destroy happens at the end of the frame
  // Read after the step, because the tween may still move in the frame whose end destroys the
  // owner.
  const float before = a;
  calls.clear();
  // Long enough for the tween to have completed had it survived.
  world.StepFrames(6, kStep);
  EXPECT_EQ(a, before) << "the setter is not called again";
  EXPECT_FALSE(t.isActive());
  EXPECT_THAT(calls, IsEmpty()) << "no completion, no kill callback into a dead object";
}

TEST_F(Tweening, ScaledTweensFreezeAtTimeScaleZeroAndUnscaledOnesGoOn) {
  Move(a, 10).SetEase(Ease::Linear);
  Move(b, 10).SetEase(Ease::Linear).SetUpdate(true);
  world.Step(kStep);
  Time::SetTimeScale(0);
  // The unscaled tween has 0.75 s behind it after these steps, the scaled one still 0.25 s.
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(a, 2.5f);
  EXPECT_FLOAT_EQ(b, 7.5f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float end;
  float midLastLoop;  // a quarter into the last loop
};

class TweenLoops : public Tweening, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndWhereTheLoopTypeLeadsAndCompleteEachLoop) {
  const LoopCase& lc = GetParam();
  Tween t = Watched(Move(a, 10).SetEase(Ease::Linear).SetLoops(lc.loops, lc.type), "t");
  // Full loops take four steps each and one more enters the last loop: three loops give 4 * 2 + 1
  // = 9 steps, or 2.25 s.
  world.StepFrames(4 * (lc.loops - 1) + 1, kStep);
  EXPECT_FLOAT_EQ(a, lc.midLastLoop);
  world.StepFrames(3, kStep);
  EXPECT_FLOAT_EQ(a, lc.end);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.step"), lc.loops);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.complete"), 1);
}

// The last loop of YoyoTwo runs from 10 down to 0, so a quarter in gives 7.5; that of
// IncrementalThree runs from 20 to 30 and gives 22.5.
INSTANTIATE_TEST_SUITE_P(Table, TweenLoops,
                         ::testing::Values(LoopCase{"RestartTwo", LoopType::Restart, 2, 10, 2.5f},
                                           LoopCase{"YoyoTwo", LoopType::Yoyo, 2, 0, 7.5f},
                                           LoopCase{"YoyoThree", LoopType::Yoyo, 3, 10, 2.5f},
                                           LoopCase{"IncrementalThree", LoopType::Incremental, 3, 30, 22.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tweening, EndlessLoopsGoOnUntilCompletedAtTheEndOfTheCurrentLoop) {
  Tween t = Watched(Move(a, 10).SetEase(Ease::Linear).SetLoops(-1), "t");
  world.StepFrames(6, kStep);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_TRUE(t.isActive());
  // 1.5 s in all, of which 1 s is the finished first loop, leaves 0.5 s in the current one.
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
  // An endless tween has no last loop, so completing it ends the current one: the second step
  // entry comes from this call.
  t.Complete();
  EXPECT_EQ(a, 10);
  EXPECT_THAT(calls, ElementsAre("t.start", "t.step", "t.step", "t.complete", "t.kill"));
}

TEST_F(Tweening, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Tween t = Move(a, 10).SetEase(Ease::Linear).SetDelay(0.5f);
  world.Step(kStep);
  a = 6;  // changed by someone else during the delay
  world.Step(kStep);
  // The delay is just used up at 0.5 s, and no time of the tween itself has passed yet.
  EXPECT_EQ(a, 6);
  world.StepFrames(2, kStep);
  // Half way from 6, not from 0, to 10. The elapsed time below leaves out the delay.
  EXPECT_FLOAT_EQ(a, 8);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(Tweening, CallbacksMayStartAndKillTweensWhichTakeEffectFromTheNextStep) {
  // Declared ahead of the tweens so that the callback can capture it, and assigned after them:
  // tweens are stepped in the order they were made, so the kill comes before the victim's turn.
  Tween victim;
  Move(a, 10, 0.25f).SetEase(Ease::Linear).OnComplete([&] { Move(b, 10).SetEase(Ease::Linear); });
  Move(c, 10).OnUpdate([&] { victim.Kill(); });
  victim = Watched(Move(a, -10), "victim");
  world.Step(kStep);
  EXPECT_EQ(a, 10) << "the victim, killed before its turn, never moved";
  EXPECT_EQ(b, 0) << "a tween made during a step waits for the next one";
  // No start entry: a tween killed before its first turn reports its kill alone.
  EXPECT_THAT(calls, ElementsAre("victim.kill"));
  world.Step(kStep);
  EXPECT_FLOAT_EQ(b, 2.5f);
}

TEST_F(Tweening, PauseFreezesAndPlayResumes) {
  Tween t = Move(a, 10).SetEase(Ease::Linear);
  world.Step(kStep);
  t.Pause();
  EXPECT_TRUE(t.isActive());
  EXPECT_FALSE(t.isPlaying());
  world.StepFrames(3, kStep);
  EXPECT_FLOAT_EQ(a, 2.5f);
  t.Play();
  // Goes on from 2.5 to 5; the three paused steps are not made up for.
  world.Step(kStep);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(Tweening, KillByTargetAndKillAllCountWhatTheyEnd) {
  GameObject* left = world.CreateObject("Left");
  GameObject* right = world.CreateObject("Right");
  Tween l1 = Move(a, 10).SetTarget(left);
  Tween l2 = Move(b, 10).SetTarget(left);
  Tween r = Move(c, 10).SetTarget(right);
  world.Step(kStep);
  EXPECT_EQ(Tweens::Kill(left), 2);
  EXPECT_FALSE(l1.isActive());
  EXPECT_FALSE(l2.isActive());
  EXPECT_TRUE(r.isActive());
  // The two tweens on the left are gone already, so the count is one, and completing it takes its
  // value to the end.
  EXPECT_EQ(Tweens::KillAll(true), 1);
  EXPECT_EQ(c, 10);
}

TEST_F(Tweening, MovesIntsVectorsAndColours) {
  int score = 0;
  Vector2 point;
  Color colour = Color::black();
  Tweens::To([&] { return score; }, [&](int v) { score = v; }, 3, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return point; }, [&](Vector2 v) { point = v; }, Vector2{4, -8}, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return colour; }, [&](Color v) { colour = v; }, Color::white(), 1).SetEase(Ease::Linear);
  world.StepFrames(2, kStep);
  EXPECT_EQ(score, 2) << "1.5 rounds to even";
  EXPECT_EQ(point, (Vector2{2, -4}));
  EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(Tweening, EasesByACurve) {
  // The infinite tangent holds the curve at 0 until the key at 0.5, where it jumps to 1; hence 0
  // after the first step and the full value after the second.
  AnimationCurve steps({{0, 0, 0, Mathf::Infinity}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
  Move(a, 10).SetEase(steps);
  world.Step(kStep);
  EXPECT_EQ(a, 0);
  world.Step(kStep);
  EXPECT_EQ(a, 10);
}

TEST_F(Tweening, AThrowingSetterIsLoggedAndKillsOnlyThatTween) {
  // Made before the good tween, so the good one moving in the same step shows that the loop went
  // on after the exception.
  Tween bad = Tweens::To([] { return 0.f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.f, 1);
  Tween good = Move(a, 10);
  world.Step(kStep);
  EXPECT_THAT(world.log().Texts(LogType::Exception), ElementsAre("setter broke"));
  EXPECT_FALSE(bad.isActive());
  EXPECT_TRUE(good.isActive());
  EXPECT_GT(a, 0);
}

TEST_F(Tweening, AStaleHandleDoesNotReachTheTweenThatReusedItsRecord) {
  Tween old = Move(a, 10);
  old.Kill();
  // Gives the store a step to free the dead record, so that the next tween can take its place; the
  // old handle then differs by its generation.
  world.Step(kStep);
  Tween fresh = Move(b, 10);
  old.Kill();
  old.Pause();
  EXPECT_FALSE(old.isActive());
  EXPECT_TRUE(fresh.isPlaying());
}

TEST_F(Tweening, ASetterMakingManyTweensKeepsWritingItsOwnValue) {
  // Sized once and never grown, so the references the new tweens hold to its elements stay valid.
  std::vector<float> made(600, 0.f);
  bool spawned = false;
  Tweens::To([&] { return a; },
             [&](float v) {
               // The exchange returns the old flag, so the 600 tweens are made on the first call
               // alone.
               if (!std::exchange(spawned, true))
                 for (float& m : made) Move(m, 1);  // moves the records of every tween while this one runs
               a = v;
             },
             10.f, 1)
      .SetEase(Ease::Linear);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(a, 2.5f);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_GT(made.back(), 0);
}

TEST(TweenAccessors, GoWhenTheirTweenDiesAndWithTheSystem) {
  auto finished = std::make_shared<float>(0.f), endless = std::make_shared<float>(0.f);
  auto move = [](const std::shared_ptr<float>& value, float duration) {
    return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.f, duration);
  };
  {
    TestWorld world{{.install = InstallTweens}};
    move(finished, 0.25f);
    move(endless, 1).SetLoops(-1);
    // The local pointer plus one copy each in the getter and the setter; the helper takes its
    // argument by reference and adds none.
    EXPECT_EQ(finished.use_count(), 3);
    world.StepFrames(2, kStep);
    EXPECT_EQ(finished.use_count(), 1) << "its getter and setter went with the dead tween";
    EXPECT_EQ(endless.use_count(), 3);
  }
  // The endless tween never completes, so its accessors are released by the end of the world.
  EXPECT_EQ(endless.use_count(), 1);
}

TEST(TweensWithoutSystem, AssertAndGiveAnInertHandle) {
  TestWorld world;
  float value = 0;
  Tween t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 1).SetEase(Ease::Linear);
  // The handle is empty, so this adds no message: the two in the log come from To and KillAll.
  t.Kill(true);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(Tweens::KillAll(), 0);
  EXPECT_EQ(value, 0);
  EXPECT_THAT(world.log().Texts(LogType::Assert),
              ElementsAre(::testing::HasSubstr("Tweens: no tween system is installed (InstallTweens)"),
                          ::testing::HasSubstr("Tweens: no tween system is installed (InstallTweens)")));
}

}  // namespace
}  // namespace engine::testing
