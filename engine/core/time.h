// Time: the frame clock of the engine context. The clock source is injected (a monotonic clock
// in the app, a manual one in tests). deltaTime is the unscaled delta, capped at
// maximumDeltaTime, times timeScale; during fixed steps deltaTime reads fixedDeltaTime.
// Shown by time_test.cpp.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds, monotonic
};

class SteadyClock final : public Clock {
 public:
  double Now() const override;
};

class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

class TimeState {
 public:
  explicit TimeState(const Clock& clock);

  // Starts a frame that lasted `unscaledDelta` seconds of real time.
  void BeginFrame(float unscaledDelta);
  void BeginFixedStep();
  void EndFixedStep();

  const Clock& clock() const { return *clock_; }

  float time = 0;               // scaled game time at the start of the frame
  double timeAsDouble = 0;      // the same, accumulated without float rounding
  float deltaTime = 0;
  float unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  float fixedDeltaTime = 0.02f;  // seconds of scaled time per fixed step
  float fixedTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;  // cap of the unscaled delta that feeds deltaTime
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  double startRealtime = 0;

  double realtimeSinceStartup() const { return clock_->Now() - startRealtime; }

 private:
  const Clock* clock_;
  float savedDeltaTime_ = 0;
  double savedTime_ = 0;
};

// Static front of the current context's time.
struct Time {
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float value);
  static void SetFixedDeltaTime(float value);
  static std::int64_t frameCount();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
};

}  // namespace engine
