// SafeMiniGamePuzzle: a numbered piece of the safe's lock. A tap sends the master key down,
// across under the piece's slot and up to it (colliders off meanwhile), then selects the piece;
// the second selection of a pair swaps the two and drops the key. Shown by tests/safe_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "quest/triggers/a_clickable_behaviour.h"

class SafeMiniGameManager;

class SafeMiniGamePuzzle : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  static constexpr float kVerticalSpeed = 5.f;  // world units per second
  static constexpr float kAcrossSpeed = 10.f;

  engine::Ref<SafeMiniGameManager> Manager;
  bool onSelectNow = false;
  engine::Ref<engine::GameObject> nowSelectSprite;     // the selection mark
  engine::Ref<engine::GameObject> truePositionSprite;  // shown while in its own slot
  int key = 0;      // the slot where the piece belongs, from 1
  int currKey = 0;  // the slot where it stands now, from 1

  void OnPointerDown(engine::PointerEventData& eventData) override;
  engine::Routine MoveDown();
  engine::Routine MoveMasterKey();
  engine::Routine MoveUp();
  engine::Routine MoveDownOnEndSwipe();
  void SelectThis();

 private:
  // Moves the master key to `target`; true once it stands there.
  engine::Routine KeyTo(engine::Vector3 target, float speed);
  // The marker of the slot the piece stands in, or none (logged).
  engine::Transform* SlotMarker();
};
