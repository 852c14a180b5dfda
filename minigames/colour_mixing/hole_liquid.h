// HoleLiquid: one vessel of the colour-mixing puzzle. Each pour fills the next of four liquid
// layers in the vessel's new mix colour; a fifth pour overflows and empties it 1.5 s later
// (unsaved). Its state lives in the preference store under "Hole..." keys of its object's name,
// written only by Save and read when it starts. Shown by tests/colour_mixing_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

class ColorsManager;

class HoleLiquid : public engine::Behaviour {
 public:
  static constexpr int kEmpty = 4;  // slot code of an empty slot; 0, 1, 2 are the base liquids

  engine::Ref<ColorsManager> manager;
  int level = 0;                                          // pours since last emptied, 0..4
  std::vector<engine::Ref<engine::SpriteRenderer>> Liquid;  // the four liquid layers
  std::vector<engine::Ref<engine::SpriteRenderer>> Blicks;  // one highlight per layer
  engine::Color newColor;                                 // the current mix colour
  std::vector<int> colors{kEmpty, kEmpty, kEmpty, kEmpty};  // four slot codes, kept sorted
  engine::Ref<engine::Animation> animation;               // played when an overfilled vessel empties
  bool trueColor = false;                                 // holds its target mix
  engine::Ref<engine::ParticleSystem> myParticle;         // smoke in the mix colour
  std::shared_ptr<engine::AudioClip> failSound;           // optional, at an overflow
  float delay = 1.f;                                      // seconds a layer's fill lasts

  void AddColor(int colorCode);
  void Save();
  void Load();
  void ResetMe();
  void SmokeMe();

 protected:
  void Start() override { Load(); }

 private:
  engine::Routine ChangeColor(engine::Ref<engine::SpriteRenderer> renderer, engine::Color toColor);
  engine::Routine End();
  void Empty();
};
