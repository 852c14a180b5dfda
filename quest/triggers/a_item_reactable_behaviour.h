// AItemReactableBehaviour: base of the components that react to an item used on their object.
// A press with an item selected offers its key to every such component of the object not
// offered within the last 0.25 s of real time, clears the selection, stamps the object's click
// triggers and, when nobody accepted and none said its own refusal, says a line for items that
// do not fit (none when the list is empty). Shown by tests/item_use_test.cpp.
#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "quest/triggers/i_item_reactable.h"

class AItemReactableBehaviour : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public IItemReactable {
 public:
  static constexpr float kOfferInterval = 0.25f;  // seconds of real time between offers

  float evTime = std::numeric_limits<float>::lowest();  // real-time seconds of the last offer
  bool isUIItem = false;                                // ignore pointer presses

  void OnPointerDown(engine::PointerEventData& eventData) final;
  virtual void Validate() {}
};
