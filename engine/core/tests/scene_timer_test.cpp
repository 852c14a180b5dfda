/*
 * Runs a SceneTimer in a simulated world and counts its onElapsed calls as frames are stepped by
 * hand. The first test writes a small content folder with two scenes, so the timer comes from
 * scene data and its scene change can be seen. The second creates the timer directly and restarts
 * it.
 */
#include "engine/core/scene_timer.h"
#include "engine/core/register_core.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

TestWorldOptions TimerWorld(const TempDir& content) {
  TestWorldOptions o;
  o.contentRoot = content.path();
  o.registerTypes = [](TypeRegistry& r) { RegisterCoreComponents(r); };
  return o;
}

TEST(SceneTimer, FiresOnceAfterItsSecondsThenLoadsItsScene) {
  TempDir content;
  content.Write("build.json", R"({"scenes": ["Start", "Next"]})");
  content.Write("Scenes/Start.scene.json", R"({"objects": [
    {"name": "Timer", "components": [{"id": 2, "type": "SceneTimer", "fields": {"seconds": 0.5, "scene": "Next"}}]}]})");
  content.Write("Scenes/Next.scene.json", R"({"objects": [{"name": "Arrived"}]})");
  TestWorld world(TimerWorld(content));
  ASSERT_TRUE(world.context().scenes().LoadSceneNow(0));
  auto* timer = SceneManager::GetActiveScene().GetRootGameObjects().front()->GetComponent<SceneTimer>();
  ASSERT_TRUE(timer);
  int fired = 0;
  timer->onElapsed.AddListener([&] { ++fired; });
  // 20 frames of 0.02 s stay short of the 0.5 s set in the scene file.
  world.StepFrames(20, 0.02f);  // 0.4 s
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
  // This brings the total to 0.6 s, so the timer has passed 0.5 s with frames to spare and still
  // fires once.
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(fired, 1);
  // A few more frames give the requested scene time to become the active one.
  world.StepFrames(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
}

TEST(SceneTimer, RestartCountsAgainFromZero) {
  TestWorld world(TestWorldOptions{.registerTypes = [](TypeRegistry& r) { RegisterCoreComponents(r); }});
  auto* timer = world.CreateWith<SceneTimer>("Timer");
  timer->seconds = 0.1f;
  int fired = 0;
  timer->onElapsed.AddListener([&] { ++fired; });
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(fired, 1);
  timer->Restart();
  // 0.04 s since the restart is below 0.1 s; time kept from the first run would fire here.
  world.StepFrames(2, 0.02f);
  EXPECT_EQ(fired, 1);
  world.StepFrames(5, 0.02f);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(world.log().Texts().empty());
}

}  // namespace
}  // namespace engine::testing
