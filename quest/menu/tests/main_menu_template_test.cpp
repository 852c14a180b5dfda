/*
 * Builds the sample menu from its content template and drives it through the onClick events of its
 * buttons, so the bindings stored in the template are tested together with the menu code. Results
 * are read from object activity, the stored preferences, the world's log and its quit request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/asset.h"
#include "engine/core/instantiate.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/locale/register_locale.h"
#include "engine/ui/button.h"
#include "engine/ui/register_ui.h"
#include "quest/daily_reward/daily_reward.h"
#include "quest/scenes/saved_scene.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::Contains;

// The sample quest's menu template, pressed through its own button bindings.
class MainMenuTemplateTest : public ::testing::Test {
 protected:
  // Content is taken from QUEST_SOURCE_DIR, or from "./content" under the working directory when
  // the variable is unset.
  static engine::testing::TestWorldOptions SampleContent() {
    engine::testing::TestWorldOptions options = quest_test::Options([](engine::TypeRegistry& registry) {
      engine::RegisterUiComponents(registry);
      engine::RegisterLocaleComponents(registry);
    });
    const char* source = std::getenv("QUEST_SOURCE_DIR");
    options.contentRoot = std::filesystem::path(source ? source : ".") / "content";
    return options;
  }

  // Call this after storing the progress a test needs: the step runs the menu's Start, which reads
  // the continue point. The date source never finishes, so no network date can affect the result.
  // The empty log shows that the template loaded without complaints.
  engine::GameObject* Menu() {
    DailyReward::dateSource = [](DateTimeManager::Callback) -> engine::Routine {
      while (true) co_await engine::NextFrame{};
    };
    auto original = engine::Resources::Load<engine::Template>("Sample/Menu/MainMenu");
    EXPECT_TRUE(original);
    engine::GameObject* menu = original ? engine::Instantiate(*original) : nullptr;
    world.Step();
    EXPECT_THAT(world.log().Texts(), ::testing::IsEmpty());
    return menu;
  }
  // The path must exist, as the result of Find is used unchecked.
  static engine::GameObject& Child(engine::GameObject* menu, const char* path) {
    return menu->transform().Find(path)->gameObject();
  }
  static void Press(engine::GameObject* menu, const char* path) {
    Child(menu, path).GetComponent<engine::Button>()->onClick.Invoke();
  }

  quest_test::QuestWorld world{SampleContent()};
};

TEST_F(MainMenuTemplateTest, OnTheFirstStartNewGameGoesStraightToTheIntro) {
  engine::GameObject* menu = Menu();
  ASSERT_TRUE(menu);
  EXPECT_FALSE(Child(menu, "MainMenu/Continue").activeSelf());
  EXPECT_FALSE(Child(menu, "MainMenu/DialogStartNewGame").activeSelf());
  Press(menu, "MainMenu/NewGame");
  EXPECT_THAT(world.log().Texts(), Contains("LoadScene Intro 0"));
}

// "Hall" is stored before the menu is built, otherwise Continue would start hidden. The item key
// survives No and Continue and goes only with Yes, which also erases the continue point.
TEST_F(MainMenuTemplateTest, OverAContinuePointTheMenuContinuesOrAsksBeforeANewGame) {
  SavedScene::SetName("Hall");
  engine::Prefs::SetInt("ITEMS_Candle", 1);
  engine::GameObject* menu = Menu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(Child(menu, "MainMenu/Continue").activeSelf());

  Press(menu, "MainMenu/NewGame");
  EXPECT_TRUE(Child(menu, "MainMenu/DialogStartNewGame").activeSelf());
  Press(menu, "MainMenu/DialogStartNewGame/Panel/No");
  EXPECT_FALSE(Child(menu, "MainMenu/DialogStartNewGame").activeSelf());
  Press(menu, "MainMenu/Continue");
  EXPECT_THAT(world.log().Texts(), Contains("LoadScene Hall 0"));

  Press(menu, "MainMenu/NewGame");
  Press(menu, "MainMenu/DialogStartNewGame/Panel/Yes");
  EXPECT_FALSE(engine::Prefs::HasKey("ITEMS_Candle"));
  EXPECT_FALSE(engine::Prefs::HasKey("SavedScene"));

  Press(menu, "MainMenu/Exit");
  EXPECT_TRUE(world.context().quitRequested());
}

}  // namespace
