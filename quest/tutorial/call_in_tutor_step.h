// CallInTutorStep: a press that counts only while the tutorial runs at the step isTutorStepIs;
// then it fires onClick, else the press is ignored. Main thread. Shown by tests/tutor_steps_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"

class CallInTutorStep final : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string isTutorStepIs;  // step id
  engine::Event<> onClick;

  void OnPointerDown(engine::PointerEventData& eventData) override;
};
