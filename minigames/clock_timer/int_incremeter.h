// IntIncremeter: a counter that adds delta up to maxValue and reports the value with OnChange
// on every call, also when it stays at the maximum. Shown by tests/timer_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"

class IntIncremeter : public engine::Behaviour {
 public:
  int value = 0;
  int delta = 1;
  int maxValue = 100;
  engine::Event<int> OnChange;

  void Increment();
};
