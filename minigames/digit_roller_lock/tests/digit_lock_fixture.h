// Fixture of the digit-lock tests: a lock "Lock" of three drag rollers (boxes 1 x 3 at x -1.5, 0
// and 1.5, each with a "Digit" image child) over ten digit images, combination 1-2-3 from 0-0-0,
// with "tick", "locked" and "unlocked" sound sets and a blocker. The lock is built inactive so a
// test can set it up before its creation and first enable (Open()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "minigames/digit_roller_lock/lock_digit_roller.h"
#include "minigames/digit_roller_lock/lock_digits_window.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "services/sound/play_sound.h"

namespace digit_test {

class DigitLockTest : public puzzle_test::PuzzleTest {
 protected:
  DigitLockTest() {
    for (int i = 0; i < 10; ++i)
      images.push_back(engine::Sprite::Create(engine::Texture::Solid(1, 1, engine::Color32{10, 20, 30, 255})));
    sounds = world.CreateWith<PlaySound>("Sounds");
    sounds->source = sounds->gameObject().AddComponent<engine::AudioSource>();
    sounds->source->playOnAwake = false;
    for (const char* set : {"tick", "locked", "unlocked"}) {
      PlaySound::RandClipInfo info;
      info.name = set;
      info.clips = {puzzle_test::Silence()};
      info.source = sounds->gameObject().AddComponent<engine::AudioSource>();
      info.source->playOnAwake = false;
      sounds->randSounds.push_back(info);
    }
    blocker = world.CreateObject("Blocker");
    blocker->SetActive(false);

    engine::GameObject* lock = world.CreateObject("Lock");
    lock->SetActive(false);
    window = lock->AddComponent<LockDigitsWindow>();
    window->digits = images;
    window->snd = sounds;
    window->stateChangeSounds = sounds;
    window->uiBlocker = blocker;
    window->defCombination = {0, 0, 0};
    window->trueCombination = {1, 2, 3};
    window->prefsKey = "k";
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* r = world.CreateObject("R" + std::to_string(i), lock);
      r->transform().SetPosition({-1.5f + 1.5f * static_cast<float>(i), 0, 0});
      r->AddComponent<engine::BoxCollider2D>()->size = {1, 3};
      world.CreateObject("Digit", r)->AddComponent<engine::SpriteRenderer>();
      auto* roller = r->AddComponent<LockDigitRoller>();
      rollers.push_back(roller);
      window->rollers.push_back(roller);
    }
    window->OnTrueCombination.AddListener([this] { events.push_back("true"); });
    window->OnFalseCombination.AddListener([this] { events.push_back("false"); });
  }

  void Open() { window->gameObject().SetActive(true); }
  int Shown(int roller) const {
    const auto& sprite = rollers[static_cast<std::size_t>(roller)]->spriteRenderer()->sprite;
    for (std::size_t i = 0; i < images.size(); ++i)
      if (images[i] == sprite) return static_cast<int>(i);
    return -1;
  }
  engine::Transform& Image(int roller) const {
    return rollers[static_cast<std::size_t>(roller)]->spriteRenderer()->transform();
  }
  // A press and release at local heights of a roller's box.
  void Tap(int roller, float fromY, float toY) {
    const float x = rollers[static_cast<std::size_t>(roller)]->transform().position().x;
    auto down = At({x, fromY, 0});
    auto up = At({x, toY, 0});
    rollers[static_cast<std::size_t>(roller)]->OnPointerDown(down);
    rollers[static_cast<std::size_t>(roller)]->OnPointerUp(up);
  }

  std::vector<std::shared_ptr<engine::Sprite>> images;
  PlaySound* sounds = nullptr;
  engine::GameObject* blocker = nullptr;
  LockDigitsWindow* window = nullptr;
  std::vector<LockDigitRoller*> rollers;
  std::vector<std::string> events;
};

}  // namespace digit_test
