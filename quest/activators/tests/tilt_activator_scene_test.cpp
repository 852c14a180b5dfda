// The tilt-setting activator on the quest's scene-load road: the checkpoint manager sets it up
// and refreshes it when its scene loads, and its scene's unload ends its listening.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/core/device.h"
#include "engine/core/find.h"
#include "engine/platform/screen_orientation_lock.h"
#include "engine/testing/temp_dir.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"
#include "services/settings/options.h"
#include "services/tilt/on_accelerometer_enabled.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// The quest's test content with one more scene, "Tilt": a control shown while tilt is on and a
// hint shown while it is off (inactive in the data).
struct TiltContent {
  engine::testing::TempDir dir{"tilt-scene"};
  TiltContent() {
    std::filesystem::copy(quest_test::Content(), dir.path(), std::filesystem::copy_options::recursive);
    dir.Write("build.json", R"({"scenes": ["Start", "Room", "Loading", "Tilt"]})");
    dir.Write("Scenes/Tilt.scene.json", R"({"objects": [
      {"id": 1, "name": "TiltControl", "components": [
        {"type": "OnAccelerometerEnabled", "fields": {"activationMode": "EnableWhenTrue__DisableWhenFalse"}}]},
      {"id": 2, "name": "TiltOffHint", "active": false, "components": [
        {"type": "OnAccelerometerEnabled", "fields": {"activationMode": "DisableWhenTrue__EnableWhenFalse"}}]}]})");
  }
};

bool Shown(std::string_view name) {
  for (OnAccelerometerEnabled* tilt : engine::FindObjectsOfType<OnAccelerometerEnabled>(true))
    if (tilt->gameObject().name() == name) return tilt->gameObject().activeSelf();
  ADD_FAILURE() << "no " << name;
  return false;
}

TEST(TiltActivatorScene, ASceneLoadSetsItUpForTheSettingItFollowsAndItsUnloadEndsThat) {
  TiltContent content;
  engine::testing::TestWorldOptions options = quest_test::Options();
  options.contentRoot = content.dir.path();
  quest_test::QuestWorld world(options);
  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  ASSERT_NE(SimpleQuest::Instance(), nullptr);  // the quest runs, as any room's objects make it
  Options::inst().useAccelerometer.SetValue(false);

  ASSERT_TRUE(quest_test::LoadScene(world, "Tilt"));
  EXPECT_TRUE(Shown("TiltOffHint")) << "inactive in the data, shown by the load";
  EXPECT_FALSE(Shown("TiltControl"));
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep) << "the hint was set up last";

  Options::inst().useAccelerometer.SetValue(true);
  EXPECT_FALSE(Shown("TiltOffHint"));
  EXPECT_TRUE(Shown("TiltControl"));

  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  world.log().Clear();
  Options::inst().useAccelerometer.SetValue(false);
  EXPECT_THAT(world.log().Texts(), Not(Contains("zasipanie off"))) << "the unloaded scene no longer listens";

  ASSERT_TRUE(quest_test::LoadScene(world, "Tilt"));
  EXPECT_TRUE(Shown("TiltOffHint"));
  EXPECT_FALSE(Shown("TiltControl"));
}

}  // namespace
