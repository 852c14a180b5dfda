// OnColliderClickAddCollectable: every press on the object's collider adds `count` to the
// collectable `key` (no priority check) and, with playSound, plays the inventory's default
// pick-up sound; hiding a found piece is left to condition components.
// Shown by tests/collectables_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"

namespace Collectables {

class OnColliderClickAddCollectable : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string key;
  int count = 1;  // added per press; negative lowers the count
  bool playSound = true;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void AddCollectables();
};

}  // namespace Collectables
