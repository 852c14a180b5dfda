// Button: a selectable that raises onClick when a left click lands on it while it is active
// and interactable. Shown by tests/button_test.cpp.
#pragma once

#include "engine/core/reflect/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Clicks the button from code, under the same conditions as a pointer click.
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
