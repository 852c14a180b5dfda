/*
 * Builds scenes and templates from JSON and checks the live objects, the returned errors and the
 * log. The SceneLoader fixture writes a text resource and the Crate template to a temporary
 * content folder, and its tests load scene text through TestWorld or run SceneBuilder on a file.
 * One test covers a correct scene with every field kind; the BrokenData cases each damage one
 * entry and require one exact error while the rest loads. The last tests cover text that does not
 * parse, which builds nothing, and template instances with their overrides.
 */
#include "engine/core/scene_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/core/tests/sample_components.h"
#include "engine/core/transform.h"
#include "engine/math/tests/print.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SceneLoader : public ::testing::Test {
 protected:
  // Runs after `world` has been created, so these files are found when they are asked for, not by
  // a scan at startup.
  SceneLoader() {
    content.Write("Resources/Notes/hello.txt", "hello");
    // The ids count only inside this file: `other` names 2, the Lid, and must lead to each
    // instance's own Lid. A scene may use id 1 for something else without a clash.
    content.Write("Resources/Props/Crate.prefab.json", R"({
      "id": 1, "name": "Crate", "tag": "Prop",
      "components": [{"type": "Probe", "fields": {"count": 2, "label": "crate", "other": 2}}],
      "children": [{"id": 2, "name": "Lid"}]})");
  }

  TempDir content;
  // Reads content.path() in its initializer, so it has to stay below `content`.
  TestWorld world{{.contentRoot = content.path(), .registerTypes = RegisterSampleComponents}};
};

TEST_F(SceneLoader, ReadsObjectKeysAndEveryFieldKind) {
  // Box refers to id 4, which appears only later in the text, so references can be resolved only
  // once all objects exist. Objects and components share one set of ids: 3 is a component here.
  // Values differ from Probe's defaults wherever the test reads them back, so a field that was
  // skipped would show.
  BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Room", "tag": "Level", "layer": 5,
     "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2]},
     "children": [
       {"id": 2, "name": "Box", "active": false,
        "components": [{"id": 3, "type": "Probe", "enabled": false, "fields": {
          "flag": true, "count": -7, "speed": 2.5, "label": "box", "mood": "Angry",
          "offset": [1, 2], "target": [1, 2, 3], "cell": [4, -5], "turn": [0, 90, 0],
          "tint": "#FF000080", "area": [0, 0, 4, 3], "numbers": [1, 2, 3],
          "links": [1, null, 2], "other": 1, "peer": 4, "anchor": 1, "text": "Notes/hello",
          "loot": {"item": "key", "count": 2, "owner": 2},
          "loots": [{"item": "coin"}, {"item": "gem", "count": 3}]}}]},
       {"id": 4, "name": "Peer", "components": [{"type": "Probe", "fields": {"tint": [0, 1, 0], "other": {"template": "Props/Crate"}}}]}
     ]}]})");
  EXPECT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
  GameObject* room = Find("Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->tag(), "Level");
  EXPECT_EQ(room->layer(), 5);
  EXPECT_EQ(room->transform().localPosition(), Vector3(1, 2, 3));
  // The scale is given as [2, 2], so z stays at its initial 1.
  EXPECT_EQ(room->transform().localScale(), Vector3(2, 2, 1)) << "a missing z keeps its value";
  EXPECT_EQ(room->transform().localRotation(), Quaternion::Euler(0, 0, 90));
  // Children keep the order of the file, which is why Box is 0 and Peer is 1.
  GameObject* box = room->children()[0];
  GameObject* peer = room->children()[1];
  EXPECT_FALSE(box->activeSelf());
  auto* p = box->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->enabled());
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->count, -7);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "box");
  EXPECT_EQ(p->mood, Mood::Angry);
  EXPECT_EQ(p->offset, Vector2(1, 2));
  EXPECT_EQ(p->target, Vector3(1, 2, 3));
  EXPECT_EQ(p->cell, Vector2Int(4, -5));
  EXPECT_EQ(p->turn, Quaternion::Euler(0, 90, 0));
  // The last two hex digits are alpha: 0x80 is 128, so the expected value is 128/255 and not
  // exactly one half.
  EXPECT_EQ(p->tint, Color(1, 0, 0, 128.f / 255.f));
  EXPECT_EQ(p->area, Rect(0, 0, 4, 3));
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
  // A null in the list keeps its place as an empty reference and does not shorten the list.
  EXPECT_EQ(p->links, (std::vector<Ref<GameObject>>{room, nullptr, box}));
  EXPECT_EQ(p->other.get(), room);
  EXPECT_EQ(p->peer.get(), peer->GetComponent<Probe>()) << "an object id picks the component of that type";
  // The id is that of the object Room; the field's type picks its Transform, as it picks the Probe
  // for `peer`.
  EXPECT_EQ(p->anchor.get(), &room->transform());
  ASSERT_NE(p->text, nullptr);
  EXPECT_EQ(p->text->text(), "hello");
  EXPECT_EQ(p->loot.item, "key");
  EXPECT_EQ(p->loot.count, 2);
  EXPECT_EQ(p->loot.owner.get(), box);
  ASSERT_EQ(p->loots.size(), 2u);
  // The coin entry leaves out its count, so it stays at Loot's initial 1.
  EXPECT_EQ(p->loots[0].count, 1) << "struct defaults stay";
  EXPECT_EQ(p->loots[1].item, "gem");
  auto* q = peer->GetComponent<Probe>();
  // Three numbers give no alpha, which is then 1.
  EXPECT_EQ(q->tint, Color(0, 1, 0, 1));
  // A template named in a reference field gives the template's own root and makes no instance. The
  // pointers match only because loading the same path again returns the same template.
  EXPECT_EQ(q->other.get(), Resources::Load<Template>("Props/Crate")->root());
}

