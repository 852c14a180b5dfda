/*
 * Plays the sample's tutorial templates from the question to the end, in a room that holds nothing
 * else. The fixture starts the quest root, loads the scene with both templates, initializes the
 * checkpoints and runs one frame. The tests then act as the player would, by answering the window
 * and receiving items, and never set a step themselves. They therefore check the template data
 * together with the code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/current.h"
#include "engine/core/find.h"
#include "engine/core/register_core.h"
#include "engine/locale/localization.h"
#include "engine/locale/register_locale.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"
#include "quest/tutorial/tutor_ask.h"
#include "quest/tutorial/tutor_steps.h"

namespace {

using ::testing::IsEmpty;

// The sample's tutorial templates over an empty room named "Hall", with the sample's items.
class HallTutorialTemplateTest : public ::testing::Test {
 protected:
  // The templates use UI, locale, render and core components, so these are registered on top of
  // the quest's own.
  static engine::testing::TestWorldOptions SampleContent() {
    engine::testing::TestWorldOptions options = quest_test::Options([](engine::TypeRegistry& registry) {
      engine::RegisterUiComponents(registry);
      engine::RegisterLocaleComponents(registry);
      engine::RegisterRenderComponents(registry);
      engine::RegisterCoreComponents(registry);
    });
    // Without the variable the working directory is used, so the content is looked up in
    // "./content".
    const char* source = std::getenv("QUEST_SOURCE_DIR");
    options.contentRoot = std::filesystem::path(source ? source : ".") / "content";
    return options;
  }

  // The quest root is created in an empty first scene, so it is already there when the components
  // of "Hall" wake.
  HallTutorialTemplateTest() {
    world.LoadSceneJson(R"({"objects": []})", "Boot");
    SimpleQuest::Instance();
    auto built = world.LoadSceneJson(R"({"objects": [
        {"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
          {"id": 2, "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": 3, "template": "Sample/Tutorial/TutorUi"}]}]},
        {"id": 4, "template": "Sample/Tutorial/HallTutorial"}]})",
                                     "Hall");
    EXPECT_THAT(built.errors, IsEmpty());
    SimpleQuest::Instance()->Checkpoints()->InitializeCheckpoints();  // as the scene-loaded notice does
    world.Step();
  }

  // Relies on Find skipping inactive objects: null means hidden, hidden by a parent, or absent.
  static bool Active(const char* path) { return engine::Find(path) != nullptr; }
  // "-" covers both no step machine and no current step.
  static std::string Step() { return TutorSteps::inst && TutorSteps::inst->curr ? TutorSteps::inst->curr->id : "-"; }
  static void Take(const char* item) { SimpleQuest::Instance()->Inventory()->AddItemToPlayerInventory(item); }
  static bool InTutor() { return SimpleQuest::Instance()->Checkpoints()->GetLocalSceneCheckPoint("InTutor"); }

  quest_test::QuestWorld world{SampleContent()};
};

TEST_F(HallTutorialTemplateTest, TheTutorialPointsAtTheItemsThenEndsAfterTheCandleIsLit) {
  EXPECT_TRUE(Active("UI/Canvas/TutorUi/TutorAsk"));
  EXPECT_FALSE(Active("HallTutorial/ArrowCandle"));
  TutorAsk::inst->OnClickYes();
  EXPECT_EQ(Step(), "StartingArrows");
  EXPECT_TRUE(Active("HallTutorial/ArrowCandle/Sprite"));
  EXPECT_TRUE(Active("HallTutorial/ArrowMatches/Sprite"));
  EXPECT_TRUE(Active("UI/Canvas/TutorUi/TutorText"));
  world.Step();
  EXPECT_FLOAT_EQ(engine::Find("HallTutorial/ArrowCandle")->transform().position().y, 0.5f) << "above its spot";

  // One item hides its own arrow, but the step goes on when both are held: after the candle it is
  // still "StartingArrows", after the matches "LightCandle".
  Take("Candle");
  EXPECT_FALSE(Active("HallTutorial/ArrowCandle/Sprite")) << "a taken item needs no arrow";
  EXPECT_EQ(Step(), "StartingArrows");
  Take("Matches");
  EXPECT_EQ(Step(), "LightCandle");
  EXPECT_FALSE(Active("HallTutorial/ArrowMatches"));

  Take("LitCandle");
  EXPECT_EQ(Step(), "Done");
  EXPECT_TRUE(InTutor());
  // 20 frames of 0.25 s make 5 s of game time, in which "Done" must move on to "Finished" without
  // any input and clear "InTutor".
  world.StepFrames(20, 0.25f);
  EXPECT_EQ(Step(), "Finished");
  EXPECT_FALSE(InTutor());
  EXPECT_FALSE(Active("UI/Canvas/TutorUi/TutorText"));
}

// The same items that drive the chain in the test above must move nothing here, since "InTutor"
// was never set.
TEST_F(HallTutorialTemplateTest, DecliningLeavesEveryPointerHidden) {
  TutorAsk::inst->OnClickNo();
  Take("Candle");
  Take("Matches");
  EXPECT_EQ(Step(), "-");
  EXPECT_FALSE(Active("HallTutorial/ArrowCandle"));
  EXPECT_FALSE(Active("UI/Canvas/TutorUi/TutorAsk"));
}

}  // namespace
