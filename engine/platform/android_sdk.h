// AndroidSdk: the API level of the simulated Android device ("sdk=N", default 33, accepted
// from 1 to 99). Implements the level and the matching operating-system text; lacks every
// other build property. Reached through the static level(). Shown by android_sdk_test.cpp.
#pragma once

#include <string>

#include "engine/core/device.h"

namespace engine {

class AndroidSdk {
 public:
  static constexpr int kDefaultLevel = 33;

  explicit AndroidSdk(int level = kDefaultLevel) : level_(level) {}
  // From the "sdk" setting; an unreadable or out-of-range value is logged and 33 stays.
  static AndroidSdk FromSettings(const DeviceSettings& settings);

  // The current device's API level.
  static int level();

  int apiLevel() const { return level_; }
  // "Android OS 13 / API-33"; the release number is left out for levels it does not know.
  std::string operatingSystem() const;

 private:
  int level_;
};

}  // namespace engine
