// Builds device settings from "key=value" lines for the platform tests.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/device.h"

namespace engine::testing {

inline DeviceSettings Settings(std::initializer_list<std::string_view> assignments) {
  DeviceSettings settings;
  for (std::string_view a : assignments) settings.Parse(a);
  return settings;
}

}  // namespace engine::testing
