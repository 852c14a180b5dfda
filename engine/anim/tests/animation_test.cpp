/*
 * Tests the Animation component by running it in a small test world and reading back positions,
 * event calls and log text. Slide builds a one-second clip whose x position is ten times its time,
 * so a position tells where playback stands. AddAnimation puts a clip on an object and activates
 * it, world.Step or StepFrames runs the passes, and X reads the pose. A newly started clip spends
 * its first pass at time 0, so n passes of kStep reach (n - 1) * 0.25 s. Event tests add an
 * EventProbe that writes received calls into the fixture's calls list.
 */
#include "engine/anim/animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/tests/anim_fixture.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A quarter is exact in binary floating point, so repeated steps add up without rounding and land
// precisely on event times and clip ends such as 0.5 and 1.
constexpr float kStep = 0.25f;

// A clip of one second moving localPosition.x from 0 to 10 linearly.
std::shared_ptr<AnimationClip> Slide(const std::string& name, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetIdentity(name, "");
  clip->SetWrapMode(wrap);
  // The empty path binds the curve to the object that carries the Animation, which is why X can
  // read the result there.
  clip->SetCurve({"", "Transform", "localPosition.x"}, AnimationCurve::Linear(0, 0, 1, 10));
  return clip;
}

class AnimationPlayer : public ::testing::Test {
 protected:
  // Adds an Animation with its fields set before it is enabled, as scene data would.
  Animation* AddAnimation(GameObject& o, std::shared_ptr<AnimationClip> clip,
                          std::vector<std::shared_ptr<AnimationClip>> clips = {}) {
    o.SetActive(false);
    Animation* a = o.AddComponent<Animation>();
    a->clip = std::move(clip);
    a->clips = std::move(clips);
    // Activation starts the default clip: isPlaying is already true on return, before a pass has
    // run.
    o.SetActive(true);
    return a;
  }
  float X(GameObject& o) { return o.transform().localPosition().x; }

  // Members are destroyed in reverse order, so this list outlives world and the probes in it that
  // hold its address.
  std::vector<std::string> calls;  // written by probes until the world ends
  ContentDir content;
  TestWorld world{AnimWorld(content)};
};

TEST_F(AnimationPlayer, PlaysTheDefaultClipWhenEnabledAndStopsAOnceClipAtItsEnd) {
  GameObject* o = world.CreateObject("Box");
  Animation* a = AddAnimation(*o, Slide("slide"));
  EXPECT_TRUE(a->isPlaying());
  world.Step(kStep);
  EXPECT_FLOAT_EQ(X(*o), 0) << "the first pass shows the start";
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(X(*o), 5);
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(X(*o), 10);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(a->IsPlaying("slide"));
  EXPECT_EQ(a->GetState("slide")->time(), 0) << "a finished state is rewound";
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(X(*o), 10) << "the end pose stays";
}

struct WrapCase {
  const char* name;
  WrapMode clipWrap;
  // Default leaves the choice to the clip; the last row of the table shows Loop here winning over
  // a Once clip.
  WrapMode componentWrap;
  float x;  // after 1.5 s
  bool playing;
};

class AnimationWrap : public AnimationPlayer, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AnimationWrap, DecidesWhereTimeGoesPastTheEnd) {
  const WrapCase& c = GetParam();
  GameObject* o = world.CreateObject("Box");
  o->SetActive(false);
  Animation* a = o->AddComponent<Animation>();
  a->wrapMode = c.componentWrap;
  a->clip = Slide("slide", c.clipWrap);
  o->SetActive(true);
  world.StepFrames(7, kStep);  // the first pass samples time 0, six more reach 1.5 s
  EXPECT_NEAR(X(*o), c.x, 1e-4f);
  EXPECT_EQ(a->isPlaying(), c.playing);
}

