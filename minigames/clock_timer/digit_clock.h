// DigitClock: hours and minutes on four seven-segment digits, set by scene buttons. Every
// successful set saves (with saveInPrefs, as ints "TIMERS_" + prefsKey + "_H" / "_M") and fires
// TimeChange with the time shown. Out-of-range times are refused. When enabled it shows the
// stored time, unless that is 00:00 or nothing. Shown by tests/digit_clock_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/math/vector2_int.h"
#include "minigames/clock_timer/digit_number.h"

class DigitClock : public engine::Behaviour {
 public:
  static constexpr const char* PREFIX_FOR_SERIALIZATION = "TIMERS_";
  static constexpr const char* HOUR_POSTFIX = "_H";
  static constexpr const char* MINUTE_POSTFIX = "_M";

  bool saveInPrefs = false;
  std::string prefsKey;
  engine::Ref<DigitNumber> hour10Digit;
  engine::Ref<DigitNumber> hour01Digit;
  engine::Ref<DigitNumber> minute10Digit;
  engine::Ref<DigitNumber> minute01Digit;
  engine::Event<engine::Vector2Int> TimeChange;  // x hours, y minutes

  static bool IsValidHour(int hour) { return hour >= 0 && hour <= 23; }
  static bool IsValidMinute(int minute) { return minute >= 0 && minute <= 59; }

  engine::Vector2Int GetTime() const;
  bool SetTime(engine::Vector2Int time);
  bool SetHour(int hour);
  bool SetMinute(int minute);
  // Wraps within the half (0..23, 0..59); minutes never carry into the hours.
  void ChangeHour(int delta);
  void ChangeMinute(int delta);

 protected:
  void OnEnable() override;

 private:
  bool ShowHour(int hour);
  bool ShowMinute(int minute);
};
