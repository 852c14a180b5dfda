/*
 * Turns each frame's real length into the values that Time serves. BeginFrame advances the frame
 * clocks, and BeginFixedStep and EndFixedStep bracket a fixed step in which time and deltaTime
 * show the fixed clock. The static Time functions read and write the current context's TimeState.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/current.h"

namespace engine {

double SteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeState::TimeState(const Clock& clock) : startRealtime(clock.Now()), clock_(&clock) {}

void TimeState::BeginFrame(float unscaledDelta) {
  if (!(unscaledDelta >= 0)) unscaledDelta = 0;  // also catches NaN
  ++frameCount;
  unscaledDeltaTime = unscaledDelta;
  unscaledTime += unscaledDelta;
  deltaTime = std::min(unscaledDelta, maximumDeltaTime) * timeScale;
  // The sum is kept in double and narrowed afterwards, so small deltas are not lost once the time
  // is large.
  timeAsDouble += deltaTime;
  time = static_cast<float>(timeAsDouble);
  smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}

void TimeState::BeginFixedStep() {
  // There is one saved slot, so each step must end before the next begins; a nested begin would
  // save the fixed values over the frame's.
  inFixedStep = true;
  savedDeltaTime_ = deltaTime;
  savedTime_ = timeAsDouble;
  fixedTime += fixedDeltaTime;
  deltaTime = fixedDeltaTime;
  timeAsDouble = fixedTime;
  time = fixedTime;
}

void TimeState::EndFixedStep() {
  inFixedStep = false;
  deltaTime = savedDeltaTime_;
  timeAsDouble = savedTime_;
  time = static_cast<float>(savedTime_);
}

template <>
TimeState& DefaultInstance<TimeState>() {
  // The state keeps a pointer to the clock, so the clock is built first and destroyed last.
  static SteadyClock clock;
  static TimeState state(clock);
  return state;
}

float Time::time() { return Current<TimeState>().time; }
float Time::deltaTime() { return Current<TimeState>().deltaTime; }
float Time::unscaledTime() { return Current<TimeState>().unscaledTime; }
float Time::unscaledDeltaTime() { return Current<TimeState>().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return Current<TimeState>().smoothDeltaTime; }
float Time::fixedDeltaTime() { return Current<TimeState>().fixedDeltaTime; }
float Time::fixedTime() { return Current<TimeState>().fixedTime; }
float Time::timeScale() { return Current<TimeState>().timeScale; }
void Time::SetTimeScale(float value) {
  Current<TimeState>().timeScale = (std::isfinite(value) && value > 0) ? value : 0.f;
}
void Time::SetFixedDeltaTime(float value) {
  // A zero step would never use up the frame's time, so bad values leave the old one.
  if (std::isfinite(value) && value > 0) Current<TimeState>().fixedDeltaTime = value;
}
std::int64_t Time::frameCount() { return Current<TimeState>().frameCount; }
float Time::realtimeSinceStartup() {
  return static_cast<float>(Current<TimeState>().realtimeSinceStartup());
}
double Time::realtimeSinceStartupAsDouble() { return Current<TimeState>().realtimeSinceStartup(); }

}  // namespace engine
