/*
 * Builds clips from JSON text, samples them at chosen times on sprite renderers, images, texts and
 * canvas groups, and checks the fields they write. The fixture puts two one-pixel PNGs under
 * Resources/Sprites, so a sprite key such as "Sprites/open" names a real file. The first three
 * tests write a clip into the content folder, load it back through Resources and call
 * SampleAnimation; the last one uses no clip and drives find, set and get on the bindings
 * directly. Errors are read from the world's log, which two of the tests require to be empty.
 */
#include "engine/anim/animation_bindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/tests/anim_fixture.h"
#include "engine/core/resources.h"
#include "engine/render/png.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Clips on renderers and interface graphics; sprites come from PNGs in the content folder.
class GraphicsClip : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the PNGs land on disk after the world is up but
  // before a test body loads them.
  GraphicsClip() {
    for (const char* name : {"closed", "open"}) {
      std::filesystem::path file = content.root() / "Resources" / "Sprites" / (std::string(name) + ".png");
      std::filesystem::create_directories(file.parent_path());
      const std::uint32_t pixel = 0xffffffff;
      std::string error;
      // ADD_FAILURE records the error and goes on to the next file; the fatal ASSERT_ macros
      // return from the function and so cannot be used in a constructor.
      if (!WritePngFile(file, 1, 1, &pixel, error)) ADD_FAILURE() << error;
    }
  }

  // Static, with content passed in, because it runs while world is still being initialised.
  static TestWorldOptions Options(const ContentDir& content) {
    TestWorldOptions options = AnimWorld(content);
    // Assigned over the install step in AnimWorld's options, so this one must install animation
    // itself as well as rendering.
    options.install = [](Context& c) {
      InstallRender(c);
      InstallAnimForTests(c);
    };
    return options;
  }

  // Uses EXPECT_TRUE because the ASSERT_ macros need a void function. A failed load therefore
  // still returns null, and each caller must assert on the clip before sampling it.
  std::shared_ptr<AnimationClip> Clip(const std::string& name, const char* text) {
    content.Write("Anim/" + name + ".anim.json", text);
    auto clip = Resources::Load<AnimationClip>("Anim/" + name);
    EXPECT_TRUE(clip) << name;
    return clip;
  }

  // Gives "none" for a null sprite, so a check on a cleared sprite compares text and never
  // dereferences null.
  static std::string SpritePath(const SpriteRenderer& r) { return r.sprite ? r.sprite->resourcePath() : "none"; }

  // Must stay declared above world, whose initialiser reads it.
  ContentDir content;
  TestWorld world{Options(content)};
};

