/*
 * Reads the simulated API level from the settings and formats it as operating-system text.
 * FromSettings falls back to the default level whenever the value is not a whole number in range.
 * The static level() reads the current instance, so callers need no reference to it.
 */
#include "engine/platform/android_sdk.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 99;

struct Release {
  int level;
  const char* version;
};
constexpr Release kReleases[] = {
    {21, "5.0"}, {22, "5.1"}, {23, "6.0"}, {24, "7.0"}, {25, "7.1"}, {26, "8.0"}, {27, "8.1"}, {28, "9"},
    {29, "10"},  {30, "11"},  {31, "12"},  {32, "12"},  {33, "13"},  {34, "14"},  {35, "15"},
};

}  // namespace

AndroidSdk AndroidSdk::FromSettings(const DeviceSettings& settings) {
  if (!settings.Has("sdk")) return AndroidSdk();
  const std::string text = settings.Get("sdk");
  int level = 0;
  // from_chars stops at the first character that does not fit, so "33x" parses as 33 but leaves
  // end short of the text's end and is rejected.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (ec != std::errc() || end != text.data() + text.size() || level < kMinLevel || level > kMaxLevel) {
    Debug::LogWarning(fmt::format("PLATFORM: unreadable setting sdk={}; the default {} stays",
                                  settings.Get("sdk"), kDefaultLevel));
    return AndroidSdk();
  }
  return AndroidSdk(level);
}

int AndroidSdk::level() { return Current<AndroidSdk>().level_; }

// Level 32 gives "Android OS 12 / API-32"; level 40 is not in the table and gives "Android OS /
// API-40".
std::string AndroidSdk::operatingSystem() const {
  for (const Release& r : kReleases)
    if (r.level == level_) return fmt::format("Android OS {} / API-{}", r.version, level_);
  return fmt::format("Android OS / API-{}", level_);
}

template <>
AndroidSdk& DefaultInstance<AndroidSdk>() {
  static AndroidSdk sdk;
  return sdk;
}

}  // namespace engine
