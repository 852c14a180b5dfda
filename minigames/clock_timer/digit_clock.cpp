/*
 * The clock keeps no time of its own: the four digits hold it, GetTime reads it back and the
 * setters write to them. A setter checks the range, shows the digits, saves if asked and fires
 * TimeChange last, so listeners see the finished time. The Change methods and OnEnable go through
 * these same setters.
 */
#include "minigames/clock_timer/digit_clock.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/progress/utils.h"
#include "foundation/utils/plon_utils.h"

namespace {

int ValueOf(const engine::Ref<DigitNumber>& digit) { return digit ? digit->Get() : 0; }

// Splits a value into two digits: 47 gives 4 and 7, 5 gives 0 and 5. Both references are checked
// before either digit changes.
bool ShowPair(const engine::Ref<DigitNumber>& tens, const engine::Ref<DigitNumber>& units, int value) {
  if (!tens || !units) return false;
  return tens->Set(value / 10) && units->Set(value % 10);
}

}  // namespace

engine::Vector2Int DigitClock::GetTime() const {
  return {ValueOf(hour10Digit) * 10 + ValueOf(hour01Digit), ValueOf(minute10Digit) * 10 + ValueOf(minute01Digit)};
}

bool DigitClock::ShowHour(int hour) {
  if (!ShowPair(hour10Digit, hour01Digit, hour)) return false;
  if (saveInPrefs) Custom::Utils::SetProgress(prefsKey + HOUR_POSTFIX, PREFIX_FOR_SERIALIZATION, hour);
  return true;
}

bool DigitClock::ShowMinute(int minute) {
  if (!ShowPair(minute10Digit, minute01Digit, minute)) return false;
  if (saveInPrefs) Custom::Utils::SetProgress(prefsKey + MINUTE_POSTFIX, PREFIX_FOR_SERIALIZATION, minute);
  return true;
}

bool DigitClock::SetTime(engine::Vector2Int time) {
  if (!IsValidHour(time.x) || !IsValidMinute(time.y)) return false;
  if (!ShowHour(time.x) || !ShowMinute(time.y)) return false;
  TimeChange.Invoke(GetTime());
  return true;
}

bool DigitClock::SetHour(int hour) {
  if (!IsValidHour(hour) || !ShowHour(hour)) return false;
  TimeChange.Invoke(GetTime());
  return true;
}

bool DigitClock::SetMinute(int minute) {
  if (!IsValidMinute(minute) || !ShowMinute(minute)) return false;
  TimeChange.Invoke(GetTime());
  return true;
}

// Wrapping comes before the range check, so 23 + 1 is set as 0 instead of being refused.
void DigitClock::ChangeHour(int delta) { SetHour(PlonUtils::RollValueI(GetTime().x + delta, 0, 23)); }

void DigitClock::ChangeMinute(int delta) { SetMinute(PlonUtils::RollValueI(GetTime().y + delta, 0, 59)); }

void DigitClock::OnEnable() {
  // The digits' own values are the fallback when nothing usable is stored.
  engine::Vector2Int time = GetTime();
  if (saveInPrefs) {
    const engine::Vector2Int stored{Custom::Utils::GetProgress(prefsKey + HOUR_POSTFIX, PREFIX_FOR_SERIALIZATION, 0),
                                    Custom::Utils::GetProgress(prefsKey + MINUTE_POSTFIX, PREFIX_FOR_SERIALIZATION, 0)};
    // Both reads default to 0, so a missing pair looks like midnight; 0:30 still counts as stored.
    if (stored.x != 0 || stored.y != 0) {
      if (IsValidHour(stored.x) && IsValidMinute(stored.y))
        time = stored;
      else
        engine::Debug::LogError("DigitClock: stored time " + std::to_string(stored.x) + ":" + std::to_string(stored.y) +
                                    " under " + PREFIX_FOR_SERIALIZATION + prefsKey + " is out of range; showing the scene's time",
                                this);
    }
  }
  // The full setter also saves again, so a stored time that was out of range is replaced by the
  // one shown.
  SetTime(time);
}
