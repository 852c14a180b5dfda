// AClickableBehaviour: base of the clickable scene objects. IsClickInPriority refuses a press
// while an item is selected on an object that reacts to items, and within 0.25 s of scaled game
// time after an item use on the object (the item-use road stamps lastReactionTime).
// Shown by tests/click_triggers_test.cpp.
#pragma once

#include "engine/core/component.h"

class AClickableBehaviour : public engine::Behaviour {
 public:
  static constexpr float kReactionTime = 0.25f;  // seconds of scaled game time

  float lastReactionTime = 0.f;            // scaled seconds of the object's last item use
  int isGameObjectHaveItemReactable = -1;  // -1 unknown, 0 no, 1 yes; looked up once

  bool IsClickInPriority();
  // True while the scaled clock is below lastReactionTime + 0.25 s.
  bool IsReactionNow() const;
};