struct BrokenCase {
  const char* name;
  // Pasted into the child list as text, so it may hold several entries separated by commas, as
  // MissingTemplate does.
  const char* box;  // the entry of Room/Box
  const char* error;
  // 0 when the entry has no components; otherwise the one good Probe must survive its neighbour's
  // or its own bad data.
  std::size_t probes;  // Probes that Box still gets
};

class BrokenData : public SceneLoader, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenData, IsLoggedWithFileObjectAndFieldAndTheRestLoads) {
  // The damaged entry is followed by the sound object Other, which proves that loading goes on
  // after the error.
  std::string scene = R"({"objects": [{"id": 1, "name": "Room", "children": [)" + std::string(GetParam().box) +
                      R"(, {"name": "Other", "components": [{"type": "Probe", "fields": {"count": 1}}]}]}]})";
  BuildResult result = world.LoadSceneJson(scene);
  // ElementsAre with one element also fails on a second error, so one mistake must not set off
  // further messages.
  EXPECT_THAT(result.errors, ElementsAre(GetParam().error));
  EXPECT_EQ(world.log().Errors(), result.errors) << "every error is logged";
  ASSERT_NE(Find("Room/Other"), nullptr);
  EXPECT_EQ(Find("Room/Other")->GetComponent<Probe>()->count, 1);
  GameObject* box = Find("Room/Box");
  ASSERT_NE(box, nullptr);
  auto probes = box->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), GetParam().probes);
  if (!probes.empty()) {
    // PROBE puts the label before the damaged field, so this checks that one bad field does not
    // throw away the component's others.
    EXPECT_EQ(probes.back()->label, "kept") << "the component's good fields are read";
  }
}

// Works by joining adjacent string literals, so the argument must itself be literals; commas
// inside them do not split it. Box gets id 2, which the event cases use as their call target.
#define BOX(components) R"({"id": 2, "name": "Box", "components": [)" components "]}"
// The text ends in a comma before the argument, so at least one field has to follow.
#define PROBE(fields) R"({"type": "Probe", "fields": {"label": "kept", )" fields "}}"

