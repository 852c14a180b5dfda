// RandomItemActivator: shows one of its items at a time, switching in order or at random every
// updateRate + r * randomAddition scaled seconds, optionally cross-fading the sprites' alpha.
// Disabling stops the cycle and restores the gathered sprites' alpha to 1.
// Shown by tests/random_item_activator_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"

class RandomItemActivator : public engine::Behaviour {
 public:
  bool forceToKeepOrder = false;
  float updateRate = 1.f;            // seconds of scaled time between switches
  float randomAddition = 0.5f;       // up to this many seconds more, at random
  bool useAlphaCrossFade = false;
  float alphaCrossFadeTime = 0.5f;   // seconds of scaled time
  bool pickAllChildren = false;      // items = the direct children, at creation
  std::vector<engine::Ref<engine::GameObject>> items;
  int activeItemIndex = -1;

  // Per item, the sprite renderers gathered on the first cross-fade pass.
  const std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>>& spriteRenderers() const {
    return spriteRenderers_;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Cycle();
  engine::Routine CrossFade();
  int NextIndex() const;
  void Activate(int index);
  float Period() const;
  void SetAlpha(int item, float alpha);

  std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> spriteRenderers_;
  bool gathered_ = false;
  engine::Coroutine cycle_;
};
