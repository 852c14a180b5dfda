// TapRelay: raises `onClick` when its object is clicked (pointer down and up over it) and
// counts the clicks. Registered as "TapRelay" by RegisterInputComponents; shown by
// tap_relay_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"

namespace engine {

class TapRelay : public Behaviour, public IPointerClickHandler {
 public:
  Event<> onClick;
  int clicks = 0;  // clicks so far

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
