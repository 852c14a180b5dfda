// Test world of the dial-family puzzles: render, 2D physics, input and null audio on a 200 x 200
// screen, every module's types registered, an active scene "Room", a main camera at 20 pixels per
// unit centred on the origin and an event system with a 2D raycaster, so the scripted finger
// presses and drags colliders as the program does; plus pointer events at world points.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input_module.h"
#include "engine/input/input_simulator.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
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

namespace puzzle_test {

// Notes what scene-bound event fields call on it, in order.
class EventJournal : public engine::Behaviour {
 public:
  static inline std::vector<std::string> notes;
  void Note(std::string text) { notes.push_back(std::move(text)); }
  void NoteBool(bool value) { notes.push_back(value ? "true" : "false"); }
};

// A one-second looping clip of silence, for turning sounds that must play.
inline std::shared_ptr<engine::AudioClip> Silence() {
  return engine::AudioClip::Create("silence", 8000, 1, 8000, std::vector<float>(8000, 0.f));
}

inline engine::testing::TestWorldOptions PuzzleOptions() {
  engine::testing::TestWorldOptions options;
  options.registerTypes = [](engine::TypeRegistry& r) {
    minigames_test::RegisterEveryModule(r);
    r.Add<EventJournal>("EventJournal").Operation("Note", &EventJournal::Note).Operation("NoteBool", &EventJournal::NoteBool);
  };
  options.install = [](engine::Context& c) {
    engine::InstallPlatform(c);
    engine::InstallPhysics2D(c);
    engine::InstallRender(c);
    engine::InstallInput(c);
    engine::InstallAudio(c, engine::AudioOutput::Null);
  };
  options.device.Set("screen", "200x200");
  return options;
}

class PuzzleTest : public ::testing::Test {
 protected:
  explicit PuzzleTest(engine::testing::TestWorldOptions options = PuzzleOptions()) : world(std::move(options)) {
    EventJournal::notes.clear();
    world.LoadSceneJson(R"({"objects": []})", "Room");
    room.Build();
    camera = engine::Camera::main();
  }

  engine::InputSimulator& finger() { return room.finger(); }
  engine::Vector2 ScreenOf(engine::Vector3 worldPoint) const { return engine::testing::PointerRoom::Screen(worldPoint); }
  // Steps frames until the scripted finger has played everything out.
  void PlayOut(int limit = 600) { room.Settle(0, limit); }
  // A drag over `seconds` between two world points, played out.
  void DragWorld(engine::Vector3 from, engine::Vector3 to, float seconds, int id = 0) {
    ASSERT_TRUE(finger().Drag(ScreenOf(from), ScreenOf(to), seconds, id));
    PlayOut();
  }

  // A pointer event whose current and press hits are the world point (on some object).
  engine::PointerEventData At(engine::Vector3 point, int pointerId = 0) const {
    engine::PointerEventData e;
    e.pointerId = pointerId;
    e.pointerCurrentRaycast.gameObject = &camera->gameObject();
    e.pointerCurrentRaycast.worldPosition = point;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    e.position = e.pressPosition = camera->WorldToScreenPoint(point);
    return e;
  }
  // The same with the press hit at another point.
  engine::PointerEventData From(engine::Vector3 press, engine::Vector3 now, int pointerId = 0) const {
    engine::PointerEventData e = At(now, pointerId);
    e.pointerPressRaycast.worldPosition = press;
    e.pressPosition = camera->WorldToScreenPoint(press);
    return e;
  }

  engine::testing::TestWorld world;
  engine::testing::PointerRoom room{world};
  engine::Camera* camera = nullptr;
};

}  // namespace puzzle_test
