/*
 * Checks how the "autorotate" setting becomes the four flags for the allowed screen orientations.
 * FromSettings reads a comma-separated list in any order; without the setting all four are
 * allowed, and "none" allows none of them.
 */
#include "engine/platform/screen_orientation_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/tests/device_settings.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ScreenOrientationLock, FromSettings) {
  const struct {
    const char* setting;  // empty: none
    bool portrait, upsideDown, left, right;
    const char* warning;
  } cases[] = {
      {"", true, true, true, true, nullptr},
      {"autorotate=portrait", true, false, false, false, nullptr},
      {"autorotate=landscapeLeft,landscapeRight", false, false, true, true, nullptr},
      {"autorotate=portraitUpsideDown,portrait", true, true, false, false, nullptr},
      {"autorotate=none", false, false, false, false, nullptr},
      {"autorotate=portrait,sideways", true, true, true, true,
       "PLATFORM: unreadable setting autorotate=portrait,sideways at 'sideways'; the defaults stay"},
      {"autorotate=portrait,", true, true, true, true,
       "PLATFORM: unreadable setting autorotate=portrait, at ''; the defaults stay"},
  };
  // A list is taken whole or not at all. In "portrait,sideways" the first name is good, but the
  // second one can't be read, so all four flags stay true. A trailing comma leaves an empty last
  // name and fails the same way, which is why that warning quotes ''.
  for (const auto& c : cases) {
    testing::LogCapture log;
    ScreenOrientationLock lock =
        ScreenOrientationLock::FromSettings(*c.setting ? testing::Settings({c.setting}) : DeviceSettings{});
    EXPECT_EQ(lock.portrait, c.portrait) << c.setting;
    EXPECT_EQ(lock.portraitUpsideDown, c.upsideDown) << c.setting;
    EXPECT_EQ(lock.landscapeLeft, c.left) << c.setting;
    EXPECT_EQ(lock.landscapeRight, c.right) << c.setting;
    if (c.warning)
      EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre(c.warning));
    else
      EXPECT_THAT(log.messages(), IsEmpty());
  }
}

}  // namespace
}  // namespace engine
