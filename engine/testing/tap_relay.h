// TapRelay: a component for engine tests and placeholder content that raises `onClick` when
// its object is clicked (pointer down and up over it), counting the clicks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"

namespace engine::testing {

class TapRelay : public Behaviour, public IPointerClickHandler {
 public:
  Event<> onClick;
  int clicks = 0;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::testing
