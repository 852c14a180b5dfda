/*
 * Checks how the shared scene shortcuts behave once the quest is their scene loader: a request is
 * passed on, refused during another change, or dropped when the quest object is gone. Results are
 * read from the log and the active scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "foundation/utils/plon_utils.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::Contains;

TEST(LoadNextSceneByOrder, AsksTheQuestSceneLoaderForIntroWithNoDelay) {
  engine::testing::TestWorld world(quest_test::Options());
  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  PlonUtils::LoadNextSceneByOrder();
  // Intro is not in the test content's build order, so the logged request is checked, not a loaded
  // scene.
  EXPECT_THAT(world.log().Texts(), Contains("LoadScene Intro 0"));
}

TEST(LoadNextSceneByOrder, DuringASceneChangeIsRefusedAndChangesNothing) {
  engine::testing::TestWorld world(quest_test::Options());
  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  // No frame is stepped after this, so the next request arrives while the change to Room is still
  // under way.
  SimpleQuest::Instance()->Scenes()->LoadScene("Room", 0.f);
  PlonUtils::LoadNextSceneByOrder();
  world.StepFrames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Room");
  EXPECT_THAT(world.log().Texts(), Contains("Already loading..."));
}

TEST(SceneShortcuts, ARequestWhileTheAppQuitsIsDropped) {
  engine::testing::TestWorld world(quest_test::Options());
  ASSERT_TRUE(quest_test::LoadScene(world, "Start"));
  // Destroying the quest object reproduces the state during quitting, where Instance() is null.
  engine::DestroyImmediate(&SimpleQuest::Instance()->gameObject());
  ASSERT_EQ(SimpleQuest::Instance(), nullptr);
  SceneShortcuts::GetLoader()("Room", 0.f);
  world.StepFrames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Start");
}

}  // namespace
