/*
 * Loads scenes from JSON and checks that the render components come out with the values written
 * there. The fixture writes a small PNG into the content folder its world uses, so scenes can name
 * it as a sprite. Loading returns a result whose error list is checked first; components are then
 * looked up by object name and read directly. Other tests call operations through the type
 * registry and check how bad field values are reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_test_support.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RenderWorldOptions;
using testing::TempDir;
using testing::TestWorld;

class RenderSceneData : public ::testing::Test {
 protected:
  RenderSceneData() {
    // Written after world_ is built but before a scene is loaded, which is when the file is
    // needed. Its 4 x 2 size lets a test recognise the sprite.
    testing::WritePng(dir_.path() / "Resources" / "art" / "key.png", *Texture::Solid(4, 2, {1, 2, 3, 255}));
  }

  // Gives null both when the object is missing and when it lacks the component, so a caller can
  // check one pointer before reading fields.
  template <class T>
  T* Loaded(const std::string& object) {
    GameObject* o = world_.world().Find(object);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Declared before world_ because the world's options take its path, and destroyed after it.
  TempDir dir_;
  TestWorld world_{RenderWorldOptions(100, 100, dir_.path())};
};

TEST_F(RenderSceneData, EveryComponentReadsItsFields) {
  // Enums are written as names, colours and rects as number arrays, and sprites as resource paths
  // without the extension. The values are mostly unlike plain defaults, so a field that was
  // skipped would tend to show.
  BuildResult result = world_.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
      "orthographicSize": 3, "backgroundColor": [0, 0.5, 1, 1], "depth": -1, "cullingMask": 7,
      "rect": [0, 0, 0.5, 1]}}]},
    {"id": 2, "name": "Key", "components": [{"type": "SpriteRenderer", "fields": {
      "sprite": "art/key", "color": [1, 0, 0, 0.5], "flipX": true, "flipY": true,
      "maskInteraction": "VisibleOutsideMask", "sortingLayerName": "Items", "sortingOrder": 4}}]},
    {"id": 3, "name": "Mask", "components": [{"type": "SpriteMask", "fields": {
      "sprite": "art/key", "alphaCutoff": 0.5}}]},
    {"id": 4, "name": "Rope", "components": [{"type": "LineRenderer", "fields": {
      "positions": [[0, 0, 0], [1, 2, 0]], "startWidth": 0.2, "endWidth": 0.1, "startColor": [1, 1, 1, 1],
      "endColor": [0, 0, 0, 1], "useWorldSpace": false, "loop": true}}]},
    {"id": 5, "name": "Sign", "components": [{"type": "TextMesh", "fields": {
      "text": "Exit", "fontSize": 40, "characterSize": 0.1, "anchor": "LowerRight", "alignment": "Center",
      "color": [0, 1, 0, 1]}}]},
    {"id": 6, "name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
      "duration": 2, "looping": false, "playOnAwake": false, "startLifetime": 0.5, "startSpeed": 3, "startSize": 0.2,
      "startColor": [1, 1, 0, 1], "emissionRate": 30, "maxParticles": 50, "gravityModifier": 1, "spreadAngle": 90,
      "useUnscaledTime": true, "stopAction": "Callback"}}]}
  ]})");
  // The message is evaluated only when the check fails, and then the list has a first element.
  EXPECT_TRUE(result.errors.empty()) << result.errors.front();
  EXPECT_TRUE(world_.log().Errors().empty());

  auto* cam = Loaded<Camera>("Cam");
  ASSERT_TRUE(cam);
  // The tag in the scene is what makes this the main camera.
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
  EXPECT_EQ(cam->backgroundColor, Color(0, 0.5f, 1, 1));
  EXPECT_EQ(cam->cullingMask, 7);
  EXPECT_EQ(cam->rect, (Rect{0, 0, 0.5f, 1}));

  auto* key = Loaded<SpriteRenderer>("Key");
  // Checks the component and its sprite together, as the next line reads through both.
  ASSERT_TRUE(key && key->sprite);
  // Matches the PNG's full size, so the path was resolved to the real file.
  EXPECT_EQ(key->sprite->rect(), (Rect{0, 0, 4, 2}));
  EXPECT_TRUE(key->flipX && key->flipY);
  EXPECT_EQ(key->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(key->sortingLayerName, "Items");
  EXPECT_EQ(key->sortingOrder, 4);

  EXPECT_FLOAT_EQ(Loaded<SpriteMask>("Mask")->alphaCutoff, 0.5f);

  auto* rope = Loaded<LineRenderer>("Rope");
  ASSERT_TRUE(rope);
  // The nested arrays became two separate points.
  EXPECT_EQ(rope->positionCount(), 2);
  EXPECT_FALSE(rope->useWorldSpace);
  EXPECT_TRUE(rope->loop);

  auto* sign = Loaded<TextMesh>("Sign");
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->anchor, TextAnchor::LowerRight);
  EXPECT_EQ(sign->alignment, TextAlignment::Center);
  EXPECT_EQ(sign->fontSize, 40);

  auto* sparks = Loaded<ParticleSystem>("Sparks");
  ASSERT_TRUE(sparks);
  EXPECT_EQ(sparks->stopAction, ParticleSystemStopAction::Callback);
  // A system plays as soon as it awakes unless told otherwise, so playOnAwake must have been
  // applied before that moment.
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_TRUE(sparks->useUnscaledTime);
  EXPECT_EQ(sparks->maxParticles, 50);
}

TEST_F(RenderSceneData, ParticleOperationsAreCallableByName) {
  // Switching off playOnAwake leaves the system idle, so the change after Play can only come from
  // the invoked operation.
  world_.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Sparks", "components": [
    {"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]})");
  auto* sparks = Loaded<ParticleSystem>("Sparks");
  ASSERT_TRUE(sparks);
  const TypeInfo* info = world_.registry().Find("ParticleSystem");
  // Both lookups can return null, and the calls below dereference their results.
  ASSERT_TRUE(info && info->FindOperation("Play"));
  // The operation gets the component to act on and an empty argument list.
  info->FindOperation("Play")->invoke(*sparks, {});
  EXPECT_TRUE(sparks->isPlaying());
  info->FindOperation("Stop")->invoke(*sparks, {});
  EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(RenderSceneData, UnknownEnumValueAndMissingSpriteAreReported) {
  BuildResult result = world_.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Key", "components": [
    {"type": "SpriteRenderer", "fields": {"maskInteraction": "Sometimes", "sprite": "art/none"}}]}]})");
  // ElementsAre fixes number and order: one error per bad field, in the order the scene lists
  // them.
  EXPECT_THAT(result.errors, ElementsAre(HasSubstr("Sometimes"), HasSubstr("art/none")));
  // Bad fields do not cost the object its component; the enum stays at None and the sprite stays
  // empty.
  auto* key = Loaded<SpriteRenderer>("Key");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->maskInteraction, SpriteMaskInteraction::None);
  EXPECT_FALSE(key->sprite);
}

}  // namespace
}  // namespace engine
