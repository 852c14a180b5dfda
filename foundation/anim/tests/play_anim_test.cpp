/*
 * Checks PlayAnim in both time modes by stepping a world and reading three traces: the marks left
 * by clip events, the object's x position, which shows the clip time, and lastPlayedClip. The
 * frame length divides the clip lengths evenly, so the frame on which an event or the completion
 * falls can be stated exactly.
 */
#include "foundation/anim/play_anim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/anim/tests/anim_fixture.h"

namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 0.125f;  // exact in binary, so the running time hits event times

class PlayAnimTest : public ::testing::Test {
 protected:
  // Activation comes last, so the clips are in place when Awake records their order. Options that
  // matter at enable cannot be set through this helper.
  PlayAnim* Make(std::vector<std::shared_ptr<engine::AnimationClip>> clips) {
    object = anim_test::Animated(world, std::move(clips), marks);
    auto* play = object->AddComponent<PlayAnim>();
    object->SetActive(true);
    return play;
  }
  // The test clips move x linearly from 0 to 10, so x = 10 * time / length; in a 1 s clip 3.75
  // means 0.375 s.
  float X() const { return object->transform().localPosition().x; }

  // Outlives the world, whose Probe writes to it through a pointer.
  std::vector<std::string> marks;
  engine::testing::TestWorld world{anim_test::Options()};
  engine::GameObject* object = nullptr;
};

