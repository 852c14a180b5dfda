// OnColliderClickInventoryChange: a press that picks the object up. Unless the fly-out is
// ignored, the object flies to the screen's right edge on a routine of the quest root (so hiding
// the object does not stop it), then its inventory changes and checkpoint trigger run and the
// object goes back. A change whose object died on the way is still made. Presses during the
// flight are ignored, and the pick-up sound the press played is not played again by the change.
// Shown by tests/pick_up_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "quest/inventory/inventory_change_object.h"
#include "quest/triggers/a_clickable_behaviour.h"

class OnColliderClickInventoryChange : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  static constexpr float kFlySpeed = 30.f;     // world units per second (scaled)
  static constexpr float kArriveDistance = 0.1f;  // world units

  bool ignoreItemPickAnimation = false;
  std::function<void()> onPickAnimationStart;   // set by code
  std::function<void()> onPickAnimationFinish;  // set by code

  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  struct Change {
    std::string key;
    InventoryItemAction action = InventoryItemAction::ADD;
    bool playSound = true;
    std::shared_ptr<engine::AudioClip> customPickUpSound;
  };

  // Inventory changes, then the checkpoint trigger's changes.
  void RunChanges();
  // The clip the object's press sound plays, which the changes do not repeat.
  std::shared_ptr<engine::AudioClip> PressSound() const;
  static engine::Routine FlyOut(engine::Ref<OnColliderClickInventoryChange> self);

  bool flying_ = false;
};
