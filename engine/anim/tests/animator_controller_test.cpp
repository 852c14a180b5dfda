/*
 * Tests how AnimatorController data is read from JSON and how mistakes in it are reported. Most
 * tests hand text to Parse, which calls the loader with the current behaviour registry and
 * resource cache; the first goes through Resources::Load and a written file instead. The result is
 * then inspected as plain data, and the world's log shows what was rejected. Loading goes part by
 * part: a faulty parameter, state, transition, behaviour or layer costs at most that part, and a
 * controller still comes back.
 */
#include "engine/anim/animator_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller_load.h"
#include "engine/anim/tests/anim_fixture.h"
#include "engine/core/resources.h"

namespace engine::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A behaviour without hooks, since these tests look only at the field values stored in its
// prototype. The initial volume of 1 is what remains when the JSON value is unusable.
class Chime : public StateMachineBehaviour {
 public:
  float volume = 1;  // 0 to 1
  std::string sound;
};

class ControllerLoad : public ::testing::Test {
 protected:
  ControllerLoad() {
    content.Write("Anim/closed.anim.json", R"({"curves": [
      {"type": "Transform", "property": "localPosition.x", "curve": {"keys": [[0, 0], [1, 0]]}}]})");
    content.Write("Anim/spin.anim.json", R"({"wrapMode": "Loop", "curves": [
      {"type": "Transform", "property": "localEulerAngles.z", "curve": {"keys": [[0, 0], [2, 360]]}}]})");
    // Has to happen before a controller is parsed, because behaviour types and their fields are
    // looked up by these names during loading.
    Current<StateMachineBehaviourRegistry>()
        .Register<Chime>("Chime")
        .Field("volume", &Chime::volume)
        .Field("sound", &Chime::sound);
  }

  // The path serves as the label in error messages; no controller file is read for it. Clips named
  // in the text still come from files through the resource cache. Malformed JSON throws in
  // nlohmann::json::parse, so the text must be valid JSON even where its content is wrong.
  std::shared_ptr<AnimatorController> Parse(const std::string& text) {
    return AnimatorControllerFromJson(nlohmann::json::parse(text), "Anim/door", Current<StateMachineBehaviourRegistry>(),
                                      &Current<ResourceCache>());
  }

  ContentDir content;
  TestWorld world{AnimWorld(content)};
};

TEST_F(ControllerLoad, ReadsParametersLayersStatesTransitionsAndBehaviours) {
  // The first layer has no name, its second transition no "from" and the Overlay state no clip, so
  // the checks below also cover the values the loader fills in.
  content.Write("Anim/door.controller.json", R"({
    "parameters": [{"name": "Open", "type": "Bool", "default": true}, {"name": "Knock", "type": "Trigger"},
                   {"name": "Speed", "type": "Float", "default": 1.5}, {"name": "Count", "type": "Int", "default": 3}],
    "layers": [
      {"defaultState": "Spinning", "states": [
         {"name": "Closed", "clip": "Anim/closed"},
         {"name": "Spinning", "clip": "Anim/spin", "speed": 2,
          "behaviours": [{"type": "Chime", "fields": {"volume": 0.25, "sound": "bell"}}]}],
       "transitions": [
         {"from": "Closed", "to": "Spinning", "conditions": [{"parameter": "Open", "mode": "If"}]},
         {"to": "Closed", "hasExitTime": true, "exitTime": 0.5,
          "conditions": [{"parameter": "Count", "mode": "Greater", "threshold": 2}]}]},
      {"name": "Overlay", "states": [{"name": "Idle"}]}]})");
  auto controller = Resources::Load<AnimatorController>("Anim/door");
  ASSERT_TRUE(controller);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
  ASSERT_EQ(controller->parameters().size(), 4u);
  EXPECT_TRUE(controller->parameters()[0].defaultBool);
  EXPECT_EQ(controller->parameters()[2].defaultFloat, 1.5f);
  EXPECT_EQ(controller->parameters()[3].defaultInt, 3);
  ASSERT_EQ(controller->layers().size(), 2u);
  const AnimatorLayerData& base = controller->layers()[0];
  EXPECT_EQ(base.name, "Base Layer");
  // States are referred to by name in the JSON and by index in the loaded data: "Spinning" is the
  // second entry, hence 1.
  EXPECT_EQ(base.defaultState, 1);
  const AnimatorStateData& spinning = base.states[1];
  EXPECT_TRUE(spinning.loop) << "taken from the clip's Loop wrap";
  EXPECT_FALSE(base.states[0].loop);
  EXPECT_EQ(spinning.speed, 2);
  // length() is the clip's two seconds; the state's speed of 2 does not shorten it to 1.
  EXPECT_FLOAT_EQ(spinning.length(), 2);
  ASSERT_EQ(spinning.behaviours.size(), 1u);
  // The cast is unchecked and holds because the JSON asks for type "Chime", which is registered
  // for this class.
  const auto& chime = static_cast<const Chime&>(*spinning.behaviours[0].prototype);
  EXPECT_EQ(chime.volume, 0.25f);
  EXPECT_EQ(chime.sound, "bell");
  ASSERT_EQ(base.transitions.size(), 2u);
  EXPECT_EQ(base.transitions[1].from, -1) << "no \"from\" means any state";
  EXPECT_TRUE(base.transitions[1].hasExitTime);
  EXPECT_EQ(base.transitions[1].conditions[0].mode, AnimatorConditionMode::Greater);
  EXPECT_FLOAT_EQ(controller->layers()[1].states[0].length(), 1) << "a state without a clip lasts a second";
}