TEST_F(GraphicsClip, FadesASpriteAndSwapsItsSprite) {
  // The slopes of -1 match the straight line from 1 down to 0 over one second, so alpha is 1 -
  // time: 0.25 gives 0.75. The sprite steps instead of blending: "Sprites/closed" holds until 0.5,
  // and at exactly 0.5 "Sprites/open" takes over.
  auto clip = Clip("door", R"({
    "curves": [{"type": "SpriteRenderer", "property": "color.a", "curve": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]}}],
    "discreteCurves": [
      {"type": "SpriteRenderer", "property": "sprite", "keys": [[0, "Sprites/closed"], [0.5, "Sprites/open"]]}]})");
  ASSERT_TRUE(clip);
  SpriteRenderer* door = world.CreateWith<SpriteRenderer>("Door");
  // Three different rgb values, so a curve that wrote the wrong channel would show in the colour
  // check below.
  door->color = Color(1, 0.5f, 0.25f, 1);

  // The last row goes back from 1 to 0.4 and expects the closed sprite again, so the result must
  // depend on the sampled time alone and not on the sample before it.
  const struct {
    float time;
    float alpha;
    const char* sprite;
  } samples[] = {{0, 1, "Sprites/closed"}, {0.25f, 0.75f, "Sprites/closed"}, {0.5f, 0.5f, "Sprites/open"},
                 {1, 0, "Sprites/open"},   {0.4f, 0.6f, "Sprites/closed"}};
  for (const auto& s : samples) {
    clip->SampleAnimation(door->gameObject(), s.time);
    EXPECT_NEAR(door->color.a, s.alpha, 1e-4f) << "at " << s.time;
    EXPECT_EQ(SpritePath(*door), s.sprite) << "at " << s.time;
    EXPECT_EQ(door->sprite, Resources::Load<Sprite>(s.sprite)) << "the cached resource, at " << s.time;
    EXPECT_EQ(door->color, Color(1, 0.5f, 0.25f, door->color.a)) << "rgb untouched, at " << s.time;
  }
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(GraphicsClip, MissingSpriteIsReportedOnceAndKeepsTheSpriteAndEmptyPathClears) {
  GameObject* lamp = world.CreateObject("Lamp");
  // The renderer sits on a child because the clip's path "Bulb" is resolved from the object being
  // sampled, here Lamp.
  SpriteRenderer* r = world.CreateObject("Bulb", lamp)->AddComponent<SpriteRenderer>();
  auto clip = Clip("bulb", R"({"discreteCurves": [{"path": "Bulb", "type": "SpriteRenderer", "property": "sprite",
    "keys": [[0, "Sprites/open"], [1, "Sprites/gone"], [2, ""]]}]})");
  ASSERT_TRUE(clip);
  clip->SampleAnimation(*lamp, 0);
  EXPECT_EQ(SpritePath(*r), "Sprites/open");
  // Both samples fall between the keys at 1 and 2, so both ask for the missing sprite. ElementsAre
  // with a single message then proves that the second request adds no error.
  clip->SampleAnimation(*lamp, 1);
  clip->SampleAnimation(*lamp, 1.5f);
  EXPECT_EQ(SpritePath(*r), "Sprites/open") << "a sprite that loads nothing leaves the old one";
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("ANIM: missing sprite 'Sprites/gone' for SpriteRenderer on Lamp/Bulb; sprite kept"));
  clip->SampleAnimation(*lamp, 2);
  EXPECT_EQ(SpritePath(*r), "none");
}

