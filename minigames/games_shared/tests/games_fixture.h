// Test world of the drag and cutting games: every module's components registered as the program
// does, physics, input, animation, render and null audio installed on a 200 x 200 screen, a main
// camera showing 20 pixels per unit around the origin, an event system with a 2D raycaster, and
// helpers for pointer data at world points and for the clips the effect player was given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/game_object.h"
#include "engine/core/register_core.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input_module.h"
#include "engine/input/input_simulator.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/pointer_events.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/pointer_room.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"
#include "foundation/register_foundation.h"
#include "minigames/register_minigames.h"
#include "minigames/tests/every_module.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/install_services.h"
#include "services/register_services.h"
#include "services/sound/sound_manager.h"

namespace games_test {

inline engine::testing::TestWorldOptions Options() {
  engine::testing::TestWorldOptions options;
  options.registerTypes = minigames_test::RegisterEveryModule;
  options.install = [](engine::Context& c) {
    engine::InstallPlatform(c);
    engine::InstallAudio(c, engine::AudioOutput::Null);
    engine::InstallPhysics2D(c);
    engine::InstallInput(c);
    engine::InstallAnimation(c);
    engine::InstallRender(c);
    engine::InstallUi(c);
  };
  options.device.Set("screen", "200x200");
  return options;
}

class GamesTest : public ::testing::Test {
 protected:
  GamesTest() {
    room.Build();
    camera = engine::Camera::main();
  }

  engine::InputSimulator& sim() { return room.finger(); }
  engine::Vector2 ScreenOf(engine::Vector3 worldPoint) const { return engine::testing::PointerRoom::Screen(worldPoint); }
  // Steps frames until the simulated finger has played everything out.
  void PlayOut(int limit = 600) { room.Settle(0, limit); }
  // Pointer data at a world point, as the event system fills it for a hit there.
  engine::PointerEventData At(engine::Vector3 worldPoint, engine::GameObject* hit = nullptr) const {
    engine::PointerEventData data;
    data.position = data.pressPosition = ScreenOf(worldPoint);
    data.pointerCurrentRaycast.gameObject = hit;
    data.pointerCurrentRaycast.worldPosition = worldPoint;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    return data;
  }
  // The clips the effect player has been given, in first-play order.
  static std::vector<std::shared_ptr<engine::AudioClip>> Played() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const auto& [clip, sources] : SoundManager::Instance()->dictSources()) clips.push_back(clip);
    return clips;
  }
  // An interface image covering the screen rectangle from `corner` of `size` pixels.
  engine::Image* UiImage(engine::Vector2 corner, engine::Vector2 size) {
    engine::GameObject* canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>()->Refresh();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* o = world.CreateObject("Panel", canvasObject);
    engine::RectTransform& rt = engine::GetOrAddRectTransform(*o);
    rt.anchorMin = rt.anchorMax = rt.pivot = engine::Vector2::zero();
    rt.sizeDelta = size;
    rt.anchoredPosition = corner;
    rt.SyncPosition();
    return o->AddComponent<engine::Image>();
  }
  static std::shared_ptr<engine::AudioClip> Clip(std::string_view name) {
    return engine::AudioClip::Create(std::string(name), 100, 1, 1000, std::vector<float>(100, 0.f));
  }

  engine::testing::TestWorld world{Options()};
  engine::testing::PointerRoom room{world};
  engine::Camera* camera = nullptr;
};

}  // namespace games_test