TEST_F(PlayAnimTest, UnscaledPlayRunsAtTimeScaleZeroFiringEachEventOnceAndCompletingOnce) {
  PlayAnim* play = Make({anim_test::Clip("open", 1.f, {{0.f, "start"}, {0.375f, "mid"}, {0.375f, "mid"}, {1.f, "end"}})});
  engine::Time::SetTimeScale(0.f);
  int completed = 0;
  play->Play("open", true, [&completed] { ++completed; });
  EXPECT_EQ(play->lastPlayedClip, "open");
  world.Step(kFrame);  // the routine's first step was the start; this frame reaches 0.125
  EXPECT_THAT(marks, ElementsAre("start"));
  world.Step(kFrame);
  EXPECT_THAT(marks, ElementsAre("start")) << "0.25 is before the middle event";
  world.Step(kFrame);
  EXPECT_THAT(marks, ElementsAre("start", "mid")) << "a repeated event fires once per pass";
  EXPECT_NEAR(X(), 3.75f, 1e-3f);
  // The time goes from 0.375 to 0.875, still short of the end; the eighth frame reaches 1.0 and
  // completes.
  world.StepFrames(4, kFrame);
  EXPECT_EQ(completed, 0);
  world.Step(kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_THAT(marks, ElementsAre("start", "mid", "end"));
  EXPECT_FLOAT_EQ(X(), 10.f);
  EXPECT_FALSE(play->isHandDriven());
  world.StepFrames(10, kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(marks.size(), 3u) << "the engine's own pass plays no event of a hand-driven clip";
}

// Each pass takes four frames, 4 x 0.125 = 0.5, and the tick at 0.2 is reached on the second, at
// 0.25. Sixteen frames thus give four ticks.
TEST_F(PlayAnimTest, AHandDrivenLoopFiresItsEventsEveryPassAndNeverCompletes) {
  PlayAnim* play = Make({anim_test::Clip("spin", 0.5f, {{0.2f, "tick"}}, engine::WrapMode::Loop)});
  int completed = 0;
  play->PlayManual("spin", false, [&completed] { ++completed; });
  world.StepFrames(16, kFrame);
  EXPECT_EQ(marks.size(), 4u) << "one tick in each of four passes";
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(play->isHandDriven());
  object->GetComponent<PlayAnim>()->SetEnabled(false);
  EXPECT_FALSE(play->isHandDriven()) << "disabling ends the routine";
}

// The two calls differ in order: PlayManual checks for an active object before it records the
// name, Play after.
TEST_F(PlayAnimTest, OnAnInactiveObjectUnscaledPlayRecordsTheClipAndManualPlayRecordsNothing) {
  PlayAnim* play = Make({anim_test::Clip("a", 1.f), anim_test::Clip("b", 1.f)});
  object->SetActive(false);
  play->PlayManual("b", true, nullptr);
  EXPECT_FALSE(play->lastPlayedClip.has_value());
  play->Play("a", true, nullptr);
  EXPECT_EQ(play->lastPlayedClip, "a");
  EXPECT_FALSE(play->isHandDriven());
}

TEST_F(PlayAnimTest, PlayNextWalksTheInitialOrderAndStopsBeforeTheDefaultUnlessLooping) {
  PlayAnim* play = Make({anim_test::Clip("A", 1.f), anim_test::Clip("B", 1.f), anim_test::Clip("C", 1.f)});
  EXPECT_THAT(play->initialClipsOrder, ElementsAre("A", "B", "C"));
  EXPECT_EQ(play->ClipName(), "A");
  std::vector<std::string> played;
  // The first call has no last clip and plays the default, A; the fourth would wrap from C to A
  // and is refused, so C is read again.
  for (int i = 0; i < 4; ++i) {
    play->PlayNext(false);
    played.push_back(*play->lastPlayedClip);
  }
  EXPECT_THAT(played, ElementsAre("A", "B", "C", "C"));
  play->PlayNext(true);
  EXPECT_EQ(play->lastPlayedClip, "A");
  EXPECT_TRUE(play->Anim()->IsPlaying("A"));
}

// The first case is a different clip object with the name of the owned one, the second a name the
// component lacks. Each gets its own message.
TEST_F(PlayAnimTest, CheckClipNamesWhyAClipIsRefused) {
  auto own = anim_test::Clip("door", 1.f);
  PlayAnim* play = Make({own});
  struct Case {
    std::shared_ptr<engine::AnimationClip> clip;
    std::string error;
  } cases[] = {
      {anim_test::Clip("door", 1.f), "Animation clips contains clip with same name door"},
      {anim_test::Clip("lid", 1.f), "Animation clips don't contain clip lid ("},
  };
  EXPECT_TRUE(play->CheckClip(own, true));
  for (const Case& c : cases) {
    world.log().Clear();
    EXPECT_FALSE(play->CheckClip(c.clip, false));
    EXPECT_TRUE(world.log().Errors().empty());
    // PlayClip asks CheckClip to log, so one error appears here while the silent check above left
    // none.
    play->PlayClip(c.clip);
    ASSERT_EQ(world.log().Errors().size(), 1u);
    // Only the beginning is compared, because the second message goes on with an instance id.
    EXPECT_THAT(world.log().Errors().front(), ::testing::StartsWith(c.error));
  }
  EXPECT_FALSE(play->lastPlayedClip.has_value()) << "a refused clip is not played";
}

TEST_F(PlayAnimTest, ScaledPlayGoesThroughTheEngineAndStopsWithTheTimeScale) {
  PlayAnim* play = Make({anim_test::Clip("open", 1.f, {{1.f, "end"}})});
  play->Play(true);
  world.StepFrames(5, kFrame);
  EXPECT_GT(X(), 0.f);
  engine::Time::SetTimeScale(0.f);
  const float frozen = X();
  // 20 frames would be 2.5 s, enough to finish the 1 s clip if it ignored the time scale.
  world.StepFrames(20, kFrame);
  EXPECT_FLOAT_EQ(X(), frozen);
  engine::Time::SetTimeScale(1.f);
  world.StepFrames(10, kFrame);
  EXPECT_THAT(marks, ElementsAre("end"));
}

TEST_F(PlayAnimTest, PlayOnEnablePlaysTheDefaultClipInTheComponentsTimeMode) {
  // Built without Make, since playOnEnable has to be set before activation. OnEnable starts the
  // play within SetActive, so no frame is stepped before the checks.
  object = anim_test::Animated(world, {anim_test::Clip("idle", 1.f)}, marks);
  auto* play = object->AddComponent<PlayAnim>();
  play->playOnEnable = true;
  play->useUnscaledTime = true;
  object->SetActive(true);
  EXPECT_EQ(play->lastPlayedClip, "idle");
  EXPECT_TRUE(play->isHandDriven());
}

}  // namespace
