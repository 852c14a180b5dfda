/*
 * Checks that InstallPlatform puts the platform services into a context and sets them up from the
 * device settings. Each test builds a TestWorld whose install hook calls it, then reads the
 * services through Current or their static helpers. The services stay current as long as the world
 * lives. Empty settings give the defaults of a phone at API 33, and unreadable ones keep those
 * defaults with a warning.
 */
#include "engine/platform/platform_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/platform/recording_notification_backend.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using ::testing::IsEmpty;

// The settings travel in the same options as the install hook, so the world has them when
// InstallPlatform runs.
testing::TestWorldOptions WithPlatform(DeviceSettings settings) {
  return {.install = [](Context& c) { InstallPlatform(c); }, .device = std::move(settings)};
}

TEST(PlatformServices, InstallsEveryServiceAsCurrentForTheContextsLifetime) {
  {
    // The world lives in an inner block because its destruction is part of the test: the checks
    // after the block need the services to be gone.
    testing::TestWorld world(WithPlatform({}));
    EXPECT_TRUE(HasCurrent<INotificationBackend>());
    EXPECT_TRUE(HasCurrent<AndroidSdk>());
    EXPECT_TRUE(HasCurrent<AndroidLocale>());
    EXPECT_TRUE(HasCurrent<AndroidPermissions>());
    EXPECT_TRUE(HasCurrent<IHostPage>());
    EXPECT_TRUE(HasCurrent<TouchScreenKeyboard>());
    EXPECT_TRUE(HasCurrent<ScreenOrientationLock>());
    EXPECT_TRUE(HasCurrent<Accelerometer>());
    EXPECT_THAT(world.log().messages(), IsEmpty());
  }
  EXPECT_FALSE(HasCurrent<INotificationBackend>());
  EXPECT_FALSE(HasCurrent<AndroidSdk>());
  EXPECT_FALSE(HasCurrent<AndroidLocale>());
  EXPECT_FALSE(HasCurrent<AndroidPermissions>());
  EXPECT_FALSE(HasCurrent<IHostPage>());
  EXPECT_FALSE(HasCurrent<TouchScreenKeyboard>());
  EXPECT_FALSE(HasCurrent<ScreenOrientationLock>());
  EXPECT_FALSE(HasCurrent<Accelerometer>());
}

TEST(PlatformServices, ShipsTheDefaultsOfAnAndroidPhone) {
  testing::TestWorld world(WithPlatform({}));
  EXPECT_FALSE(Current<INotificationBackend>().IsAvailable());
  // IsAvailable alone wouldn't tell the backends apart, since a recording one can also be
  // unavailable. The cast shows that without the notifications setting no recording backend is
  // installed.
  EXPECT_EQ(dynamic_cast<RecordingNotificationBackend*>(&Current<INotificationBackend>()), nullptr);
  EXPECT_EQ(AndroidSdk::level(), 33);
  EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 13 / API-33");
  EXPECT_EQ(AndroidLocale::GetDefaultLocale(), "en_US");
  EXPECT_FALSE(Current<AndroidPermissions>().HasPermission(AndroidPermissions::kPostNotifications));
  EXPECT_TRUE(Current<ScreenOrientationLock>().portrait);
  EXPECT_TRUE(Current<Accelerometer>().present());
  EXPECT_EQ(Current<Accelerometer>().acceleration(), Vector3(0, 0, -1));
  EXPECT_FALSE(Current<TouchScreenKeyboard>().active());
}

TEST(PlatformServices, ReadsTheDeviceSettings) {
  testing::TestWorld world(WithPlatform(testing::Settings(
      {"notifications=1", "notifications.permission=1", "sdk=31", "lang=de", "accelerometer=0",
       "autorotate=portrait", "permission.CAMERA=granted"})));
  // With notifications=1 the installed backend is the recording one. The null check comes first
  // because the next line dereferences the pointer.
  auto* recording = dynamic_cast<RecordingNotificationBackend*>(&Current<INotificationBackend>());
  ASSERT_NE(recording, nullptr);
  EXPECT_TRUE(recording->HasPermission());
  EXPECT_EQ(AndroidSdk::level(), 31);
  EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 12 / API-31");
  EXPECT_EQ(AndroidLocale::GetDefaultLocale(), "de_DE");
  EXPECT_TRUE(Current<AndroidPermissions>().HasPermission("android.permission.CAMERA"));
  // No setting grants this permission; it is held because sdk=31 is below 33. This shows that the
  // configured API level reaches the permissions too.
  EXPECT_TRUE(Current<AndroidPermissions>().HasPermission(AndroidPermissions::kPostNotifications));
  EXPECT_FALSE(Current<ScreenOrientationLock>().landscapeLeft);
  // The device information and the service must agree: accelerometer=0 turns off both, and the
  // absent sensor reads zero instead of the resting (0, 0, -1).
  EXPECT_FALSE(SystemInfo::supportsAccelerometer());
  EXPECT_FALSE(Current<Accelerometer>().present());
  EXPECT_EQ(Current<Accelerometer>().acceleration(), Vector3::zero());
}

TEST(PlatformServices, UnreadableSettingsAreReportedAtInstall) {
  // Each bad value falls back by itself, the API level to 33 and the locale to en_US, with one
  // warning apiece. The world's own log holds them, as they are raised while it is being built.
  testing::TestWorld world(WithPlatform(testing::Settings({"sdk=new", "locale=x"})));
  EXPECT_EQ(AndroidSdk::level(), 33);
  EXPECT_EQ(AndroidLocale::GetDefaultLocale(), "en_US");
  EXPECT_EQ(world.log().Texts(LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace engine