// Room has id 1 and no Probe, so it serves wherever a reference or call target must exist but be
// of the wrong type. 3000000000 is a valid integer but above 2147483647. List positions in
// messages count from zero, so "two" is numbers[1]. In IdOfAReplacedTransform, the WideTransform
// takes the place of the Transform with id 5, and the id goes with it. MissingTemplate drops its
// entry and blames the parent Room; the plain Box after it is there only so that the lookup of
// Room/Box succeeds.
INSTANTIATE_TEST_SUITE_P(
    SceneLoader, BrokenData,
    ::testing::Values(
        BrokenCase{"UnknownType", BOX(R"({"type": "Nope"}, )" PROBE(R"("count": 1)")),
                   "SCENE: Test: Room/Box (Nope): unknown component type", 1},
        BrokenCase{"AbstractType", BOX(R"({"type": "Tool"}, )" PROBE(R"("count": 1)")),
                   "SCENE: Test: Room/Box (Tool): the type cannot be added (it is abstract)", 1},
        BrokenCase{"UnknownField", BOX(PROBE(R"("nope": 1)")), "SCENE: Test: Room/Box (Probe).nope: unknown field", 1},
        BrokenCase{"UnknownEnumValue", BOX(PROBE(R"("mood": "Happy")")),
                   "SCENE: Test: Room/Box (Probe).mood: unknown value 'Happy' of Mood", 1},
        BrokenCase{"WrongValueType", BOX(PROBE(R"("count": "three")")),
                   "SCENE: Test: Room/Box (Probe).count: expected an integer from -2147483648 to 2147483647", 1},
        BrokenCase{"IntegerOutOfRange", BOX(PROBE(R"("count": 3000000000)")),
                   "SCENE: Test: Room/Box (Probe).count: expected an integer from -2147483648 to 2147483647", 1},
        BrokenCase{"WrongListElement", BOX(PROBE(R"("numbers": [1, "two"])")),
                   "SCENE: Test: Room/Box (Probe).numbers[1]: expected an integer from -2147483648 to 2147483647", 1},
        BrokenCase{"WrongVectorSize", BOX(PROBE(R"("offset": [1])")),
                   "SCENE: Test: Room/Box (Probe).offset: expected a list of 2 numbers", 1},
        BrokenCase{"UnknownStructField", BOX(PROBE(R"("loot": {"itm": "key"})")),
                   "SCENE: Test: Room/Box (Probe).loot.itm: unknown field of Loot", 1},
        BrokenCase{"DanglingReference", BOX(PROBE(R"("other": 99)")),
                   "SCENE: Test: Room/Box (Probe).other: dangling reference 99", 1},
        BrokenCase{"ReferenceOfTheWrongType", BOX(PROBE(R"("peer": 1)")),
                   "SCENE: Test: Room/Box (Probe).peer: reference 1 does not lead to a Probe", 1},
        BrokenCase{"IdOfAReplacedTransform",
                   BOX(R"({"id": 5, "type": "Transform"}, {"type": "WideTransform"}, )" PROBE(R"("anchor": 5)")),
                   "SCENE: Test: Room/Box (Probe).anchor: dangling reference 5", 1},
        BrokenCase{"MissingResource", BOX(PROBE(R"("text": "Notes/nope")")),
                   "SCENE: Test: Room/Box (Probe).text: missing resource 'Notes/nope'", 1},
        BrokenCase{"UnknownOperation", BOX(PROBE(R"("onFire": [{"target": 2, "type": "Probe", "call": "Nope"}])")),
                   "SCENE: Test: Room/Box (Probe).onFire[0]: unknown operation 'Nope' of Probe", 1},
        BrokenCase{"CallTargetWithoutThatComponent", BOX(PROBE(R"("onFire": [{"target": 1, "type": "Probe", "call": "Ping"}])")),
                   "SCENE: Test: Room/Box (Probe).onFire[0]: the target has no component Probe", 1},
        BrokenCase{"ArgumentOfTheWrongKind", BOX(PROBE(R"("onFire": [{"target": 2, "type": "Probe", "call": "Add", "arg": "x"}])")),
                   "SCENE: Test: Room/Box (Probe).onFire[0]: argument \"x\" does not fit a parameter of kind int", 1},
        BrokenCase{"DynamicArgumentOfTheWrongKind",
                   BOX(PROBE(R"("onCount": [{"target": 2, "type": "Probe", "call": "Say", "dynamic": true}])")),
                   "SCENE: Test: Room/Box (Probe).onCount[0]: operation 'Say' takes string, the event passes int", 1},
        BrokenCase{"DynamicFlagNotABool",
                   BOX(PROBE(R"("onCount": [{"target": 2, "type": "Probe", "call": "Add", "dynamic": 1}])")),
                   "SCENE: Test: Room/Box (Probe).onCount[0]: \"dynamic\" must be true or false", 1},
        BrokenCase{"UnknownObjectKey", R"({"id": 2, "name": "Box", "colour": "red"})",
                   "SCENE: Test: Room/Box: unknown key 'colour'", 0},
        BrokenCase{"DuplicateId", R"({"id": 1, "name": "Box"})", "SCENE: Test: Room/Box: id: id 1 is used twice", 0},
        BrokenCase{"MissingTemplate", R"({"template": "Props/Nope", "name": "Box"}, {"name": "Box"})",
                   "SCENE: Test: Room: missing template 'Props/Nope'", 0}),
    [](const auto& info) { return std::string(info.param.name); });

