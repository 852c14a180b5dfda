// CheatSettings: the ids of the optional debug panels. Shown by tests/cheat_service_test.cpp.
#pragma once

#include <array>
#include <string_view>

namespace QuorSubmodules_Data::QuorCommon::Cheats {

struct CheatSettings {
  static constexpr std::array<std::string_view, 1> OptionallyCheatPanelsIds = {"DailyEvents"};
};

}  // namespace QuorSubmodules_Data::QuorCommon::Cheats
