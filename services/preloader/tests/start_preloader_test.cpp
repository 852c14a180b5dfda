/*
 * Checks the progress arithmetic directly, then runs the preloader inside scenes from the test
 * content. The scene tests depend on the build order: index 0 leads to "Next", and index 2,
 * "BarePreload", leads to "AfterBare". One frame is skipped, one starts the load, and the next
 * shows it finished.
 */
#include "services/preloader/start_preloader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/testing/test_world.h"
#include "engine/ui/register_ui.h"
#include "services/register_services.h"

namespace {

using ::testing::IsEmpty;

// Falls back to the working directory when the variable is not set.
std::filesystem::path TestContent() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "services/tests/content";
}

void RegisterTypes(engine::TypeRegistry& registry) {
  engine::RegisterUiComponents(registry);
  RegisterServicesComponents(registry);
}

TEST(StartPreloader, ShowsTheLoadProgressScaledToNinetyPercentAndRoundedHalfToEven) {
  struct Case {
    float load;
    float shown;
    const char* text;
  };
  // 0.1125 / 0.9 is 0.125, or 12.5 percent, which rounds to the even 12 where rounding halves up
  // would give 13. The last case exceeds 1 after the division and tests the cap.
  const Case cases[] = {
      {0.f, 0.f, "Loaded... 0%"},         {0.45f, 0.5f, "Loaded... 50%"}, {0.1125f, 0.125f, "Loaded... 12%"},
      {0.9f, 1.f, "Loaded... 100%"},      {1.f, 1.f, "Loaded... 100%"},
  };
  for (const Case& c : cases) {
    const float shown = StartPreloader::ShownProgress(c.load);
    EXPECT_FLOAT_EQ(shown, c.shown) << c.load;
    EXPECT_EQ(StartPreloader::ProgressText(shown), c.text) << c.load;
  }
}

class StartPreloaderScene : public ::testing::Test {
 protected:
  std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

  engine::testing::TestWorld world{{.contentRoot = TestContent(), .registerTypes = RegisterTypes}};
};

TEST_F(StartPreloaderScene, SkipsItsFirstFrameThenLoadsTheNextSceneShowingProgress) {
  ASSERT_TRUE(world.context().scenes().LoadSceneNow(0));
  auto* bar = engine::Find("Canvas/Bar")->GetComponent<engine::Image>();
  auto* label = engine::Find("Canvas/Label")->GetComponent<engine::Text>();

  world.Step();
  // 0.25 and "Loading" are the scene's own values, chosen unlike any progress so that an early
  // write would show.
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f) << "nothing shown on the first frame";
  EXPECT_EQ(label->text, "Loading");
  EXPECT_FALSE(world.context().scenes().busy()) << "nothing loaded on the first frame";

  world.Step();
  // The load has started and stands at 0, which replaces the scene's values.
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.f);
  EXPECT_EQ(label->text, "Loaded... 0%");

  world.Step();
  EXPECT_FLOAT_EQ(bar->fillAmount, 1.f);
  EXPECT_EQ(label->text, "Loaded... 100%");
  EXPECT_EQ(ActiveScene(), "Next") << "the loaded scene activated itself";
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(StartPreloaderScene, LoadsTheNextSceneWithoutBarOrText) {
  ASSERT_TRUE(world.context().scenes().LoadSceneNow(2));
  // The skipped frame, the start and the activation, as in the test above, but with both
  // references empty.
  world.StepFrames(3);
  EXPECT_EQ(ActiveScene(), "AfterBare");
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(StartPreloaderScene, TriesAgainEachFrameUntilALoadStarts) {
  engine::SceneSystem& scenes = world.context().scenes();
  const std::vector<engine::BuildScene> full = scenes.buildOrder();
  // Keeps indices 0 to 2, so the preloader in scene 2 asks for index 3, which does not exist.
  scenes.SetBuildOrder({full.begin(), full.begin() + 3});  // no scene after "BarePreload"
  ASSERT_TRUE(scenes.LoadSceneNow(2));
  auto* preloader = engine::FindObjectOfType<StartPreloader>();
  world.StepFrames(3);
  EXPECT_EQ(preloader->op, nullptr);
  // Three frames less the skipped one leave two attempts, with one error for each.
  EXPECT_EQ(world.log().Errors().size(), 2u) << "one refused start on each frame after the first";

  scenes.SetBuildOrder(full);
  // The first of these frames starts the load and the second activates the scene; the skip is not
  // repeated.
  world.StepFrames(2);
  EXPECT_EQ(ActiveScene(), "AfterBare");
}

}  // namespace
