/*
 * Tests clips from three sources: files found through Resources, JSON text parsed in the test, and
 * clips built in code. The tests sample clips onto objects in a test world and compare transforms,
 * component values and logged errors. Each test gets its own content folder and world from the
 * fixture, so a file must be written before the load that asks for it, and errors pile up in the
 * log until cleared.
 */
#include "engine/anim/animation_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip_load.h"
#include "engine/anim/tests/anim_fixture.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

namespace engine::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Clip : public ::testing::Test {
 protected:
  // The text must be valid JSON, since parse throws otherwise; the path is what error messages
  // call the clip.
  std::shared_ptr<AnimationClip> Parse(const char* text, const char* path = "Anim/test") {
    return AnimationClipFromJson(nlohmann::json::parse(text), path);
  }

  // Declared before the world, which takes its root from it; members are destroyed in reverse, so
  // the folder outlives the world.
  ContentDir content;
  TestWorld world{AnimWorld(content)};
};

TEST_F(Clip, LoadsFromResourcesAndPosesAnObjectAndItsChildren) {
  // The x keys have tangents of 2, the slope between them, so that curve is a straight line; the
  // other two curves give no tangents and ease in and out. The data has no length entry, so the
  // last key, at 1, decides it.
  content.Write("Anim/door.anim.json", R"({
    "frameRate": 30, "wrapMode": "Loop",
    "curves": [
      {"type": "Transform", "property": "localPosition.x", "curve": {"keys": [[0, 0, 2, 2], [1, 2, 2, 2]]}},
      {"path": "Panel", "type": "Transform", "property": "localEulerAngles.z", "curve": {"keys": [[0, 0], [1, 90]]}},
      {"path": "Panel", "type": "Tint", "property": "alpha", "curve": {"keys": [[0, 1], [1, 0]]}}],
    "discreteCurves": [
      {"path": "Panel/Lamp", "type": "GameObject", "property": "active", "keys": [[0, false], [0.5, true]]},
      {"path": "Panel", "type": "Tint", "property": "sprite", "keys": [[0, "Sprites/closed"], [0.75, "Sprites/open"]]}],
    "events": [{"time": 0.25, "function": "Say", "stringParameter": "creak"}]})");
  auto clip = Resources::Load<AnimationClip>("Anim/door");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "door");
  EXPECT_FLOAT_EQ(clip->length(), 1) << "the latest key";
  EXPECT_EQ(clip->frameRate(), 30);
  EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
  ASSERT_EQ(clip->events().size(), 1u);
  EXPECT_EQ(clip->events()[0].stringParameter, "creak");

  GameObject* door = world.CreateObject("Door");
  GameObject* panel = world.CreateObject("Panel", door);
  Tint* tint = panel->AddComponent<Tint>();
  GameObject* lamp = world.CreateObject("Lamp", panel);
  lamp->SetActive(false);

  // At 0.8 the line gives 2 * 0.8 = 1.6. The eased share is 0.64 * (3 - 1.6) = 0.896, so the angle
  // is 80.64 and alpha 0.104. Both discrete curves have passed their second key, at 0.5 and 0.75.
  clip->SampleAnimation(*door, 0.8f);
  EXPECT_NEAR(door->transform().localPosition().x, 1.6f, 1e-4f);
  EXPECT_NEAR(panel->transform().localEulerAngles().z, 90 * (0.8f * 0.8f * (3 - 2 * 0.8f)), 1e-2f);
  EXPECT_NEAR(tint->alpha, 1 - 0.8f * 0.8f * (3 - 2 * 0.8f), 1e-4f);
  EXPECT_EQ(tint->sprite, "Sprites/open");
  EXPECT_TRUE(lamp->activeSelf()) << "an inactive child is found and switched on";

  // Sampling an earlier time goes back to the first discrete keys, so the result depends on the
  // time asked for and not on the sample before.
  clip->SampleAnimation(*door, 0.1f);
  EXPECT_EQ(tint->sprite, "Sprites/closed");
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(Clip, UnknownBindingIsAnErrorNamingClipAndBindingAndTheRestLoads) {
  auto clip = Parse(R"({"curves": [
    {"path": "Body", "type": "SpriteRenderer", "property": "color.x", "curve": {"keys": [[0, 1], [1, 0]]}},
    {"type": "Transform", "property": "localScale.y", "curve": {"keys": [[0, 1], [2, 3]]}}]})");
  ASSERT_TRUE(clip);
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("ANIM: clip Anim/test: unknown binding SpriteRenderer.color.x (path \"Body\"); curve skipped"));
  ASSERT_EQ(clip->curves().size(), 1u);
  GameObject* o = world.CreateObject("O");
  clip->SampleAnimation(*o, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale().y, 2);
}

