// GlobalScripts::HintButton: a placement-only hint button. On its first frame it moves to the
// main camera's viewport point (0.93, 0.89) at distance 5 and takes the local scale 0.8; a press
// does nothing. Shown by tests/hint_system_test.cpp.
#pragma once

#include "engine/input/pointer_events.h"
#include "quest/triggers/a_clickable_behaviour.h"

namespace GlobalScripts {

class HintButton : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  int hintGlobalNumber = 0;  // read by nothing

  virtual void ShowHint() {}
  void OnPointerDown(engine::PointerEventData&) override {}

 protected:
  void Start() override;
  // The first-frame placement.
  virtual void PlaceOnScreen();
};

}  // namespace GlobalScripts
