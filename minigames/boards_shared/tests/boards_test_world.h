// Test world of the board puzzles: every module's components, null audio, 2D physics, input,
// animation and rendering on a 1080 × 1920 screen, and a scene in the pointer room (5 units
// half-height, so 192 pixels per unit, world origin at the screen centre) with its finger.
// Counter::Hit(name) records what scene-bound event fields call; Playing(clip) counts a clip's plays.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/find.h"
#include "engine/core/register_core.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/pointer_room.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"
#include "minigames/register_minigames.h"
#include "minigames/tests/every_module.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/install_services.h"
#include "services/register_services.h"
#include "services/sound/sound_manager.h"

namespace boards_test {

class Counter : public engine::Behaviour {
 public:
  static inline std::vector<std::string> hits;
  void Hit(std::string name) { hits.push_back(std::move(name)); }
};

// With `content`, the sample quest's content root (its templates under Resources/Sample).
inline engine::testing::TestWorldOptions Options(bool content = false) {
  Counter::hits.clear();
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  engine::testing::TestWorldOptions options{
      .contentRoot = content ? std::filesystem::path(source ? source : ".") / "content" : std::filesystem::path(),
      .registerTypes =
          [](engine::TypeRegistry& r) {
            minigames_test::RegisterEveryModule(r);
            r.Add<Counter>("Counter").Operation("Hit", &Counter::Hit);
          },
      .install =
          [](engine::Context& c) {
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallPhysics2D(c);
            engine::InstallInput(c);
            engine::InstallAnimation(c);
            engine::InstallRender(c);
          }};
  options.device.Set("screen", "1080x1920");
  return options;
}

// A scene of the pointer room's camera (id 9001) and event system (9002), a Counter (id 9003,
// component 9004) and the given objects (a JSON list body without brackets).
inline std::string Room(const std::string& objects) {
  return "{\"objects\": [" + engine::testing::PointerRoom::Objects(5.f) +
         R"(,
    {"id": 9003, "name": "Counter", "components": [{"type": "Counter", "id": 9004}]})" +
         (objects.empty() ? std::string() : ",\n" + objects) + "]}";
}

// An event field entry that records `name` in Counter::hits.
inline std::string Hit(const std::string& name) {
  return R"([{"target": 9004, "call": "Hit", "arg": ")" + name + R"("}])";
}

// The screen pixel of a world point on the room's camera.
inline engine::Vector2 Screen(float x, float y) { return engine::testing::PointerRoom::Screen({x, y, 0.f}); }

class BoardsTest : public ::testing::Test {
 protected:
  void Load(const std::string& objects) {
    auto built = world.LoadSceneJson(Room(objects));
    ASSERT_THAT(built.errors, ::testing::IsEmpty());
  }
  engine::InputSimulator& finger() { return room.finger(); }
  // Steps until the scripted finger is done, then `extra` frames more.
  void Play(int extra = 2) { room.Settle(extra); }
  static std::vector<std::string>& Hits() { return Counter::hits; }
  // A one-second clip, and how many copies of it the effect player plays now.
  static std::shared_ptr<engine::AudioClip> Clip(std::string name) {
    return engine::AudioClip::Create(std::move(name), 1000, 1, 1000, std::vector<float>(1000, 0.1f));
  }
  static int Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    int count = 0;
    for (const auto& [played, sources] : SoundManager::Instance()->dictSources())
      if (played == clip)
        for (const SoundManager::Source& source : sources) count += source.IsPlayed() ? 0 : 1;  // IsPlayed() reads "free"
    return count;
  }

  engine::testing::TestWorld world{Options()};
  engine::testing::PointerRoom room{world};
};

}  // namespace boards_test
