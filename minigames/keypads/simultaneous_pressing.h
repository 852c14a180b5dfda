// SimultaneousPressing: spots that must all be held at once (several fingers). Every press
// that leaves every spot held fires EventOnPressedAll. Shown by tests/tap_patterns_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"

class SimultaneousPressing : public engine::Behaviour {
 public:
  // Press and release receiver attached to each spot at start.
  class OnClickCollider : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
   public:
    engine::Ref<SimultaneousPressing> Manager;
    bool pressed = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
  };

  engine::Event<> EventOnPressedAll;
  std::vector<engine::Ref<engine::GameObject>> objectForClick;

  void Check();

 protected:
  void Start() override;

 private:
  std::vector<engine::Ref<OnClickCollider>> receivers_;
};
