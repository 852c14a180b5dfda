// ClockChecker: bound to a DigitClock's TimeChange; fires OnTargetTime on every change that lands
// inside [minTime, maxTime] (both ends included), or outside it when invertedRage is set. The
// window cannot span midnight. Shown by tests/digit_clock_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/math/vector2_int.h"

class ClockChecker : public engine::Behaviour {
 public:
  engine::Vector2Int minTime;  // hours, minutes
  engine::Vector2Int maxTime;  // hours, minutes
  bool invertedRage = false;   // fire outside the window instead
  engine::Event<> OnTargetTime;

  void OnTimeChange(engine::Vector2Int time);
  static int ToMinutes(engine::Vector2Int time) { return time.x * 60 + time.y; }
};
