/*
 * Keeps the simulated device's state and answers the static queries about it. Settings arrive as
 * text, are held in a sorted map and are read through strict parsers that accept a value only when
 * all of it is consumed. Configure copies the settings and turns the keys it knows into fields of
 * DeviceState. The static functions at the end read and write the fields of the current
 * DeviceState, so a change made through one shows in the next query.
 */
#include "engine/core/device.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

// Splits at the first '=', so "a=b=c" stores "b=c" under "a". The value may be empty, and a
// repeated key replaces the earlier value.
bool DeviceSettings::Parse(std::string_view assignment) {
  auto eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  values_[std::string(assignment.substr(0, eq))] = std::string(assignment.substr(eq + 1));
  return true;
}

// Returns a copy, so the result outlives both the map entry and the fallback's buffer.
std::string DeviceSettings::Get(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? std::string(fallback) : it->second;
}

namespace {

// The end check refuses trailing text such as "12px". Leading spaces and a '+' are refused too,
// and a number too large for int fails instead of wrapping.
bool ReadInt(const std::string& text, int& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// A plain decimal number (no hex, no infinity, no NaN).
bool ReadFloat(const std::string& text, float& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
  return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

// Leaves out untouched when the word is not recognised; Configure relies on this when it passes a
// live field. The match is case-sensitive.
bool ReadBool(const std::string& v, bool& out) {
  if (v == "1" || v == "true" || v == "yes" || v == "on") out = true;
  else if (v == "0" || v == "false" || v == "no" || v == "off") out = false;
  else return false;
  return true;
}

// Reads exactly count numbers. The last one runs to the end of the text, so "1x2x3" read as two
// fails on "2x3". On failure out may already hold the earlier numbers, so callers pass a scratch
// array.
bool ReadInts(const std::string& text, char sep, int* out, int count) {
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    std::size_t end = i + 1 < count ? text.find(sep, pos) : text.size();
    if (end == std::string::npos) return false;
    auto [p, ec] = std::from_chars(text.data() + pos, text.data() + end, out[i]);
    if (ec != std::errc() || p != text.data() + end) return false;
    pos = end + 1;
  }
  return true;
}

void WarnUnreadable(const std::string& key, const std::string& value, const std::string& fallback) {
  Debug::LogWarning(fmt::format("DEVICE: unreadable setting {}={}; the default {} stays", key, value, fallback));
}

// The value of key read by read, or fallback when missing or unreadable: an unreadable value
// warns with the key, the value and the default. Floats are plain decimals and finite.
template <class T, class Read>
T Typed(const std::map<std::string, std::string>& values, std::string_view key, T fallback, Read read) {
  auto it = values.find(std::string(key));
  if (it == values.end()) return fallback;
  T value{};
  if (read(it->second, value)) return value;
  // A bool is shown as 1 or 0, since fmt would print true or false.
  if constexpr (std::is_same_v<T, bool>) WarnUnreadable(it->first, it->second, fallback ? "1" : "0");
  else WarnUnreadable(it->first, it->second, fmt::format("{}", fallback));
  return fallback;
}

}  // namespace

int DeviceSettings::GetInt(std::string_view key, int fallback) const { return Typed(values_, key, fallback, ReadInt); }
float DeviceSettings::GetFloat(std::string_view key, float fallback) const {
  return Typed(values_, key, fallback, ReadFloat);
}
bool DeviceSettings::GetBool(std::string_view key, bool fallback) const {
  return Typed(values_, key, fallback, ReadBool);
}

// Fields whose key is absent keep their present value, so a second call builds on the first. Keys
// not handled here are passed over without a warning but stay readable through settings().
void DeviceState::Configure(const DeviceSettings& settings) {
  settings_ = settings;
  // The map yields keys in sorted order, so orientation and safearea are handled before screen.
  // That is why screen asks Has before deriving either one: otherwise it would overwrite the
  // explicit setting.
  for (const auto& [key, value] : settings.values()) {
    if (key == "lang") {
      systemLanguage = value;
    } else if (key == "screen") {
      // Both sizes must be read and positive before any field changes. For example, 1920x1080
      // gives LandscapeLeft, while a square screen gives Portrait.
      int wh[2];
      if (ReadInts(value, 'x', wh, 2) && wh[0] > 0 && wh[1] > 0) {
        screenWidth = wh[0];
        screenHeight = wh[1];
        if (!settings.Has("safearea")) safeArea = Rect{0, 0, static_cast<float>(wh[0]), static_cast<float>(wh[1])};
        if (!settings.Has("orientation"))
          orientation = wh[0] > wh[1] ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
      } else {
        WarnUnreadable(key, value, fmt::format("{}x{}", screenWidth, screenHeight));
      }
    } else if (key == "safearea") {
      int r[4];
      if (ReadInts(value, ',', r, 4))
        safeArea = Rect{static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]), static_cast<float>(r[3])};
      else
        WarnUnreadable(key, value, "the whole screen");
    } else if (key == "dpi") {
      // Read into a local first, so that zero or a negative number leaves dpi as it was.
      float d = 0;
      if (ReadFloat(value, d) && d > 0) dpi = d; else WarnUnreadable(key, value, fmt::format("{}", dpi));
    } else if (key == "orientation") {
      if (value == "portrait") orientation = ScreenOrientation::Portrait;
      else if (value == "landscape") orientation = ScreenOrientation::LandscapeLeft;
      else WarnUnreadable(key, value, "from the screen's shape");
    } else if (key == "deviceid") {
      deviceUniqueIdentifier = value;
    } else if (key == "model") {
      deviceModel = value;
    } else if (key == "accelerometer") {
      if (!ReadBool(value, supportsAccelerometer)) WarnUnreadable(key, value, supportsAccelerometer ? "1" : "0");
    } else if (key == "sleep") {
      // Values below -2 have no meaning here and are refused like unreadable text.
      int seconds = 0;  // -1 never, -2 the system setting
      if (ReadInt(value, seconds) && seconds >= -2) sleepTimeout = seconds;
      else WarnUnreadable(key, value, std::to_string(sleepTimeout));
    }
  }
  // Margins need the screen's size, known once every key is read.
  if (settings.Has("safearea.insets")) {
    const std::string value = settings.Get("safearea.insets");
    int m[4];
    if (!ReadInts(value, ',', m, 4) || !SetSafeAreaInsets(m[0], m[1], m[2], m[3]))
      WarnUnreadable("safearea.insets", value, "the whole screen");
  }
}

