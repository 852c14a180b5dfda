/*
 * Keeps the mode names in one static table that ParseWrapMode also scans, so an entry added there
 * can be parsed at once.
 */
#include "engine/anim/wrap_mode.h"

namespace engine {

const std::vector<std::pair<std::string, WrapMode>>& WrapModeNames() {
  static const std::vector<std::pair<std::string, WrapMode>> names = {
      {"Default", WrapMode::Default},   {"Once", WrapMode::Once},
      {"Loop", WrapMode::Loop},         {"PingPong", WrapMode::PingPong},
      {"ClampForever", WrapMode::ClampForever}};
  return names;
}

// Matching is exact, case included: "Loop" parses, "loop" gives nullopt.
std::optional<WrapMode> ParseWrapMode(std::string_view name) {
  for (const auto& [n, mode] : WrapModeNames())
    if (n == name) return mode;
  return std::nullopt;
}

}  // namespace engine