struct BrokenCase {
  const char* name;
  const char* layer;  // the first layer's JSON body, inside {"name": "L", ...}
  const char* error;
  int states;  // states that still load
  int transitions;
};

class ControllerErrors : public ControllerLoad, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ControllerErrors, AreLoggedWithTheControllerAndTheRestLoads) {
  const BrokenCase& c = GetParam();
  // The body is spliced in after the layer's name, and the closing text ends the layer, the layer
  // list and the root object in turn.
  auto controller = Parse(std::string(R"({"parameters": [{"name": "Open", "type": "Bool"}, {"name": "N", "type": "Int"}],
    "layers": [{"name": "L", )") + c.layer + "}]}");
  ASSERT_TRUE(controller);
  // ElementsAre with a single matcher requires exactly one error, so a follow-up error from the
  // same mistake would fail the test.
  EXPECT_THAT(world.log().Errors(), ElementsAre(AllOf(HasSubstr("ANIM: controller Anim/door: "), HasSubstr(c.error))));
  ASSERT_EQ(controller->layers().size(), 1u);
  EXPECT_EQ(static_cast<int>(controller->layers()[0].states.size()), c.states);
  EXPECT_EQ(static_cast<int>(controller->layers()[0].transitions.size()), c.transitions);
}

// A condition on an unknown parameter drops its whole transition: MissingParameter loses
// transitions[0] and keeps the one back, giving 2 states and 1 transition. A reference to an
// unknown state drops the transition too. Milder faults keep the state: a missing clip leaves it
// without one, and an unknown behaviour or field is passed over. A repeated name costs one entry,
// so A, A, B leaves 2; a value of the wrong type costs the state itself, so A, B leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ControllerErrors,
    ::testing::Values(
        BrokenCase{"MissingParameter",
                   R"("states": [{"name": "A"}, {"name": "B"}], "transitions": [
                     {"from": "A", "to": "B", "conditions": [{"parameter": "Opn", "mode": "If"}]},
                     {"from": "B", "to": "A", "conditions": [{"parameter": "Open", "mode": "IfNot"}]}])",
                   "layer 'L': transitions[0]: missing parameter 'Opn'; transition skipped", 2, 1},
        BrokenCase{"MissingTargetState",
                   R"("states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "hasExitTime": true}])",
                   "unknown state \"Z\" in \"to\"", 1, 0},
        BrokenCase{"MissingSourceState",
                   R"("states": [{"name": "A"}], "transitions": [{"from": "Q", "to": "A", "hasExitTime": true}])",
                   "unknown state \"Q\" in \"from\"", 1, 0},
        BrokenCase{"MissingClip", R"("states": [{"name": "A", "clip": "Anim/none"}, {"name": "B"}])",
                   "layer 'L': state 'A': missing clip 'Anim/none'; the state plays no clip", 2, 0},
        BrokenCase{"MissingDefaultState", R"("defaultState": "C", "states": [{"name": "A"}, {"name": "B"}])",
                   "unknown default state \"C\"; the first state is the default", 2, 0},
        BrokenCase{"UnknownBehaviour", R"("states": [{"name": "A", "behaviours": [{"type": "Gong"}]}, {"name": "B"}])",
                   "state 'A': unknown behaviour type 'Gong'; skipped", 2, 0},
        BrokenCase{"UnknownBehaviourField",
                   R"("states": [{"name": "A", "behaviours": [{"type": "Chime", "fields": {"pitch": 2}}]}, {"name": "B"}])",
                   "behaviour Chime: unknown field 'pitch'", 2, 0},
        BrokenCase{"ModeDoesNotFitType",
                   R"("states": [{"name": "A"}, {"name": "B"}], "transitions": [
                     {"from": "A", "to": "B", "conditions": [{"parameter": "Open", "mode": "Greater"}]}])",
                   "mode \"Greater\" does not fit parameter 'Open'", 2, 0},
        BrokenCase{"NoConditionNorExitTime",
                   R"("states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}])",
                   "neither conditions nor an exit time", 2, 0},
        BrokenCase{"DuplicateState", R"("states": [{"name": "A"}, {"name": "A"}, {"name": "B"}])",
                   "state 'A': the name is used twice; state skipped", 2, 0},
        BrokenCase{"BadStateValue", R"("states": [{"name": "A", "speed": "fast"}, {"name": "B"}])",
                   "state 'A': \"clip\" must be a path", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerLoad, BadParametersAndLayersAreSkipped) {
  auto controller = Parse(R"({"parameters": [{"name": "A", "type": "Bool", "default": 3},
      {"name": "B", "type": "Colour"}, {"name": "C", "type": "Int"}, {"name": "C", "type": "Float"}],
    "layers": [{"name": "Empty", "states": []}, {"name": "Kept", "states": [{"name": "S"}]}], "version": 2})");
  ASSERT_TRUE(controller);
  // ElementsAre also fixes the order: the unknown key comes first although it stands last in the
  // text, then the parameters, then the layers.
  EXPECT_THAT(world.log().Errors(),
              ElementsAre(HasSubstr("unknown key 'version'"), HasSubstr("the default 3 does not fit its type"),
                          HasSubstr("needs a \"type\": Float, Int, Bool or Trigger"),
                          HasSubstr("parameter 'C' is defined twice"), HasSubstr("layer 'Empty': no usable states")));
  ASSERT_EQ(controller->parameters().size(), 1u);
  EXPECT_EQ(controller->parameters()[0].name, "C");
  // Dropping the empty layer moves Kept to index 0, so layer indices follow the loaded layers and
  // not their positions in the JSON.
  ASSERT_EQ(controller->layers().size(), 1u);
  EXPECT_EQ(controller->layers()[0].name, "Kept");
}

TEST_F(ControllerLoad, BadBehaviourFieldValuesAreReportedByField) {
  auto controller = Parse(R"({"layers": [{"states": [
    {"name": "A", "behaviours": [{"type": "Chime", "fields": {"volume": "loud", "sound": "gong"}}]}]}]})");
  ASSERT_TRUE(controller);
  EXPECT_THAT(world.log().Errors(), ElementsAre(AllOf(HasSubstr("Base Layer/A (Chime).volume"), HasSubstr("expected a number"))));
  // Fields are applied one by one: the rejected volume neither removes the behaviour nor keeps the
  // sound from being set.
  const auto& chime = static_cast<const Chime&>(*controller->layers()[0].states[0].behaviours[0].prototype);
  EXPECT_EQ(chime.volume, 1) << "the default stays";
  EXPECT_EQ(chime.sound, "gong");
}

}  // namespace
}  // namespace engine::testing
