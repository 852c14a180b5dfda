/*
 * Tests the Animator state machine by running small controllers pass by pass and checking the
 * current state, pose, log and callback order. MakeAnimator parses controller text, attaches it
 * next to an EventProbe and activates the object; tests then set parameters or call Play, step the
 * world, and look at the state through In and the position through Pose. A pass advances the
 * current state, takes a transition that is due and samples the state it ends in. Clip events and
 * Journal behaviours write into the same calls list, which makes their order checkable.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller_load.h"
#include "engine/anim/tests/anim_fixture.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStep = 0.25f;

// Writes "<label>.<hook>" into the journal of the animator's EventProbe.
class Journal : public StateMachineBehaviour {
 public:
  std::string label;
  int updates = 0;  // per instance

  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int layer) override { Write(a, "enter", layer); }
  void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int layer) override {
    // The count is raised first, so an instance's first update reads "update1"; an instance shared
    // between animators would show as a number that does not restart.
    Write(a, "update" + std::to_string(++updates), layer);
  }
  void OnStateExit(Animator& a, const AnimatorStateInfo&, int layer) override { Write(a, "exit", layer); }

 private:
  void Write(Animator& a, const std::string& hook, int layer) {
    // Needs an EventProbe with its calls pointer set on the same object. Neither is checked here;
    // MakeAnimator provides both. Layer 0 gets no suffix, while layer 1 gives "t.enter@1".
    a.GetComponent<EventProbe>()->calls->push_back(label + "." + hook + (layer ? "@" + std::to_string(layer) : ""));
  }
};

// Destroys its own object during the enter hook, so the animator disappears while its pass is
// still under way.
class Exploder : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { DestroyImmediate(&a.gameObject()); }
};

// The door: Closed -(Open)-> Opening -(exit time 1)-> Open -(!Open)-> Closed, and from any state
// Knock leads to Shaking, which loops and leaves for Closed at exit time 0.5 once Hits > 2.
constexpr const char* kDoor = R"({
  "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Knock", "type": "Trigger"},
                 {"name": "Hits", "type": "Int"}, {"name": "Heat", "type": "Float"}],
  "layers": [{"defaultState": "Closed", "states": [
      {"name": "Closed", "clip": "Anim/closed"},
      {"name": "Opening", "clip": "Anim/opening"},
      {"name": "Open", "clip": "Anim/open"},
      {"name": "Shaking", "clip": "Anim/wiggle"}],
    "transitions": [
      {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]},
      {"from": "Opening", "to": "Open", "hasExitTime": true, "exitTime": 1},
      {"from": "Open", "to": "Closed", "conditions": [{"parameter": "Open", "mode": "IfNot"}]},
      {"from": "Any State", "to": "Shaking", "conditions": [{"parameter": "Knock", "mode": "If"}]},
      {"from": "Shaking", "to": "Closed", "hasExitTime": true, "exitTime": 0.5,
       "conditions": [{"parameter": "Hits", "mode": "Greater", "threshold": 2}]}]}]})";

class AnimatorRun : public ::testing::Test {
 protected:
  // The poses tell the states apart: Closed holds x at 0, Opening moves it from 0 to 10, Open
  // holds 10 and Shaking touches only y. Opening's event sits at 1 s, the moment its exit time is
  // reached, so leaving the state and firing the event meet in one pass.
  AnimatorRun() {
    content.Write("Anim/closed.anim.json", R"({"curves": [
      {"type": "Transform", "property": "localPosition.x", "curve": {"keys": [[0, 0], [1, 0]]}}]})");
    // Tangents of 10 match the rise of 10 in one second, so the motion is linear and x is 5 at 0.5
    // s.
    content.Write("Anim/opening.anim.json", R"({"curves": [
      {"type": "Transform", "property": "localPosition.x", "curve": {"keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}}],
      "events": [{"time": 1, "function": "Say", "stringParameter": "opened"}]})");
    content.Write("Anim/open.anim.json", R"({"wrapMode": "Loop", "curves": [
      {"type": "Transform", "property": "localPosition.x", "curve": {"keys": [[0, 10], [1, 10]]}}]})");
    content.Write("Anim/wiggle.anim.json", R"({"wrapMode": "Loop", "curves": [
      {"type": "Transform", "property": "localPosition.y", "curve": {"keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}}]})");
    Current<StateMachineBehaviourRegistry>().Register<Journal>("Journal").Field("label", &Journal::label);
    Current<StateMachineBehaviourRegistry>().Register<Exploder>("Exploder");
  }

  std::shared_ptr<AnimatorController> Controller(const std::string& text) {
    return AnimatorControllerFromJson(nlohmann::json::parse(text), "Anim/test", Current<StateMachineBehaviourRegistry>(),
                                      &Current<ResourceCache>());
  }
  // An object "Door" with an event probe and an animator running `controller`.
  Animator* MakeAnimator(const std::string& controller, const std::string& name = "Door") {
    GameObject* o = world.CreateObject(name);
    // Keeps the animator from being enabled until its controller is set and the probe that Journal
    // writes to is in place.
    o->SetActive(false);
    o->AddComponent<EventProbe>()->calls = &calls;
    Animator* a = o->AddComponent<Animator>();
    a->runtimeAnimatorController = Controller(controller);
    o->SetActive(true);
    return a;
  }
  static bool In(Animator& a, const char* state) { return a.GetCurrentAnimatorStateInfo(0).IsName(state); }
  static Vector3 Pose(Animator& a) { return a.transform().localPosition(); }

  // Declared before world so that it outlives the probes that point to it.
  std::vector<std::string> calls;
  ContentDir content;
  TestWorld world{AnimWorld(content)};
};

TEST_F(AnimatorRun, EntersTheDefaultStateAndReportsIt) {
  Animator* a = MakeAnimator(kDoor);
  // Holds before a pass has run: activation alone puts the layer into its default state.
  EXPECT_TRUE(In(*a, "Closed"));
  EXPECT_TRUE(In(*a, "Base Layer.Closed"));
  EXPECT_FALSE(In(*a, "Open"));
  world.StepFrames(3, kStep);
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f) << "the first pass samples the start";
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_FALSE(info.loop);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Closed"));
  EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Shaking")));
  EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Flying")));
  EXPECT_EQ(a->layerCount(), 1);
}

TEST_F(AnimatorRun, ConditionsAndExitTimeSwitchAtOnceAndPlayTheLeftStatesEvents) {
  Animator* a = MakeAnimator(kDoor);
  world.Step(kStep);
  // The next pass leaves Closed and starts Opening at 0 without carrying over the step's 0.25 s,
  // so x is 0 and not 2.5.
  a->SetBool("Open", true);
  world.Step(kStep);
  EXPECT_TRUE(In(*a, "Opening"));
  EXPECT_FLOAT_EQ(Pose(*a).x, 0) << "the new state is sampled in the pass that entered it";
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(Pose(*a).x, 5);
  // Opening reaches 1 s in the second of these passes. That same pass fires the event at 1 s,
  // switches to Open and samples it, so "opened" is not lost to the transition.
  world.StepFrames(2, kStep);
  EXPECT_TRUE(In(*a, "Open")) << "exit time 1 reached";
  EXPECT_FLOAT_EQ(Pose(*a).x, 10);
  EXPECT_THAT(calls, ElementsAre("Say(opened)"));
  a->SetBool("Open", false);
  world.Step(kStep);
  EXPECT_TRUE(In(*a, "Closed"));
  EXPECT_FLOAT_EQ(Pose(*a).x, 0);
}

TEST_F(AnimatorRun, TriggersStaySetUntilATransitionUsesThem) {
  Animator* a = MakeAnimator(kDoor);
  a->SetTrigger("Knock");
  world.Step(kStep);
  EXPECT_TRUE(In(*a, "Shaking"));
  a->SetTrigger("Knock");  // any state does not lead back into the current state
  // Time runs from 0 to 0.5 while the second Knock stays pending. The exit at 0.5 is not taken
  // either, because Hits is still 0.
  world.StepFrames(2, kStep);
  EXPECT_TRUE(In(*a, "Shaking"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "not re-entered";
  a->Play("Closed");
  // One pass does both: it carries out the requested switch to Closed, then finds Knock still set
  // and moves on to Shaking.
  world.Step(kStep);
  EXPECT_TRUE(In(*a, "Shaking")) << "the waiting trigger fires as soon as it can";
  a->Play("Closed");
  world.StepFrames(2, kStep);
  EXPECT_TRUE(In(*a, "Closed")) << "and was consumed";
  a->ResetTrigger("Knock");
}

TEST_F(AnimatorRun, ExitTimeOfALoopingStateIsCheckedOncePerLoop) {
  Animator* a = MakeAnimator(kDoor);
  a->SetTrigger("Knock");
  world.StepFrames(4, kStep);  // Shaking at 0.75 s
  a->SetInteger("Hits", 3);
  // Time runs from 0.75 to 1.25 s. The condition now holds, yet this loop's exit point lies
  // behind, so the state has to wait for the next one at 1.5.
  world.StepFrames(2, kStep);
  EXPECT_TRUE(In(*a, "Shaking")) << "0.5 passed while Hits was 0";
  // The first of these passes reaches 1.5 and leaves; the second stays in Closed, as Knock was
  // consumed and Open is false.
  world.StepFrames(2, kStep);
  EXPECT_TRUE(In(*a, "Closed")) << "left at 1.5 loops";
}

struct ConditionCase {
  const char* name;
  const char* type;
  const char* mode;
  float threshold;
  float value;
  bool switches;
};

class AnimatorConditions : public AnimatorRun, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, DecideTheTransition) {
  const ConditionCase& c = GetParam();
  // std::to_string writes a threshold of 2 as 2.000000, so conditions on Int parameters must also
  // accept a number written with decimals.
  Animator* a = MakeAnimator(std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type + R"("}],
    "layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B",
      "conditions": [{"parameter": "P", "mode": ")" + c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
                             "}]}]}]}");
  // The setter must fit the declared type, because a mismatch logs a warning and the test requires
  // an empty log.
  if (std::string(c.type) == "Int")
    a->SetInteger("P", static_cast<int>(c.value));
  else
    a->SetFloat("P", c.value);
  world.Step(kStep);
  EXPECT_EQ(In(*a, "B"), c.switches);
  EXPECT_THAT(world.log().messages(), IsEmpty());
}

// Greater is strict: a value of 2 against a threshold of 2 stays in A.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorConditions,
                         ::testing::Values(ConditionCase{"IntGreaterYes", "Int", "Greater", 2, 3, true},
                                           ConditionCase{"IntGreaterNotOnEqual", "Int", "Greater", 2, 2, false},
                                           ConditionCase{"IntLessYes", "Int", "Less", 2, 1, true},
                                           ConditionCase{"IntEqualsYes", "Int", "Equals", 2, 2, true},
                                           ConditionCase{"IntEqualsNo", "Int", "Equals", 2, 3, false},
                                           ConditionCase{"IntNotEqualYes", "Int", "NotEqual", 2, 3, true},
                                           ConditionCase{"IntNotEqualNo", "Int", "NotEqual", 2, 2, false},
                                           ConditionCase{"FloatGreaterYes", "Float", "Greater", 0.5f, 0.6f, true},
                                           ConditionCase{"FloatLessNo", "Float", "Less", 0.5f, 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorRun, PlaySwitchesOnTheNextPassAtTheGivenTime) {
  Animator* a = MakeAnimator(kDoor);
  world.Step(kStep);
  // The request waits for the next pass, which samples Opening at exactly 0.5 and gives x = 5;
  // adding the step first would give 7.5.
  a->Play("Opening", -1, 0.5f);
  EXPECT_TRUE(In(*a, "Closed"));
  world.Step(kStep);
  EXPECT_TRUE(In(*a, "Opening"));
  EXPECT_FLOAT_EQ(Pose(*a).x, 5);
  a->Play("Flying");
  // The state exists, but kDoor has only layer 0. Both warnings appear at the call, without a
  // pass.
  a->Play("Open", 3);
  EXPECT_THAT(world.log().Texts(LogType::Warning),
              ElementsAre("ANIM: Animator 'Door': state 'Flying' not found", "ANIM: Animator 'Door': no layer 3"));
}

TEST_F(AnimatorRun, UnknownOrMistypedParametersWarnAndReadAsDefaults) {
  Animator* a = MakeAnimator(kDoor);
  a->SetBool("Opn", true);
  a->SetFloat("Open", 1);
  EXPECT_EQ(a->GetInteger("Hitz"), 0);
  EXPECT_THAT(world.log().Texts(LogType::Warning),
              ElementsAre("ANIM: Animator 'Door': parameter 'Opn' does not exist",
                          "ANIM: Animator 'Door': parameter 'Open' is a Bool, not a Float",
                          "ANIM: Animator 'Door': parameter 'Hitz' does not exist"));
  // Name and hash reach the same parameter: this sets by hash and reads back by name, and the Heat
  // lines do it the other way round.
  a->SetBool(Animator::StringToHash("Open"), true);
  EXPECT_TRUE(a->GetBool("Open"));
  a->SetFloat("Heat", 0.5f);
  EXPECT_EQ(a->GetFloat(Animator::StringToHash("Heat")), 0.5f);
}

TEST_F(AnimatorRun, BehavioursRunOnEnterUpdateAndExitEachWithItsOwnInstance) {
  // The condition on Go gives no mode, which for a trigger works like "If".
  const std::string controller = R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [
    {"states": [{"name": "A", "behaviours": [{"type": "Journal", "fields": {"label": "a"}}]},
                {"name": "B", "behaviours": [{"type": "Journal", "fields": {"label": "b"}}]}],
     "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]},
    {"name": "Top", "states": [{"name": "T", "behaviours": [{"type": "Journal", "fields": {"label": "t"}}]}]}]})";
  Animator* first = MakeAnimator(controller, "First");
  world.StepFrames(2, kStep);
  first->SetTrigger("Go");
  world.Step(kStep);
  // The first pass enters and updates layer 0 before layer 1 begins. In the third, a gets no
  // further update: it exits, b enters and updates at once, and then layer 1 runs its third
  // update.
  EXPECT_THAT(calls, ElementsAre("a.enter", "a.update1", "t.enter@1", "t.update1@1", "a.update2", "t.update2@1",
                                 "a.exit", "b.enter", "b.update1", "t.update3@1"));
  calls.clear();
  MakeAnimator(controller, "Second");
  world.Step(kStep);
  EXPECT_THAT(calls, ElementsAre("b.update2", "t.update4@1", "a.enter", "a.update1", "t.enter@1", "t.update1@1"))
      << "a second animator has fresh instances";
}

TEST_F(AnimatorRun, SpeedAndUpdateModeDecideTheTime) {
  Animator* fast = MakeAnimator(kDoor, "Fast");
  fast->speed = 2;
  Animator* real = MakeAnimator(kDoor, "Real");
  real->updateMode = AnimatorUpdateMode::UnscaledTime;
  Animator* normal = MakeAnimator(kDoor, "Normal");
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(fast->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // Unscaled time alone moves on now: Real goes from 0.25 to 0.5 and Normal stays at 0.25.
  Time::SetTimeScale(0);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(real->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorRun, ASwappedControllerStartsOverAtItsDefaults) {
  Animator* a = MakeAnimator(kDoor);
  a->SetBool("Open", true);
  world.StepFrames(2, kStep);
  // No pass runs between this assignment and the checks, so state and parameters must already be
  // those of the new controller. Open has the same name and type in both, yet its true value is
  // not carried over.
  a->runtimeAnimatorController = Controller(R"({"parameters": [{"name": "Open", "type": "Bool"}],
    "layers": [{"states": [{"name": "Idle"}]}]})");
  EXPECT_TRUE(In(*a, "Idle"));
  EXPECT_FALSE(a->GetBool("Open"));
}

TEST_F(AnimatorRun, ComesFromSceneDataWithItsControllerByResourcePath) {
  content.Write("Anim/door.controller.json", kDoor);
  // The controller is named by its path without .controller.json, and the update mode by its
  // enumerator's name.
  BuildResult built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Door", "components": [
    {"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/door", "speed": 2, "updateMode": "UnscaledTime"}}]}]})");
  ASSERT_EQ(built.roots.size(), 1u);
  Animator* a = built.roots[0]->GetComponent<Animator>();
  EXPECT_EQ(a->speed, 2);
  EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
  EXPECT_TRUE(In(*a, "Closed"));
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(AnimatorRun, ABehaviourMayDestroyItsObject) {
  Animator* a = MakeAnimator(R"({"layers": [{"states": [{"name": "Boom", "behaviours": [{"type": "Exploder"}]}]}]})");
  // Turns false once the animator is destroyed; the raw pointer dangles from then on and must not
  // be used.
  Ref<Animator> alive(a);
  // The first pass enters Boom and destroys the object; the second shows that later passes run
  // without it and log no error.
  world.StepFrames(2, kStep);
  EXPECT_FALSE(alive);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