TEST_F(Clip, BadEntriesAreReportedAndLeftOut) {
  // Each text is valid JSON with something to refuse. The third also has keys that are no list,
  // yet only its unknown key is reported, so one bad entry gives one error.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"curves": [{"property": "localPosition.x", "curve": {"keys": []}}]})", "curves[0]: a curve needs \"type\""},
      {R"({"curves": [{"type": "Transform", "property": "localPosition.x"}]})", "curves[0]: missing \"curve\""},
      {R"({"curves": [{"type": "Transform", "property": "localPosition.x", "curve": {"keys": 1}, "x": 0}]})",
       "curves[0]: unknown key 'x'"},
      {R"({"discreteCurves": [{"type": "GameObject", "property": "active", "keys": [[0, true], [1, "on"]]}]})",
       "discreteCurves[0].keys[1]: expected [time, value] with values of one kind"},
      {R"({"discreteCurves": [{"type": "GameObject", "property": "active"}]})", "discreteCurves[0]: expected \"keys\""},
      {R"({"events": [{"time": 0.5}]})", "events[0]: an event needs \"time\" and \"function\""},
      {R"({"length": 1, "events": [{"time": 2, "function": "Step"}]})", "events[0]: time 2.0 lies outside the clip"},
      {R"({"events": [{"time": 0, "function": "Step", "intParameter": 1.5}]})", "events[0]: unknown key or wrong value"},
      {R"({"wrapMode": "Sometimes"})", "wrapMode: unknown wrap mode \"Sometimes\""},
      {R"({"frameRate": 0})", "frameRate: expected a number of at least"},
      {R"({"speed": 2})", "unknown key 'speed'"},
  };
  for (const auto& [text, message] : cases) {
    // Without this the errors of earlier cases would still be in the log, and the match on exactly
    // one would fail.
    world.log().Clear();
    auto clip = Parse(text);
    ASSERT_TRUE(clip) << text;
    EXPECT_THAT(world.log().Errors(), ElementsAre(AllOf(HasSubstr("ANIM: clip Anim/test: "), HasSubstr(message))))
        << text;
    EXPECT_TRUE(clip->curves().empty() && clip->events().empty()) << text;
  }
}

TEST_F(Clip, UnreadableFileIsNoneWithAnError) {
  content.Write("Anim/broken.anim.json", "{\"curves\": [");
  // 1e400 does not fit a double, so parsing fails and there is no clip. 1e300 fits a double but
  // not a float, so the file parses and only the length is refused.
  content.Write("Anim/huge.anim.json", "{\"length\": 1e400}");
  content.Write("Anim/long.anim.json", "{\"length\": 1e300}");
  EXPECT_FALSE(Resources::Load<AnimationClip>("Anim/broken"));
  EXPECT_FALSE(Resources::Load<AnimationClip>("Anim/huge"));
  EXPECT_THAT(world.log().Errors(),
              ElementsAre(HasSubstr("ANIM: clip Anim/broken: not valid JSON"),
                          "ANIM: clip Anim/huge: not valid JSON (number out of range at line 1, column 12: number "
                          "overflow parsing '1e400')"));
  world.log().Clear();
  ASSERT_TRUE(Resources::Load<AnimationClip>("Anim/long"));
  EXPECT_THAT(world.log().Errors(), ElementsAre(HasSubstr("length: expected a number of at least 0")));
  EXPECT_FALSE(Resources::Load<AnimationClip>("Anim/missing"));
}

TEST_F(Clip, CodeBuiltClipsCheckBindingsAndLengthFollowsKeysAndEvents) {
  AnimationClip clip;
  clip.SetIdentity("wave", "");
  EXPECT_TRUE(clip.SetCurve({"", "Transform", "localPosition.y"}, AnimationCurve::Linear(0, 0, 1, 1)));
  EXPECT_FALSE(clip.SetCurve({"", "Transform", "position.y"}, AnimationCurve::Linear(0, 0, 1, 1)));
  EXPECT_THAT(world.log().Errors(), ElementsAre(HasSubstr("ANIM: clip wave: unknown binding Transform.position.y")));
  // The event at 2.5 lies past the last curve key at 1 and so stretches the clip.
  clip.AddEvent({2.5f, "Step"});
  EXPECT_FLOAT_EQ(clip.length(), 2.5f);
  clip.SetLength(4);
  EXPECT_FLOAT_EQ(clip.length(), 4);
  EXPECT_TRUE(clip.SetCurve({"", "Transform", "localPosition.y"}, AnimationCurve::Constant(0, 1, 7)));
  EXPECT_EQ(clip.curves().size(), 1u) << "a curve of the same binding is replaced";
}

TEST_F(Clip, BindingsReadBackThroughTheirGetters) {
  GameObject* o = world.CreateObject("O");
  const AnimationBindings& bindings = Current<AnimationBindings>();
  const std::pair<const char*, float> cases[] = {{"localPosition.z", 3}, {"localScale.x", 2}, {"localEulerAngles.z", 45}};
  for (const auto& [property, value] : cases) {
    const FloatBinding* b = bindings.FindFloat("Transform", property);
    ASSERT_TRUE(b) << property;
    Object* target = b->find(*o);
    b->set(*target, value);
    EXPECT_NEAR(b->get(*target), value, 1e-3f) << property;
  }
  const FloatBinding* active = bindings.FindFloat("GameObject", "active");
  active->set(*active->find(*o), 0);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(active->get(*o), 0);
  EXPECT_FALSE(bindings.FindFloat("Tint", "sprite")) << "string properties are apart";
  EXPECT_TRUE(bindings.FindString("Tint", "sprite"));
}

TEST_F(Clip, SamplingStopsWhenASetterDestroysTheObject) {
  AnimationClip clip;
  // A constant 0 switches the object off, which runs OnDisable below and destroys the object in
  // mid-sample. The position curve is still in the clip then and must not be written to the dead
  // object.
  ASSERT_TRUE(clip.SetCurve({"", "GameObject", "active"}, AnimationCurve::Constant(0, 1, 0)));
  ASSERT_TRUE(clip.SetCurve({"", "Transform", "localPosition.x"}, AnimationCurve::Constant(0, 1, 5)));
  GameObject* o = world.CreateObject("O");
  struct Destroyer : Behaviour {
    void OnDisable() override { DestroyImmediate(&gameObject()); }
  };
  o->AddComponent<Destroyer>();
  // The raw pointer dangles after the sample, so the check goes through a Ref, which turns false
  // once its object is destroyed.
  Ref<GameObject> alive(o);
  clip.SampleAnimation(*o, 0.5f);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace engine::testing
