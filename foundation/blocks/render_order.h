// Sprite order helpers: ChangeMaskInteraction sets how the sprites below its object meet masks
// (gathered once, inactive ones included); ReOrderByZ stacks the sprites below its object in
// depth, the first in hierarchy order frontmost. Shown by tests/render_order_test.cpp.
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
  // Sorting order 0 for all; world z from -(count - 1) for the first to 0 for the last, each
  // exactly, children included.
  void Reorder();
};
