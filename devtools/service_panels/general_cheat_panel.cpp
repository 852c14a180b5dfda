/*
 * Builds a plain-text report of application, system and video facts and puts it into the panel's
 * input field each time the panel is enabled. Values the engine provides are read at that moment,
 * and the rest are fixed strings. The text is therefore a snapshot: a change made while the panel
 * is open shows only after the next enable. Report needs no panel, since it is static and reads
 * only engine state.
 */
#include "devtools/service_panels/general_cheat_panel.h"

#include <thread>

#include <fmt/format.h>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/prefs.h"
#include "engine/net/network_status.h"
#include "engine/platform/android_sdk.h"

namespace Quor_common::Cheats::Panels::General {
namespace {

constexpr const char* kEngineVersion = "1.0";

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// enumerator; a value outside the cases falls through to "Unknown".
std::string PlatformName(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case engine::RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case engine::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case engine::RuntimePlatform::OSXEditor: return "OSXEditor";
  }
  return "Unknown";
}

std::string OrientationName(engine::ScreenOrientation orientation) {
  switch (orientation) {
    case engine::ScreenOrientation::Portrait: return "Portrait";
    case engine::ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case engine::ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case engine::ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case engine::ScreenOrientation::AutoRotation: return "AutoRotation";
  }
  return "Unknown";
}

// Asks the current NetworkStatus on each call, so every new report follows a changed connection.
// An unmatched value counts as no connection, not as "Unknown".
std::string ReachabilityName() {
  switch (engine::Current<engine::NetworkStatus>().reachability()) {
    case engine::NetworkReachability::NotReachable: return "NotReachable";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

}  // namespace

std::string GeneralCheatPanel::Report() {
  using engine::Application;
  using engine::Screen;
  using engine::SystemInfo;
  // What the simulated phone does not model reads as a desktop player reports it.
  std::string r;
  // Appends to r by reference, so the order of the calls below is the order of the report; an
  // empty text gives the blank line between sections.
  auto line = [&r](const std::string& text) { r += text + "\n"; };
  line(">>>APPLICATION INFO:");
  line("AppId = " + Application::identifier());
  line("version = " + Application::version());
  // There is no space after "=" here, and the tests match this line exactly as "engineVersion
  // =1.0".
  line(std::string("engineVersion =") + kEngineVersion);
  line("systemLanguage = " + Application::systemLanguage());
  line("OS = " + PlatformName(Application::platform()));
  line("companyName = " + Application::companyName());
  line("productName = " + Application::productName());
  line("InternetActive = " + ReachabilityName());
  line("buildGUID = ");
  line("installMode = Unknown");
  line("installerName = ");
  line("");
  line(">>>SYSTEM INFO:");
  line("batteryLevel = -1");
  line("batteryStatus = Unknown");
  line("deviceModel = " + SystemInfo::deviceModel());
  line("deviceType = Handheld");
  // The model is given as the device name too.
  line("deviceName = " + SystemInfo::deviceModel());
  line("operatingSystem = " + SystemInfo::operatingSystem());
  // The standard library may return 0 here when it cannot tell the number of processors.
  line(fmt::format("processorCount = {}", std::thread::hardware_concurrency()));
  line("npotSupport = Full");
  line("processorFrequency = 0");
  line("deviceUniqueIdentifier = " + SystemInfo::deviceUniqueIdentifier());
  line("unsupportedIdentifier = n/a");
  line(fmt::format("Android SDK level = {}", engine::AndroidSdk::level()));
  line("");
  line(">>>VIDEO INFO:");
  line(fmt::format("ScreenResolution = {}x{}", Screen::width(), Screen::height()));
  // Both sides are cast before dividing, because whole numbers would cut 1080 / 1920 to 0 where
  // the report needs 0.5625.
  line(fmt::format("AspectRatio = {}", static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())));
  line("ScreenOrientation = " + OrientationName(Screen::orientation()));
  line("graphicsUVStartsAtTop = False");
  line("graphicsDeviceName = Software Renderer");
  line("graphicsDeviceType = Null");
  line("graphicsMemorySize = 0");
  line("graphicsDeviceID = 0");
  return r;
}

// The new report replaces the old text instead of being added to it; with no field assigned
// nothing is built.
void GeneralCheatPanel::OnEnable() {
  if (_appInfo) _appInfo->SetText(Report());
}

void GeneralCheatPanel::KillPrefs() { engine::Prefs::DeleteAll(); }

}  // namespace Quor_common::Cheats::Panels::General