// At 1.5 s a one-second Loop clip is at 0.5 s of its second round, and PingPong is on its way back
// at 2 - 1.5 = 0.5 s, so both give x = 5; the event table further down tells them apart. Once and
// ClampForever both hold 10 and differ in whether they still count as playing.
INSTANTIATE_TEST_SUITE_P(Table, AnimationWrap,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, WrapMode::Default, 10, false},
                                           WrapCase{"Loop", WrapMode::Loop, WrapMode::Default, 5, true},
                                           WrapCase{"PingPong", WrapMode::PingPong, WrapMode::Default, 5, true},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, WrapMode::Default, 10, true},
                                           WrapCase{"ComponentOverridesClip", WrapMode::Once, WrapMode::Loop, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationPlayer, PlayByNameStopsTheOthersAndStopRewindAndStatesWork) {
  GameObject* o = world.CreateObject("Box");
  Animation* a = AddAnimation(*o, Slide("idle", WrapMode::Loop), {Slide("wave", WrapMode::Loop)});
  // The second argument names the state, so the clip is listed as "hop" although its own name is
  // "jump".
  a->AddClip(Slide("jump"), "hop");
  EXPECT_EQ(a->GetClipCount(), 3);
  std::vector<std::string> names;
  for (const auto& s : a->states()) names.push_back(s->name());
  EXPECT_THAT(names, ElementsAre("idle", "wave", "hop"));

  world.StepFrames(3, kStep);
  EXPECT_TRUE(a->Play("wave"));
  EXPECT_FALSE(a->IsPlaying("idle"));
  EXPECT_EQ(a->GetState("idle")->time(), 0) << "stopping rewinds";
  world.StepFrames(3, kStep);
  EXPECT_FLOAT_EQ(X(*o), 5);
  EXPECT_FLOAT_EQ(a->GetState("wave")->normalizedTime(), 0.5f);

  a->Rewind("wave");
  EXPECT_TRUE(a->IsPlaying("wave"));
  // The pass after a rewind samples time 0 instead of advancing first; otherwise x would be 2.5
  // here.
  world.Step(kStep);
  EXPECT_FLOAT_EQ(X(*o), 0);

  a->GetState("wave")->SetNormalizedTime(0.25f);
  // Writes the pose for the time just set without running a pass: 0.25 of one second gives x =
  // 2.5.
  a->Sample();
  EXPECT_FLOAT_EQ(X(*o), 2.5f);

  EXPECT_FALSE(a->Play("fly"));
  EXPECT_THAT(world.log().Texts(LogType::Warning), ElementsAre("ANIM: Animation on 'Box': no clip named 'fly'"));
  EXPECT_TRUE(a->IsPlaying("wave")) << "an unknown name changes nothing";

  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  world.Step(kStep);
  EXPECT_FLOAT_EQ(X(*o), 2.5f) << "stopping keeps the pose";
}

TEST_F(AnimationPlayer, AddClipUnderATakenNameReplacesThatClip) {
  GameObject* o = world.CreateObject("Box");
  Animation* a = AddAnimation(*o, nullptr);
  auto first = Slide("walk");
  auto second = Slide("walk");
  a->AddClip(first);
  a->AddClip(second, "walk");
  EXPECT_EQ(a->GetClipCount(), 1);
  // Compares pointers, because two clips with equal content can only be told apart by identity.
  EXPECT_EQ(a->GetState("walk")->clip(), second);
  EXPECT_THAT(world.log().messages(), IsEmpty());
}

// Events Count(0), Count(5) and Count(10) at 0, 0.5 and 1 s of a one-second clip.
std::shared_ptr<AnimationClip> Counted(WrapMode wrap) {
  auto clip = Slide("counted", wrap);
  // The fields are time, function, string, float and int. The int equals the x position at the
  // event's time, for example 5 at 0.5 s.
  for (int n : {0, 5, 10}) clip->AddEvent({n / 10.f, "Count", "", 0, n});
  return clip;
}

struct EventCase {
  const char* name;
  WrapMode wrap;
  std::vector<std::string> calls;  // over 2.5 s
};

