/*
 * Runs each small animation block in a test world of its own, stepped by frames of chosen length,
 * and checks what can be seen from outside: scale, raised events, log texts, Mark events and
 * created sound objects. Time scale 0 separates scaled from unscaled behaviour. The repeater tests
 * share a fixture, because there a clip event, the repeater and PlayAnim call each other in a
 * circle.
 */
#include "foundation/anim/anim_blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/anim/tests/anim_fixture.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/sound_output.h"

namespace {

using ::testing::ElementsAre;

// The scale follows the sine from start to target: sine 0 gives the middle, (1 + 3) / 2 = 2, and
// sine 1 gives the target, 3.
TEST(PulseBySin, StartsHalfwayAndComesBackEveryPeriod) {
  engine::testing::TestWorld world(anim_test::Options());
  auto* o = world.CreateObject("Heart");
  o->SetActive(false);
  auto* pulse = o->AddComponent<PulseBySin>();
  pulse->start = {1.f, 1.f, 1.f};
  pulse->target = {3.f, 3.f, 1.f};
  pulse->time = 1.f;
  pulse->useUnscaledTime = false;
  o->SetActive(true);
  // Time scale 0 makes the scaled delta 0, so a frame passes while the phase stays at 0.
  engine::Time::SetTimeScale(0.f);
  world.Step(0.25f);
  EXPECT_NEAR(o->transform().localScale().x, 2.f, 1e-5f) << "phase 0: halfway";
  engine::Time::SetTimeScale(1.f);
  // 0.25 s at one cycle per second is a quarter turn, where the sine is 1.
  world.Step(0.25f);
  EXPECT_NEAR(o->transform().localScale().x, 3.f, 1e-5f) << "a quarter period: the target";
  // Four frames of 0.25 s make one full cycle; the bounds below check that the phase was wrapped
  // and did not keep growing.
  world.StepFrames(4, 0.25f);
  EXPECT_NEAR(o->transform().localScale().x, 3.f, 1e-4f) << "one period later: the same";
  EXPECT_GE(pulse->a, 0.f);
  EXPECT_LT(pulse->a, 6.2832f);
}

TEST(AnimCallback, CallsTheEventOfTheKeyAndWarnsForAnUnknownOne) {
  engine::testing::TestWorld world(anim_test::Options());
  auto* callbacks = world.CreateWith<AnimCallback>("Door");
  std::vector<std::string> calls;
  // The list is filled before the first Call, because the dictionary is built then and keeps
  // pointers into it; growing the vector later could leave them dangling.
  for (const char* name : {"open", "close"}) {
    auto& pair = callbacks->callbackList.emplace_back();
    pair.name = name;
    pair.onCallbackCall.AddListener([&calls, name] { calls.push_back(name); });
  }
  callbacks->Call("close");
  callbacks->Call("knock");
  EXPECT_THAT(calls, ElementsAre("close"));
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("Can't find callback with key 'knock'"));
}

TEST(AnimCallback, ARepeatedNameIsLoggedOnceAndTheFirstOfItAndTheOthersStillAnswer) {
  engine::testing::TestWorld world(anim_test::Options());
  auto* callbacks = world.CreateWith<AnimCallback>("Door");
  std::vector<std::string> calls;
  for (const char* name : {"open", "open", "close"}) {
    auto& pair = callbacks->callbackList.emplace_back();
    pair.name = name;
    // n is the entry's position, counted from 1, so the calls show which of the two "open" entries
    // answered.
    pair.onCallbackCall.AddListener([&calls, n = callbacks->callbackList.size()] { calls.push_back(std::to_string(n)); });
  }
  EXPECT_NO_THROW(callbacks->Call("open"));
  callbacks->Call("close");
  callbacks->Call("open");
  EXPECT_THAT(calls, ElementsAre("1", "3", "1"));
  // Three calls but one error: the dictionary is built, and the repeated name reported, a single
  // time.
  EXPECT_THAT(world.log().Errors(), ElementsAre("An item with the same key has already been added. Key: open"));
}

// One object carries the Animation, PlayAnim and the repeater. It stays inactive after SetUp, so
// each test can set its options before activating it; the "start" mark at time 0 counts the plays.
class AnimationRepeaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = anim_test::Animated(
        world, {anim_test::Clip("blink", 0.5f, {{0.f, "start"}})}, marks);
    // The repeated clip calls OnAnimationEnd at its end, as scene data binds it.
    object->GetComponent<engine::Animation>()->clip->AddEvent({.time = 0.5f, .function = "OnAnimationEnd"});
    play = object->AddComponent<PlayAnim>();
    repeater = object->AddComponent<AnimationRepeater>();
    repeater->playAnimCmp = play;
  }

  // Declared before world so that it is destroyed after it: the Probe inside the world holds a
  // pointer to this vector.
  std::vector<std::string> marks;
  engine::testing::TestWorld world{anim_test::Options()};
  engine::GameObject* object = nullptr;
  PlayAnim* play = nullptr;
  AnimationRepeater* repeater = nullptr;
};

