/*
 * Checks the activator in a test world by changing the shared setting and reading back the
 * object's active state, the global screen state and the log. The first test follows one inverted
 * instance through showing and hiding. The second runs two instances with opposite modes, where
 * the order of their callbacks matters.
 */
#include "services/tilt/on_accelerometer_enabled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/platform/screen_orientation_lock.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"
#include "services/install_services.h"
#include "services/register_services.h"
#include "services/settings/options.h"

namespace {

using Mode = OnAccelerometerEnabled::ActivationMode;

// The trailing underscore keeps this name apart from the Options class that the tests use.
engine::testing::TestWorldOptions Options_() {
  return {.registerTypes = [](engine::TypeRegistry& r) {
    RegisterFoundationComponents(r);
    RegisterServicesComponents(r);
    InstallServicesSlots();
  }};
}

// Returns the component on an inactive object, so the mode is set before OnEnable can run and the
// first showing comes from Refresh.
OnAccelerometerEnabled* Make(engine::testing::TestWorld& world, const char* name, Mode mode) {
  auto* o = world.CreateObject(name);
  o->SetActive(false);
  auto* tilt = o->AddComponent<OnAccelerometerEnabled>();
  tilt->activationMode = mode;
  return tilt;
}

TEST(OnAccelerometerEnabled, FollowsTheSettingAndLocksTheScreenWhileShown) {
  engine::testing::TestWorld world(Options_());
  engine::Current<engine::DeviceState>().orientation = engine::ScreenOrientation::Portrait;
  Options::inst().useAccelerometer.SetValue(false);
  auto* hint = Make(world, "TiltOffHint", Mode::DisableWhenTrue__EnableWhenFalse);
  hint->Init();
  // Init has already shown the object, so this refresh changes nothing; the exact log below would
  // catch a second OnEnable.
  hint->RefreshSelf();
  EXPECT_TRUE(hint->gameObject().activeSelf());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
  EXPECT_THAT(world.log().Texts(),
              ::testing::ElementsAre("zasipanie off", "SCREEN ORIENTATION LOCK ON LandscapeRight"));
  world.log().Clear();
  Options::inst().useAccelerometer.SetValue(true);
  EXPECT_FALSE(hint->gameObject().activeSelf());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
  EXPECT_THAT(world.log().Texts(),
              ::testing::ElementsAre("zasipanie on", "SCREEN ORIENTATION SET TO DEFAULT AutoRotation"));
}

TEST(OnAccelerometerEnabled, TheLastShownOrHiddenDecidesTheScreenAndReleaseStopsFollowing) {
  engine::testing::TestWorld world(Options_());
  engine::Current<engine::DeviceState>().orientation = engine::ScreenOrientation::LandscapeLeft;
  Options::inst().useAccelerometer.SetValue(true);
  auto* on = Make(world, "TiltOn", Mode::EnableWhenTrue__DisableWhenFalse);
  auto* off = Make(world, "TiltOff", Mode::DisableWhenTrue__EnableWhenFalse);
  on->Init();
  // The repeated Init must not leave a second registration behind.
  on->Init();
  // This object is already inactive and stays so, so OnDisable does not run and the LandscapeLeft
  // lock taken by the first object survives.
  off->Init();
  EXPECT_TRUE(on->gameObject().activeSelf());
  EXPECT_FALSE(off->gameObject().activeSelf());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  // The first object hides and sets AutoRotation, then the second shows and locks again. In the
  // reverse order the hiding would come last and leave SystemSetting as the sleep timeout.
  Options::inst().useAccelerometer.SetValue(false);
  EXPECT_TRUE(off->gameObject().activeSelf()) << "shown after the other was hidden";
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  off->Release();
  Options::inst().useAccelerometer.SetValue(true);
  // Still active although its mode would hide it at true, because after Release the change no
  // longer reaches it.
  EXPECT_TRUE(off->gameObject().activeSelf());
  EXPECT_TRUE(on->gameObject().activeSelf());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight)
      << "AutoRotation reads as neither landscape side, so the lock takes the right one";
}

}  // namespace