// With a 1080x1920 screen, margins 100, 50, 0, 0 give the rectangle 0, 50, 1080, 1770: y starts at
// the bottom margin, so it counts upward from the lower edge.
bool DeviceState::SetSafeAreaInsets(int top, int bottom, int left, int right) {
  if (top < 0 || bottom < 0 || left < 0 || right < 0) return false;
  // Widened before subtracting, because two large int margins could overflow int.
  const long long width = static_cast<long long>(screenWidth) - left - right;
  const long long height = static_cast<long long>(screenHeight) - top - bottom;
  if (width <= 0 || height <= 0) return false;
  safeArea = Rect{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
                  static_cast<float>(height)};
  return true;
}

// The DeviceState used as the default instance: built on first use, then the same object for each
// later call.
template <>
DeviceState& DefaultInstance<DeviceState>() {
  static DeviceState state;
  return state;
}

// The string getters return references into the current DeviceState, so a held reference sees
// later changes and must not outlive that state.
const std::string& Application::persistentDataPath() { return Current<DeviceState>().persistentDataPath; }
RuntimePlatform Application::platform() { return Current<DeviceState>().platform; }
bool Application::isMobilePlatform() {
  RuntimePlatform p = Current<DeviceState>().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isDebugBuild() { return Current<DeviceState>().isDevelopmentBuild; }
const std::string& Application::identifier() { return Current<DeviceState>().identifier; }
const std::string& Application::version() { return Current<DeviceState>().version; }
const std::string& Application::productName() { return Current<DeviceState>().productName; }
const std::string& Application::companyName() { return Current<DeviceState>().companyName; }
const std::string& Application::systemLanguage() { return Current<DeviceState>().systemLanguage; }
int Application::targetFrameRate() { return Current<DeviceState>().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Current<DeviceState>().targetFrameRate = fps; }
void Application::OpenURL(const std::string& url) {
  DeviceState& d = Current<DeviceState>();
  d.openedUrls.push_back(url);
  Debug::Log("DEVICE: open URL " + url);
  if (d.urlOpener && (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0)) d.urlOpener(url);
}
// Only raises a flag; the call returns and the caller carries on.
void Application::Quit() { Current<DeviceState>().quitRequested = true; }

const std::string& SystemInfo::deviceUniqueIdentifier() { return Current<DeviceState>().deviceUniqueIdentifier; }
const std::string& SystemInfo::deviceModel() { return Current<DeviceState>().deviceModel; }
const std::string& SystemInfo::operatingSystem() { return Current<DeviceState>().operatingSystem; }
bool SystemInfo::supportsAccelerometer() { return Current<DeviceState>().supportsAccelerometer; }

int Screen::width() { return Current<DeviceState>().screenWidth; }
int Screen::height() { return Current<DeviceState>().screenHeight; }
float Screen::dpi() { return Current<DeviceState>().dpi; }
ScreenOrientation Screen::orientation() { return Current<DeviceState>().orientation; }
// Changes the orientation alone: width, height and safeArea keep their values.
void Screen::SetOrientation(ScreenOrientation o) { Current<DeviceState>().orientation = o; }
Rect Screen::safeArea() { return Current<DeviceState>().safeArea; }
int Screen::sleepTimeout() { return Current<DeviceState>().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { Current<DeviceState>().sleepTimeout = value; }

const std::string& Clipboard::text() { return Current<DeviceState>().clipboard; }
// Taken by value and moved, so a temporary string is not copied.
void Clipboard::SetText(std::string text) { Current<DeviceState>().clipboard = std::move(text); }

}  // namespace engine
