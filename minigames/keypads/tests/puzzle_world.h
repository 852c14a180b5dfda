// Test world of the lock puzzles: every module below the mini-games and the mini-games
// registered, the simulated platform (tilt), null audio, physics, input, animation and render installed, a main camera with
// a 2D raycaster (192 pixels per world unit on the 1080 x 1920 screen) and an event system,
// and taps, presses and drags on world points through the scripted finger.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/register_core.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/register_input.h"
#include "engine/locale/register_locale.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/pointer_room.h"
#include "engine/testing/test_world.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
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

namespace locks_test {

inline engine::testing::TestWorldOptions Options(std::filesystem::path contentRoot = {}) {
  engine::testing::TestWorldOptions options{
      .contentRoot = std::move(contentRoot),
      .registerTypes = minigames_test::RegisterEveryModule,
      .install =
          [](engine::Context& c) {
            engine::InstallPlatform(c);
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallPhysics2D(c);
            engine::InstallInput(c);
            engine::InstallAnimation(c);
            engine::InstallRender(c);
          }};
  options.device.Set("screen", "1080x1920");
  return options;
}

inline std::filesystem::path Content() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "content";
}

class PuzzleWorld : public engine::testing::TestWorld {
 public:
  struct WithContent {};
  // The sample content's resources, and no objects: the test loads a scene with its camera.
  explicit PuzzleWorld(WithContent) : TestWorld(Options(Content())) {}
  PuzzleWorld() : TestWorld(Options()) { room.Build(); }

  engine::InputSimulator& finger() { return room.finger(); }
  static engine::Vector2 Screen(engine::Vector3 world) { return engine::testing::PointerRoom::Screen(world); }
  // Plays the queued gestures to their end.
  void Settle(float dt = 1.f / 60.f) { room.Settle(0, 600, dt); }
  void TapAt(engine::Vector3 world, int finger_id = 0) {
    finger().Tap(Screen(world), finger_id);
    Settle();
  }
  void Tap(engine::GameObject* object) { TapAt(object->transform().position()); }

  // An object with a unit box collider (and a sprite renderer) at a world point.
  engine::GameObject* Key(std::string_view name, engine::Vector3 at, engine::GameObject* parent = nullptr) {
    engine::GameObject* key = CreateObject(name, parent);
    key->transform().SetPosition(at);
    key->AddComponent<engine::SpriteRenderer>();
    key->AddComponent<engine::BoxCollider2D>();
    return key;
  }
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1.f) {
    const int frames = static_cast<int>(seconds * 1000);
    return engine::AudioClip::Create(name, frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
  }
  // Copies of the clip the sound-effect player plays now.
  static int Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    int n = 0;
    for (const auto& [c, sources] : SoundManager::Instance()->dictSources())
      if (c == clip)
        for (const auto& s : sources) n += s.source && s.source->isPlaying() ? 1 : 0;
    return n;
  }

  engine::testing::PointerRoom room{*this};
};

}  // namespace locks_test