// The whole run takes 3.5 s, which is 28 frames of 0.125 s, so the 42 frames stepped by the first
// check of playCount leave room to spare. Had the request for 5 been taken, more than three marks
// would follow.
TEST_F(AnimationRepeaterTest, PlaysNTimesRepeatDelayApartAndIgnoresASecondRequest) {
  object->SetActive(true);
  repeater->PlayAnimation(3);
  repeater->PlayAnimation(5);
  world.StepFrames(2, 0.125f);
  EXPECT_EQ(marks.size(), 1u);
  world.StepFrames(40, 0.125f);  // 3 x 0.5 s of clip and 2 x 1 s between
  EXPECT_EQ(marks.size(), 3u);
  EXPECT_EQ(repeater->playCount, 0);
  world.StepFrames(40, 0.125f);
  EXPECT_EQ(marks.size(), 3u);
  repeater->PlayAnimation(1);
  world.StepFrames(8, 0.125f);
  EXPECT_EQ(marks.size(), 4u) << "idle again, it takes a new request";
}

TEST_F(AnimationRepeaterTest, AHandDrivenReplayStartedByItsOwnEndEventKeepsItsHandle) {
  play->useUnscaledTime = true;
  // The delay counts scaled time, so at time scale 0 a longer one would never run out.
  repeater->repeatDelay = 0.f;
  object->SetActive(true);
  engine::Time::SetTimeScale(0.f);
  repeater->PlayAnimation(3);
  // The first pass ends on the fourth frame, 4 x 0.125 = 0.5, and its end event asks for the next
  // play from inside the running routine. Two frames later the second play has made its mark.
  world.StepFrames(6, 0.125f);
  EXPECT_EQ(marks.size(), 2u);
  EXPECT_TRUE(play->isHandDriven()) << "the replay keeps its handle, so a new request can stop it";
  world.StepFrames(34, 0.125f);
  EXPECT_EQ(marks.size(), 3u);
  EXPECT_EQ(repeater->playCount, 0);
  EXPECT_FALSE(play->isHandDriven()) << "the last play completed and nothing runs on";
}

TEST_F(AnimationRepeaterTest, PlayOnEnableRepeatsUntilDisabled) {
  repeater->playOnEnable = true;
  repeater->repeatDelay = 0.f;
  object->SetActive(true);
  // 40 frames are 5 s, time for about ten plays of 0.5 s; five are asked for, to leave room for
  // frames spent between plays.
  world.StepFrames(40, 0.125f);
  EXPECT_GE(marks.size(), 5u);
  repeater->SetEnabled(false);
  // Checked without another step: disabling must clear the count and stop the clip at once.
  EXPECT_EQ(repeater->playCount, 0);
  EXPECT_FALSE(play->Anim()->isPlaying());
  const std::size_t seen = marks.size();
  world.StepFrames(40, 0.125f);
  EXPECT_EQ(marks.size(), seen);
}

TEST(ParticleCallbackOnEnd, RaisesItsEventWhenTheSystemStops) {
  engine::testing::TestWorld world(anim_test::Options());
  auto* o = world.CreateObject("Smoke");
  auto* particles = o->AddComponent<engine::ParticleSystem>();
  auto* callback = o->AddComponent<ParticleCallbackOnEnd>();
  int ended = 0;
  callback->EventOnCallback.AddListener([&ended] { ++ended; });
  particles->startLifetime = 0.2f;
  particles->Play();
  // Lets Start run, after which the stop action is expected to be Callback; the system is stopped
  // only then.
  world.Step();
  EXPECT_EQ(particles->stopAction, engine::ParticleSystemStopAction::Callback);
  particles->Stop();
  // Enough frames for particles still alive to run out their 0.2 s, since the system counts as
  // stopped only after that.
  world.StepFrames(30);
  EXPECT_EQ(ended, 1);
}

TEST(AfterAutoAnimationSoundPlay, PlaysItsSoundsThroughTheEffectsGroupOnceTheClipEnded) {
  engine::testing::TestWorld world(anim_test::Options());
  auto mixer = engine::AudioMixer::FromJson(R"({"groups": [{"name": "Master", "children": [{"name": "snd"}]}]})", "M");
  SoundOutput::SetEffectsGroupProvider([mixer] { return mixer->FindGroup("snd"); });
  std::vector<std::string> marks;
  auto* o = anim_test::Animated(world, {anim_test::Clip("intro", 1.f)}, marks, true);
  auto clip = anim_test::Tone(1.f);
  o->AddComponent<AfterAutoAnimationSoundPlay>()->sounds = {clip};
  o->SetActive(true);
  // Four frames of 0.25 s just cover the 1 s clip, so no sound may exist yet; two more frames must
  // bring it.
  world.StepFrames(4, 0.25f);
  EXPECT_EQ(engine::FindObjectOfType<SoundProcess>(), nullptr);
  world.StepFrames(2, 0.25f);
  auto* process = engine::FindObjectOfType<SoundProcess>();
  ASSERT_NE(process, nullptr);
  ASSERT_TRUE(process->source);
  EXPECT_EQ(process->source->outputAudioMixerGroup, mixer->FindGroup("snd")) << "muting applies to these sounds";
  // The provider is set on the class and not on the world, so it would otherwise carry over into
  // later tests.
  SoundOutput::SetEffectsGroupProvider(nullptr);
}

}  // namespace
