/*
 * Compares video driver names without regard to letter case, against a fixed set or a
 * comma-separated list whose names may have spaces around them.
 */
#include "engine/render/detail/video_driver.h"

#include <cctype>

namespace engine::detail {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, hence the casts to unsigned char.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

bool VideoDriverShowsNothing(std::string_view driver) {
  return SameName(driver, "dummy") || SameName(driver, "offscreen") || SameName(driver, "evdev");
}

bool VideoDriverRequested(std::string_view driver, const char* requested) {
  if (!requested) return false;
  std::string_view list = requested;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    // Without a comma, substr takes all that is left, so the last name is compared before the loop
    // ends.
    std::string_view name = list.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (SameName(name, driver)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace engine::detail
