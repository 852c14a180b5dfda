// Sprite order helpers: ChangeMaskInteraction sets how the sprites below its object meet masks
// (gathered once, inactive ones included); ReOrderByZ stacks the sprites below its object in
// depth, last in hierarchy order first. Shown by tests/render_order_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class ChangeMaskInteraction : public engine::Behaviour {
 public:
  bool pickAllChildRenderersOnAwake = true;  // gather at creation and before the first change
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;  // may be pre-filled
  bool spriteRenderersObtained = false;

  // 0 none, 1 visible inside the mask, 2 visible outside the mask.
  void SetMaskInteraction(int maskInteraction);
  void SetMaskInteraction(engine::SpriteMaskInteraction maskInteraction);
  void SetVisibleInsideMask() { SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask); }
  void SetVisibleOutsideMask() { SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask); }
  void SetNone() { SetMaskInteraction(engine::SpriteMaskInteraction::None); }

 protected:
  void Awake() override;

 private:
  void Gather();
};

class ReOrderByZ : public engine::Behaviour {
 public:
  // Takes the sprites below its object in hierarchy order, reversed; the i-th gets sorting order
  // 0 and world z = -i. Flat siblings end with the first frontmost at -(count - 1).
  void Reorder();
};
