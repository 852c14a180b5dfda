// DigitNumber: one seven-segment digit made of seven scene objects. Set shows the standard
// figure of 0..9 and refuses anything else without changing what is shown; Start shows `value`.
// Shown by tests/digit_clock_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class DigitNumber : public engine::Behaviour {
 public:
  int value = 0;  // the digit shown, 0..9
  engine::Ref<engine::GameObject> T;   // top
  engine::Ref<engine::GameObject> B;   // bottom
  engine::Ref<engine::GameObject> TR;  // top right
  engine::Ref<engine::GameObject> TL;  // top left
  engine::Ref<engine::GameObject> M;   // middle
  engine::Ref<engine::GameObject> BL;  // bottom left
  engine::Ref<engine::GameObject> BR;  // bottom right

  // False (nothing changes) unless 0 <= v <= 9.
  bool Set(int v);
  int Get() const { return value; }
  bool UpdateValue() { return Set(value); }
  void SetAllAcitve(bool active);
  void Disable() { SetAllAcitve(false); }

 protected:
  void Start() override { UpdateValue(); }
};
