/*
 * The sum is made in long long, so it cannot overflow before the cap.
 */
#include "minigames/clock_timer/int_incremeter.h"

#include <algorithm>

void IntIncremeter::Increment() {
  value = static_cast<int>(std::min<long long>(static_cast<long long>(value) + delta, maxValue));
  OnChange.Invoke(value);
}
