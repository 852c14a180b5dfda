// ScreenOrientationLock: the orientations the screen may turn to while it rotates by itself,
// plus the sleep time-out constants of Screen::SetSleepTimeout. Only records the values; the
// simulated screen never turns. "autorotate=portrait,landscapeLeft" lists the allowed ones.
// Shown by screen_orientation_lock_test.cpp.
#pragma once

#include "engine/core/device.h"

namespace engine {

struct ScreenOrientationLock {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;

  // From "autorotate" (comma-separated names, "none" for none); an unknown name is logged and
  // the defaults stay.
  static ScreenOrientationLock FromSettings(const DeviceSettings& settings);
};

// Values for Screen::SetSleepTimeout besides a time in seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

}  // namespace engine
