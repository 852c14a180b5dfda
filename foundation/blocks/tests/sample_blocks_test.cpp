// The sample's block templates, played as a room would hold them: tapped and swiped through the
// event system with the scripted finger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/find.h"
#include "engine/core/register_core.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_module.h"
#include "engine/core/scene_timer.h"
#include "engine/input/input_system.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/engine_components.h"
#include "engine/testing/pointer_room.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"

namespace {

// Templates are read from the content directory under QUEST_SOURCE_DIR, or under the working
// directory when the variable is unset.
engine::testing::TestWorldOptions Options() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  engine::testing::TestWorldOptions options{
      .contentRoot = std::filesystem::path(source ? source : ".") / "content",
      .registerTypes =
          [](engine::TypeRegistry& r) {
            engine::testing::RegisterEngineComponents(r);
            RegisterFoundationComponents(r);
          },
      .install =
          [](engine::Context& c) {
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallPhysics2D(c);
            engine::InstallInput(c);
            engine::InstallAnimation(c);
            engine::InstallRender(c);
          }};
  // The tests' pixel positions depend on this size: its centre is (540, 960), and with the pointer
  // room's 5 the scale is 1920 / (2 * 5) = 192 pixels to a unit.
  options.device.Set("screen", "1080x1920");
  return options;
}

// The pointer room and a room object holding the template.
std::string RoomWith(const std::string& templatePath) {
  return "{\"objects\": [" + engine::testing::PointerRoom::Objects(5.f) +
         R"(, {"id": 3, "name": "Room", "children": [{"id": 4, "template": ")" + templatePath + R"("}]}]})";
}

class SampleBlocks : public ::testing::Test {
 protected:
  // The room with the template placed at its centre, as a scene file places it.
  engine::GameObject* Place(const std::string& path, const std::string& name) {
    // Loading errors are reported but don't stop the test here; the callers assert that the
    // returned object exists.
    auto built = world.LoadSceneJson(RoomWith(path));
    EXPECT_THAT(built.errors, ::testing::IsEmpty());
    return engine::Find("Room/" + name);
  }
  engine::InputSimulator& finger() { return room.finger(); }

  // Must be declared before the room, which is built from it; members are constructed in this
  // order and destroyed in reverse.
  engine::testing::TestWorld world{Options()};
  engine::testing::PointerRoom room{world};
};

TEST_F(SampleBlocks, TheSwipeCardSlidesAwayUpwardsOnlyAndIsGoneOnceFaded) {
  ASSERT_NE(Place("Sample/Blocks/SwipeCard", "SwipeCard"), nullptr);
  // The pointer is kept because Find does not return inactive objects, and the card is inactive at
  // the end.
  engine::GameObject* card = engine::Find("Room/SwipeCard/Card");
  ASSERT_NE(card, nullptr);
  world.Step();
  // The card sits at the screen's centre (540, 960); 192 pixels make a world unit.
  finger().Drag({540.f, 960.f}, {540.f, 600.f}, 0.2f);
  // One second, well beyond the 0.2 s drag, so a wrongly accepted swipe would have time to show
  // SwipeDone.
  world.StepFrames(60);
  EXPECT_EQ(engine::Find("Room/SwipeCard/SwipeDone"), nullptr) << "downwards is refused";
  float highest = 0.f;
  finger().Drag({540.f, 960.f}, {560.f, 1300.f}, 0.2f);
  // Stops as soon as the card goes inactive, or after two seconds if it never does, so a failure
  // can't hang the test.
  for (int frame = 0; frame < 120 && card->activeSelf(); ++frame) {
    highest = std::max(highest, card->transform().position().y);
    world.Step();
  }
  EXPECT_NE(engine::Find("Room/SwipeCard/SwipeDone"), nullptr);
  // The swipe of (20, 340) pixels is almost vertical: two units along it rise 2 * 340 / 340.6,
  // about 1.997, so 1.9 leaves a small margin.
  EXPECT_GT(highest, 1.9f) << "two units along the swipe";
  EXPECT_FALSE(card->activeSelf()) << "faded, the card and its collider are gone";
  EXPECT_TRUE(world.log().Errors().empty());
}

TEST_F(SampleBlocks, TheLampFlashesOnATapEvenWhileTimeStands) {
  ASSERT_NE(Place("Sample/Blocks/AnimLamp", "AnimLamp"), nullptr);
  world.Step();
  // With scaled time stopped, the flash can only advance on unscaled time.
  engine::Time::SetTimeScale(0.f);
  finger().Tap({540.f, 960.f});
  // Half a second after the tap the flash is still running; the second check, at 70 frames or
  // about 1.17 s, finds it finished.
  world.StepFrames(30);
  EXPECT_EQ(engine::Find("Room/AnimLamp/Lit"), nullptr);
  world.StepFrames(40);
  EXPECT_NE(engine::Find("Room/AnimLamp/Lit"), nullptr);
  EXPECT_TRUE(world.log().Errors().empty());
}

}  // namespace