TEST_F(GraphicsClip, TintsAnImageAndFadesACanvasGroup) {
  // Label gets a Text but no Image, so its Image curve has no target. That curve is flat at 0 and
  // would pull the label's red to 0 if it were matched by property name alone; the empty error log
  // also shows that an absent component is not reported. Icon's sprite has a single key at 0.5,
  // yet samples at 0 and 0.25 must already show it.
  auto clip = Clip("menu", R"({
    "curves": [
      {"type": "CanvasGroup", "property": "alpha", "curve": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]}},
      {"path": "Icon", "type": "Image", "property": "color.g", "curve": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]}},
      {"path": "Icon", "type": "Image", "property": "color.b", "curve": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]}},
      {"path": "Label", "type": "Image", "property": "color.r", "curve": {"keys": [[0, 0], [1, 0]]}},
      {"path": "Label", "type": "Text", "property": "color.a", "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}],
    "discreteCurves": [{"path": "Icon", "type": "Image", "property": "sprite", "keys": [[0.5, "Sprites/open"]]}]})");
  ASSERT_TRUE(clip);
  GameObject* menu = world.CreateObject("Menu");
  CanvasGroup* group = menu->AddComponent<CanvasGroup>();
  Image* icon = world.CreateObject("Icon", menu)->AddComponent<Image>();
  Text* label = world.CreateObject("Label", menu)->AddComponent<Text>();
  // Taken before the first sample, so the expected rgb is whatever a new Text starts with.
  const Color labelColor = label->color;

  // Fade is 1 - time, while the label's alpha rises and equals time itself. The times are
  // quarters, which floats hold exactly, as suits the whole-colour comparisons below that state no
  // tolerance.
  const struct {
    float time;
    float fade;  // group alpha, and the icon's green and blue
  } samples[] = {{0, 1}, {0.25f, 0.75f}, {0.75f, 0.25f}, {1, 0}};
  for (const auto& s : samples) {
    clip->SampleAnimation(*menu, s.time);
    EXPECT_NEAR(group->alpha, s.fade, 1e-4f) << "at " << s.time;
    EXPECT_EQ(icon->color, Color(1, s.fade, s.fade, 1)) << "at " << s.time;
    EXPECT_EQ(icon->sprite, Resources::Load<Sprite>("Sprites/open")) << "the only key holds from the start";
    EXPECT_EQ(label->color, Color(labelColor.r, labelColor.g, labelColor.b, s.time))
        << "only the Text curve reaches a Text, at " << s.time;
  }
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST_F(GraphicsClip, EveryChannelWritesAndReadsItsOwnField) {
  GameObject* o = world.CreateObject("O");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* group = o->AddComponent<CanvasGroup>();
  auto* image = world.CreateObject("I")->AddComponent<Image>();
  auto* text = world.CreateObject("T")->AddComponent<Text>();
  // Each lambda reads the component directly. A binding whose set and get both used the same wrong
  // field would agree with itself, but not with this read.
  const struct {
    const char* type;
    const char* property;
    std::function<float()> field;
  } cases[] = {
      {"SpriteRenderer", "color.r", [&] { return sprite->color.r; }},
      {"SpriteRenderer", "color.g", [&] { return sprite->color.g; }},
      {"SpriteRenderer", "color.b", [&] { return sprite->color.b; }},
      {"SpriteRenderer", "color.a", [&] { return sprite->color.a; }},
      {"Image", "color.r", [&] { return image->color.r; }},
      {"Image", "color.g", [&] { return image->color.g; }},
      {"Image", "color.b", [&] { return image->color.b; }},
      {"Image", "color.a", [&] { return image->color.a; }},
      {"Text", "color.r", [&] { return text->color.r; }},
      {"Text", "color.g", [&] { return text->color.g; }},
      {"Text", "color.b", [&] { return text->color.b; }},
      {"Text", "color.a", [&] { return text->color.a; }},
      {"CanvasGroup", "alpha", [&] { return group->alpha; }},
  };
  const AnimationBindings& bindings = Current<AnimationBindings>();
  // Grows by 0.05 before each write, from 0.15 for the first case to about 0.75 for the last, so a
  // value left by an earlier case cannot pass for the current one and all stay within 0 to 1.
  float value = 0.1f;
  for (const auto& c : cases) {
    const FloatBinding* b = bindings.FindFloat(c.type, c.property);
    ASSERT_TRUE(b) << c.type << "." << c.property;
    // The type is wrapped in std::string so that == compares text; two const char pointers would
    // compare addresses. Image and Text live on objects of their own, the other two types on O.
    GameObject& owner = std::string(c.type) == "Image" ? image->gameObject()
                        : std::string(c.type) == "Text"  ? text->gameObject()
                                                         : *o;
    // find turns the owner into the component that set and get work on, so it must succeed before
    // either is called.
    Object* target = b->find(owner);
    ASSERT_TRUE(target) << c.type;
    value += 0.05f;
    b->set(*target, value);
    EXPECT_FLOAT_EQ(c.field(), value) << c.type << "." << c.property;
    EXPECT_FLOAT_EQ(b->get(*target), value) << c.type << "." << c.property;
  }
  for (const char* type : {"SpriteRenderer", "Image"}) EXPECT_TRUE(bindings.FindString(type, "sprite")) << type;
  // A type and a property that are each known elsewhere must still fail as a pair, and so must an
  // unknown channel of a known type.
  EXPECT_FALSE(bindings.FindString("Text", "sprite"));
  EXPECT_FALSE(bindings.FindFloat("Image", "color.x"));
}

}  // namespace
}  // namespace engine::testing
