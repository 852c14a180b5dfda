// Application and device information of the simulated phone the game runs on (an Android
// game, so the platform reads Android), from device settings with phone-like defaults; opened
// URLs are recorded and web links handed to the desktop opener. Shown by device_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, WebGLPlayer, LinuxPlayer, LinuxEditor, WindowsEditor, OSXEditor };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Free-form key=value settings of the simulated device, also read by the simulated SDKs.
class DeviceSettings {
 public:
  // "key=value"; false (and nothing stored) when there is no '=' or the key is empty.
  bool Parse(std::string_view assignment);
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  bool Has(std::string_view key) const { return values_.count(std::string(key)) != 0; }
  std::string Get(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

// Settings ("--device key=value"): lang, screen=WxH, dpi, safearea=x,y,w,h,
// safearea.insets=top,bottom,left,right (pixels from the screen's edges, over safearea),
// orientation=portrait|landscape, deviceid, model, accelerometer=0|1, sleep=seconds.
class DeviceState {
 public:
  DeviceState() = default;
  // Applies the settings over the defaults; unreadable values keep the default with a warning.
  void Configure(const DeviceSettings& settings);
  const DeviceSettings& settings() const { return settings_; }
  // The safe area of the screen less these margins in pixels (a notch, rounded corners); false,
  // and nothing changed, when a margin is negative or they leave no area.
  bool SetSafeAreaInsets(int top, int bottom, int left, int right);

  std::string persistentDataPath;
  RuntimePlatform platform = RuntimePlatform::Android;
  bool isDevelopmentBuild = false;
  std::string identifier = "com.quor.quest";
  std::string version = "1.0";
  std::string productName = "Quest";
  std::string companyName = "Quor";
  std::string deviceUniqueIdentifier = "0000-sim-device";
  std::string deviceModel = "Simulated Phone";
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string systemLanguage = "en";
  bool supportsAccelerometer = true;
  int screenWidth = 1080;
  int screenHeight = 1920;
  float dpi = 420.f;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  Rect safeArea{0, 0, 1080, 1920};
  int sleepTimeout = -2;  // seconds; -1 never sleeps, -2 the system setting
  int targetFrameRate = -1;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::function<void(const std::string&)> urlOpener;  // the desktop's, in the window app
  bool quitRequested = false;

 private:
  DeviceSettings settings_;
};

struct Application {
  static const std::string& persistentDataPath();
  static RuntimePlatform platform();
  static bool isEditor() { return false; }
  static bool isMobilePlatform();
  static bool isPlaying() { return true; }
  static bool isDebugBuild();
  static const std::string& identifier();
  static const std::string& version();
  static const std::string& productName();
  static const std::string& companyName();
  static const std::string& systemLanguage();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void OpenURL(const std::string& url);
  static void Quit();
};

struct SystemInfo {
  static const std::string& deviceUniqueIdentifier();
  static const std::string& deviceModel();
  static const std::string& operatingSystem();
  static bool supportsAccelerometer();
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation o);
  static Rect safeArea();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

struct Clipboard {
  static const std::string& text();
  static void SetText(std::string text);
};

}  // namespace engine