#undef BOX
#undef PROBE

TEST_F(SceneLoader, SyntaxErrorNamesLineAndColumnAndBuildsNothing) {
  content.Write("Scenes/Broken.scene.json", "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\" \"B\"}\n]}");
  // Uses the builder directly because the message must carry the name of a file.
  SceneBuilder builder(world.world(), world.registry(), &world.context().resources());
  BuildResult result = builder.BuildSceneFile((content / "Scenes/Broken.scene.json").string(), "Scenes/Broken.scene.json");
  EXPECT_FALSE(result.parsed);
  EXPECT_TRUE(result.roots.empty());
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_THAT(result.errors[0], ::testing::StartsWith("SCENE: Scenes/Broken.scene.json: syntax error at line 3, column 13: "));
}

TEST_F(SceneLoader, TemplateInstancesCopyTheTemplateAndApplyTheirOverrides) {
  // Three uses of the template's data: Big overrides name, position and count and adds an Echo and
  // a child; the second entry changes only its active state; Fan refers to id 1, which in this
  // scene is Big.
  BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "template": "Props/Crate", "name": "Big", "transform": {"position": [5, 0, 0]},
     "components": [{"type": "Probe", "fields": {"count": 9}}, {"type": "Echo"}],
     "children": [{"name": "Sticker"}]},
    {"template": "Props/Crate", "active": false},
    {"name": "Fan", "components": [{"type": "Probe", "fields": {"other": 1}}]}]})");
  EXPECT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
  GameObject* big = Find("Big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->tag(), "Prop");
  EXPECT_EQ(big->transform().localPosition(), Vector3(5, 0, 0));
  auto* probe = big->GetComponent<Probe>();
  // Listing a Probe changes the copied one. A second Probe here would mean that overrides are
  // added as new components.
  EXPECT_EQ(big->GetComponents<Probe>().size(), 1u) << "a component of the template's type overrides it";
  EXPECT_EQ(probe->count, 9);
  EXPECT_EQ(probe->label, "crate") << "fields not overridden keep the template's values";
  EXPECT_NE(big->GetComponent<Echo>(), nullptr) << "other types are added";
  // The template's children come first and the entry's own follow.
  ASSERT_EQ(big->children().size(), 2u);
  EXPECT_EQ(big->children()[0]->name(), "Lid");
  EXPECT_EQ(big->children()[1]->name(), "Sticker");
  // In the template this reference led to the template's Lid. The copy must lead to Big's Lid, or
  // instances would share state through the template.
  EXPECT_EQ(probe->other.get(), big->children()[0]) << "references inside the template lead into the instance";

  std::vector<GameObject*> roots = world.context().scenes().GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[1]->name(), "Crate");
  EXPECT_FALSE(roots[1]->activeSelf());
  // Still the template's 2, so the 9 given to Big was written to its copy and not to the template.
  EXPECT_EQ(roots[1]->GetComponent<Probe>()->count, 2);
  EXPECT_EQ(Find("Fan")->GetComponent<Probe>()->other.get(), big) << "the scene's ids reach the instance";
}

}  // namespace
}  // namespace engine::testing
