#include "engine/core/device.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

bool DeviceSettings::Parse(std::string_view assignment) {
  auto eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  values_[std::string(assignment.substr(0, eq))] = std::string(assignment.substr(eq + 1));
  return true;
}

std::string DeviceSettings::Get(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? std::string(fallback) : it->second;
}

int DeviceSettings::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  int v = 0;
  auto [p, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
  return ec == std::errc() && p == it->second.data() + it->second.size() ? v : fallback;
}

float DeviceSettings::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  char* end = nullptr;
  float v = std::strtof(it->second.c_str(), &end);
  return end && *end == '\0' && end != it->second.c_str() ? v : fallback;
}

bool DeviceSettings::GetBool(std::string_view key, bool fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  const std::string& v = it->second;
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return fallback;
}

namespace {
bool ParseInts(const std::string& text, char sep, int* out, int count) {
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
}  // namespace

void DeviceState::Configure(const DeviceSettings& settings) {
  settings_ = settings;
  auto warn = [](const std::string& key, const std::string& value) {
    Debug::LogWarning("DEVICE: unreadable setting " + key + "=" + value + "; the default stays");
  };
  for (const auto& [key, value] : settings.values()) {
    if (key == "lang") {
      systemLanguage = value;
    } else if (key == "screen") {
      int wh[2];
      if (ParseInts(value, 'x', wh, 2) && wh[0] > 0 && wh[1] > 0) {
        screenWidth = wh[0];
        screenHeight = wh[1];
        if (!settings.Has("safearea")) safeArea = Rect{0, 0, static_cast<float>(wh[0]), static_cast<float>(wh[1])};
        if (!settings.Has("orientation"))
          orientation = wh[0] > wh[1] ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
      } else {
        warn(key, value);
      }
    } else if (key == "safearea") {
      int r[4];
      if (ParseInts(value, ',', r, 4))
        safeArea = Rect{static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]), static_cast<float>(r[3])};
      else
        warn(key, value);
    } else if (key == "dpi") {
      float d = settings.GetFloat(key, -1);
      if (std::isfinite(d) && d > 0) dpi = d; else warn(key, value);
    } else if (key == "orientation") {
      if (value == "portrait") orientation = ScreenOrientation::Portrait;
      else if (value == "landscape") orientation = ScreenOrientation::LandscapeLeft;
      else warn(key, value);
    } else if (key == "deviceid") {
      deviceUniqueIdentifier = value;
    } else if (key == "model") {
      deviceModel = value;
    } else if (key == "accelerometer") {
      if (settings.GetBool(key, true) == settings.GetBool(key, false))
        supportsAccelerometer = settings.GetBool(key, false);
      else
        warn(key, value);
    } else if (key == "sleep") {
      int seconds = settings.GetInt(key, -3);
      if (seconds >= -2) sleepTimeout = seconds; else warn(key, value);  // -1 never, -2 system setting
    }
  }
}

template <>
DeviceState& DefaultInstance<DeviceState>() {
  static DeviceState state;
  return state;
}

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
void Application::Quit() { Current<DeviceState>().quitRequested = true; }

const std::string& SystemInfo::deviceUniqueIdentifier() { return Current<DeviceState>().deviceUniqueIdentifier; }
const std::string& SystemInfo::deviceModel() { return Current<DeviceState>().deviceModel; }
const std::string& SystemInfo::operatingSystem() { return Current<DeviceState>().operatingSystem; }
bool SystemInfo::supportsAccelerometer() { return Current<DeviceState>().supportsAccelerometer; }

int Screen::width() { return Current<DeviceState>().screenWidth; }
int Screen::height() { return Current<DeviceState>().screenHeight; }
float Screen::dpi() { return Current<DeviceState>().dpi; }
ScreenOrientation Screen::orientation() { return Current<DeviceState>().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { Current<DeviceState>().orientation = o; }
Rect Screen::safeArea() { return Current<DeviceState>().safeArea; }
int Screen::sleepTimeout() { return Current<DeviceState>().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { Current<DeviceState>().sleepTimeout = value; }

const std::string& Clipboard::text() { return Current<DeviceState>().clipboard; }
void Clipboard::SetText(std::string text) { Current<DeviceState>().clipboard = std::move(text); }

}  // namespace engine