class AnimationEvents : public AnimationPlayer, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEvents, FireOncePerPass) {
  GameObject* o = world.CreateObject("Box");
  // The probe gets its list before the Animation starts, since the event at time 0 fires in the
  // very first pass.
  o->AddComponent<EventProbe>()->calls = &calls;
  AddAnimation(*o, Counted(GetParam().wrap));
  world.StepFrames(11, kStep);
  EXPECT_EQ(calls, GetParam().calls);
}

// Eleven passes reach 2.5 s. Loop fires Count(10) and the next round's Count(0) together at each
// seam, at 1 s and 2 s. PingPong fires once at a turning point: Count(10) at 1 s, then Count(5) at
// 1.5 s, Count(0) at 2 s and Count(5) at 2.5 s. ClampForever does not repeat its last event while
// it holds the end.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationEvents,
    ::testing::Values(
        EventCase{"Once", WrapMode::Once, {"Count(0)", "Count(5)", "Count(10)"}},
        EventCase{"Loop",
                  WrapMode::Loop,
                  {"Count(0)", "Count(5)", "Count(10)", "Count(0)", "Count(5)", "Count(10)", "Count(0)", "Count(5)"}},
        EventCase{"PingPongTurnsOnce",
                  WrapMode::PingPong,
                  {"Count(0)", "Count(5)", "Count(10)", "Count(5)", "Count(0)", "Count(5)"}},
        EventCase{"ClampForever", WrapMode::ClampForever, {"Count(0)", "Count(5)", "Count(10)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationPlayer, EventsPassTheParameterTheReceiverTakes) {
  auto clip = Slide("talk");
  clip->AddEvent({0.1f, "Say", "hello", 2.5f, 3});
  clip->AddEvent({0.2f, "Weigh", "hello", 2.5f, 3});
  clip->AddEvent({0.3f, "Count", "hello", 2.5f, 3});
  clip->AddEvent({0.4f, "Step", "hello", 2.5f, 3});
  clip->AddEvent({0.5f, "Nobody", "", 0, 0});
  // The trailing true demands a receiver, so this event logs an error; Nobody leaves it out and
  // logs none.
  clip->AddEvent({0.6f, "Missing", "", 0, 0, true});
  GameObject* o = world.CreateObject("Box");
  o->AddComponent<EventProbe>()->calls = &calls;
  AddAnimation(*o, clip);
  world.StepFrames(4, kStep);
  EXPECT_THAT(calls, ElementsAre("Say(hello)", "Weigh(2.50)", "Count(3)", "Step()"));
  EXPECT_THAT(world.log().Errors(), ElementsAre("SendMessage Missing has no receiver!"));
}

TEST_F(AnimationPlayer, AnEventHandlerMayStopTheAnimationOrDestroyTheObject) {
  auto clip = Slide("steps", WrapMode::Loop);
  clip->AddEvent({0.5f, "Step"});
  // Shares its time with Step and follows it, so a Count(1) in the list would mean that dispatch
  // went on after the handler had stopped the animation or destroyed the object.
  clip->AddEvent({0.5f, "Count", "", 0, 1});
  GameObject* stopper = world.CreateObject("Stopper");
  EventProbe* p1 = stopper->AddComponent<EventProbe>();
  p1->calls = &calls;
  Animation* a1 = AddAnimation(*stopper, clip);
  p1->onStep = [a1](EventProbe&) { a1->Stop(); };
  GameObject* doomed = world.CreateObject("Doomed");
  EventProbe* p2 = doomed->AddComponent<EventProbe>();
  p2->calls = &calls;
  // Destroys the object from within its own Animation's event dispatch, so the dispatch must not
  // touch the component after the handler returns.
  p2->onStep = [](EventProbe& p) { DestroyImmediate(&p.gameObject()); };
  AddAnimation(*doomed, clip);
  world.StepFrames(8, kStep);
  EXPECT_THAT(calls, ElementsAre("Step()", "Step()")) << "each stops its own events at once";
  EXPECT_FALSE(a1->isPlaying());
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(AnimationPlayer, ScaledPlaybackFreezesAtTimeScaleZeroAndUnscaledGoesOn) {
  GameObject* scaled = world.CreateObject("Scaled");
  AddAnimation(*scaled, Slide("a", WrapMode::Loop));
  GameObject* real = world.CreateObject("Real");
  real->SetActive(false);
  Animation* unscaled = real->AddComponent<Animation>();
  unscaled->useUnscaledTime = true;
  unscaled->clip = Slide("b", WrapMode::Loop);
  real->SetActive(true);
  world.Step(kStep);
  // Both clips have had their pass at time 0. From here scaled time adds nothing, while two
  // unscaled steps add 0.5 s, hence 5 for Real.
  Time::SetTimeScale(0);
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(X(*scaled), 0);
  EXPECT_FLOAT_EQ(X(*real), 5);
}

TEST_F(AnimationPlayer, DisablingPausesAndEnablingResumes) {
  GameObject* o = world.CreateObject("Box");
  Animation* a = AddAnimation(*o, Slide("slide"));
  world.StepFrames(2, kStep);
  a->SetEnabled(false);
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(X(*o), 2.5f);
  a->SetEnabled(true);
  // Playback goes on from 0.25 to 0.5 s. A restart would show x = 0, and counting the disabled
  // steps would show 10.
  world.Step(kStep);
  EXPECT_FLOAT_EQ(X(*o), 5);
}

TEST_F(AnimationPlayer, ComesFromSceneDataWithClipsByResourcePath) {
  content.Write("Anim/bob.anim.json", R"({"wrapMode": "Loop", "curves": [
    {"type": "Transform", "property": "localPosition.y", "curve": {"keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}}]})");
  content.Write("Anim/spin.anim.json", R"({"curves": [
    {"type": "Transform", "property": "localEulerAngles.z", "curve": {"keys": [[0, 0], [1, 90]]}}]})");
  // Clips are named by resource path without the .anim.json ending. The component's Default wrap
  // mode lets bob's own Loop apply.
  BuildResult built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Buoy", "components": [
    {"type": "Animation", "fields": {"clip": "Anim/bob", "clips": ["Anim/spin"], "wrapMode": "Default"}}]}]})");
  ASSERT_EQ(built.roots.size(), 1u);
  Animation* a = built.roots[0]->GetComponent<Animation>();
  EXPECT_EQ(a->GetClipCount(), 2);
  world.StepFrames(3, kStep);
  EXPECT_FLOAT_EQ(built.roots[0]->transform().localPosition().y, 2);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(AnimationPlayer, AnExceptionInAnEventIsLoggedAndOtherAnimationsGoOn) {
  auto failing = Slide("failing", WrapMode::Loop);
  // Fires in the second pass; the third then shows that the throwing Animation and its neighbour
  // both advance to 0.5 s.
  failing->AddEvent({0.25f, "Fail"});
  GameObject* bad = world.CreateObject("Bad");
  bad->AddComponent<EventProbe>();
  AddAnimation(*bad, failing);
  GameObject* good = world.CreateObject("Good");
  AddAnimation(*good, Slide("fine", WrapMode::Loop));
  world.StepFrames(3, kStep);
  EXPECT_THAT(world.log().Texts(LogType::Exception), ElementsAre("probe failed"));
  EXPECT_FLOAT_EQ(X(*good), 5);
  EXPECT_FLOAT_EQ(X(*bad), 5);
}

TEST(AnimationWithoutSystem, WarnsThatItWillNotPlay) {
  // Registers the component types and nothing more, so an Animation can be created but has nothing
  // to drive it.
  TestWorld world({.registerTypes = RegisterAnimationComponents});
  world.CreateWith<Animation>("Box");
  EXPECT_THAT(world.log().Texts(LogType::Warning),
              ElementsAre(HasSubstr("ANIM: no animation system is installed; Animation on 'Box' will not play")));
}

}  // namespace
}  // namespace engine::testing
