// WrapMode: what a curve or a clip does past its time range. Once (and Default) stops a clip at
// its end, and a curve holds its end values; Loop repeats; PingPong goes back and forth;
// ClampForever holds the end pose and keeps playing. Shown by animation_curve_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// Scene-data names, in enum order.
const std::vector<std::pair<std::string, WrapMode>>& WrapModeNames();
std::optional<WrapMode> ParseWrapMode(std::string_view name);

}  // namespace engine
