// EventTrigger: raises onPointerDown and onPointerUp when the pointer presses and releases its
// object, for scene data that binds a press and a release (a held arrow button). The release
// goes to the object that took the press. Shown by tests/event_trigger_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"

namespace engine {

class EventTrigger final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace engine
