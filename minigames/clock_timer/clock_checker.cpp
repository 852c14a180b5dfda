/*
 * Compares times as minutes since midnight, so 6:30 is 390; one inequality serves both modes.
 */
#include "minigames/clock_timer/clock_checker.h"

void ClockChecker::OnTimeChange(engine::Vector2Int time) {
  const int m = ToMinutes(time);
  const bool inside = ToMinutes(minTime) <= m && m <= ToMinutes(maxTime);
  if (inside != invertedRage) OnTargetTime.Invoke();
}
