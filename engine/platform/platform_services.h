// engine/platform: the simulated device SDKs of the phone the game runs on; depends on the
// engine core, maths and net (reachability) only, never on game code. PlatformServices owns one of each and installs them
// as the current instances for its lifetime; its EarlyUpdate delivers permission answers.
// Shown by platform_services_test.cpp.
#pragma once

#include <memory>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/platform/accelerometer.h"
#include "engine/platform/android_locale.h"
#include "engine/platform/android_permissions.h"
#include "engine/platform/android_sdk.h"
#include "engine/platform/inert_host_page.h"
#include "engine/platform/notification_backend.h"
#include "engine/platform/screen_orientation_lock.h"
#include "engine/platform/touch_screen_keyboard.h"

namespace engine {

class PlatformServices final : public FrameSystem {
 public:
  // Everything from the device's settings. "notifications=1" selects the recording back end,
  // otherwise the empty one ships; "sdk" also sets the device's operating-system text.
  explicit PlatformServices(DeviceState& device);
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  void EarlyUpdate() override { permissions_.Poll(); }

  INotificationBackend& notifications() { return *notifications_; }
  AndroidPermissions& permissions() { return permissions_; }
  InertHostPage& hostPage() { return hostPage_; }
  TouchScreenKeyboard& keyboard() { return keyboard_; }
  ScreenOrientationLock& orientationLock() { return orientationLock_; }
  Accelerometer& accelerometer() { return accelerometer_; }
  const AndroidSdk& sdk() const { return sdk_; }
  const AndroidLocale& locale() const { return locale_; }

 private:
  std::unique_ptr<INotificationBackend> notifications_;
  AndroidSdk sdk_;
  AndroidLocale locale_;
  AndroidPermissions permissions_;
  InertHostPage hostPage_;
  TouchScreenKeyboard keyboard_;
  ScreenOrientationLock orientationLock_;
  Accelerometer accelerometer_;

  CurrentScope<INotificationBackend> notificationsScope_{notifications_.get()};
  CurrentScope<AndroidSdk> sdkScope_{&sdk_};
  CurrentScope<AndroidLocale> localeScope_{&locale_};
  CurrentScope<AndroidPermissions> permissionsScope_{&permissions_};
  CurrentScope<IHostPage> hostPageScope_{&hostPage_};
  CurrentScope<TouchScreenKeyboard> keyboardScope_{&keyboard_};
  CurrentScope<ScreenOrientationLock> orientationLockScope_{&orientationLock_};
  CurrentScope<Accelerometer> accelerometerScope_{&accelerometer_};
};

// Adds the platform services to the context as an owned frame system.
PlatformServices& InstallPlatform(Context& context);

}  // namespace engine
