/*
 * Builds the simulated device services from the device settings and hands them to the context,
 * which owns them from then on.
 */
#include "engine/platform/platform_services.h"

#include "engine/core/context.h"
#include "engine/platform/empty_notification_backend.h"
#include "engine/platform/recording_notification_backend.h"

namespace engine {

namespace {
std::unique_ptr<INotificationBackend> MakeNotificationBackend(const DeviceSettings& settings) {
  if (settings.GetBool("notifications", false)) return RecordingNotificationBackend::FromSettings(settings);
  return std::make_unique<EmptyNotificationBackend>();
}
}  // namespace

// Members are initialised in the header's declaration order, so sdk_ exists before permissions_
// asks it for the API level. Keep that order when adding members.
PlatformServices::PlatformServices(DeviceState& device)
    : notifications_(MakeNotificationBackend(device.settings())),
      sdk_(AndroidSdk::FromSettings(device.settings())),
      locale_(AndroidLocale::FromDevice(device)),
      permissions_(AndroidPermissions::FromSettings(device.settings(), sdk_.apiLevel())),
      orientationLock_(ScreenOrientationLock::FromSettings(device.settings())),
      accelerometer_(device.supportsAccelerometer) {
  // Without an "sdk" setting the device keeps the operating-system text it already had.
  if (device.settings().Has("sdk")) device.operatingSystem = sdk_.operatingSystem();
}

PlatformServices& InstallPlatform(Context& context) {
  return context.AddOwnedSystem(std::make_unique<PlatformServices>(context.device()));
}

}  // namespace engine
