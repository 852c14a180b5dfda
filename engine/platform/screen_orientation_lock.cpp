/*
 * Turns the "autorotate" setting into four orientation flags and supplies a default lock with all
 * of them on.
 */
#include "engine/platform/screen_orientation_lock.h"

#include <string>
#include <string_view>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

ScreenOrientationLock ScreenOrientationLock::FromSettings(const DeviceSettings& settings) {
  ScreenOrientationLock lock;
  if (!settings.Has("autorotate")) return lock;
  const std::string list = settings.Get("autorotate");
  // Starts with everything off, so only listed names are allowed: "portrait,landscapeLeft" leaves
  // the other two false.
  ScreenOrientationLock parsed{false, false, false, false};
  if (list == "none") return parsed;
  std::string_view rest = list;
  while (true) {
    std::size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    // Names must match exactly; a space after a comma, an empty list or a trailing comma ends in
    // the warning branch.
    if (name == "portrait") parsed.portrait = true;
    else if (name == "portraitUpsideDown") parsed.portraitUpsideDown = true;
    else if (name == "landscapeLeft") parsed.landscapeLeft = true;
    else if (name == "landscapeRight") parsed.landscapeRight = true;
    else {
      Debug::LogWarning("PLATFORM: unreadable setting autorotate=" + list + " at '" + std::string(name) +
                        "'; the defaults stay");
      // Returns the untouched defaults, discarding names already parsed.
      return lock;
    }
    // No further comma means the name just handled was the last one.
    if (comma == std::string_view::npos) return parsed;
    rest.remove_prefix(comma + 1);
  }
}

template <>
ScreenOrientationLock& DefaultInstance<ScreenOrientationLock>() {
  static ScreenOrientationLock lock;
  return lock;
}

}  // namespace engine
