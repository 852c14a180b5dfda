/*
 * Checks the Android API level of the device and the system name made from it. FromSettings reads
 * the "sdk" setting and keeps 33, with a warning, when the value can't be used. The static level()
 * reads whichever AndroidSdk a CurrentScope has made current.
 */
#include "engine/platform/android_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AndroidSdk, FromSettings) {
  const struct {
    DeviceSettings settings;
    int level;
    const char* os;
    const char* warning;
  } cases[] = {
      {testing::Settings({}), 33, "Android OS 13 / API-33", nullptr},
      {testing::Settings({"sdk=30"}), 30, "Android OS 11 / API-30", nullptr},
      {testing::Settings({"sdk=21"}), 21, "Android OS 5.0 / API-21", nullptr},
      {testing::Settings({"sdk=35"}), 35, "Android OS 15 / API-35", nullptr},
      {testing::Settings({"sdk=40"}), 40, "Android OS / API-40", nullptr},
      {testing::Settings({"sdk=abc"}), 33, "Android OS 13 / API-33", "PLATFORM: unreadable setting sdk=abc; the default 33 stays"},
      {testing::Settings({"sdk=0"}), 33, "Android OS 13 / API-33", "PLATFORM: unreadable setting sdk=0; the default 33 stays"},
      {testing::Settings({"sdk=100"}), 33, "Android OS 13 / API-33", "PLATFORM: unreadable setting sdk=100; the default 33 stays"},
  };
  // Being a number isn't enough: 0 and 100 are refused like "abc". Level 40 is accepted although
  // no release name is known for it, so the text drops the version and reads "Android OS /
  // API-40".
  for (const auto& c : cases) {
    testing::LogCapture log;
    AndroidSdk sdk = AndroidSdk::FromSettings(c.settings);
    EXPECT_EQ(sdk.apiLevel(), c.level);
    EXPECT_EQ(sdk.operatingSystem(), c.os);
    if (c.warning)
      EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre(c.warning));
    else
      EXPECT_THAT(log.messages(), IsEmpty());
  }
}

TEST(AndroidSdk, LevelReadsTheCurrentOne) {
  AndroidSdk standard;
  {
    // The inner block ends this scope before the second one starts, so each read has one
    // AndroidSdk to find.
    CurrentScope<AndroidSdk> scope(&standard);
    EXPECT_EQ(AndroidSdk::level(), 33);
  }
  AndroidSdk old(28);
  CurrentScope<AndroidSdk> scope(&old);
  EXPECT_EQ(AndroidSdk::level(), 28);
}

}  // namespace
}  // namespace engine
