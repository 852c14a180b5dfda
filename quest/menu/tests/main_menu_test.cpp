/*
 * Tests the menu components against a small scene built from JSON, with preferences, hint purse
 * and log supplied by the test world. Most cases put progress into the store, press a button or
 * call ClearProgress directly, then compare what is left. Scene loads that go through the loader
 * are recognised by a "LoadScene <name> <delay>" line in the log, while direct loads are seen in
 * the active scene. The coin cases follow the amount from the purse to its parking key and back.
 */
#include "quest/menu/ui_main_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"
#include "quest/checkpoints/tests/checkpoint_probes.h"
#include "quest/daily_reward/daily_reward.h"
#include "quest/hints/hint_system.h"
#include "quest/menu/load_hint_items_on_new_game.h"
#include "quest/menu/new_game_button.h"
#include "quest/menu/ui_death_dummy.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/saved_scene.h"
#include "quest/scenes/scene_load_by_name.h"
#include "quest/tests/quest_test_world.h"
#include "services/settings/options.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

void RegisterTypes(engine::TypeRegistry& registry) {
  engine::RegisterUiComponents(registry);
  checkpoint_test::RegisterProbes(registry);
}

// The menu scene: the canvas "CanvasForUi" with the menu "MainMenu", its continue button and
// its confirmation dialog.
constexpr const char* kMenuScene = R"({"objects": [
  {"id": 1, "name": "CanvasForUi", "children": [
    {"id": 2, "name": "MainMenu", "components": [
      {"type": "UiMainMenu", "fields": {"continueButton": 3, "dialogStartNewGame": 4}}]},
    {"id": 3, "name": "Continue"},
    {"id": 4, "name": "Dialog"}]}]})";

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    // Network dates never arrive: the daily reward only keeps its saved date here.
    DailyReward::dateSource = [](DateTimeManager::Callback) -> engine::Routine {
      while (true) co_await engine::NextFrame{};
    };
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
  }

  // Set the continue point before calling this, because the step runs Start, which decides whether
  // Continue is visible. Root 0 is the canvas, and the menu is its child.
  UiMainMenu* LoadMenu() {
    auto built = world.LoadSceneJson(kMenuScene, "MainMenu");
    EXPECT_THAT(built.errors, IsEmpty());
    world.Step();
    return built.roots.at(0)->transform().Find("MainMenu")->gameObject().GetComponent<UiMainMenu>();
  }
  // A path that finds nothing counts as inactive, so the check holds whether or not Find returns
  // hidden objects.
  static bool Active(const char* path) {
    engine::GameObject* found = engine::Find(path);
    return found && found->activeInHierarchy();
  }

  static int Purse() { return HintSystem::inst().Coins(); }
  static void SetPurse(int coins) { HintSystem::inst().SetCoins(coins); }

  quest_test::QuestWorld world{quest_test::Options(RegisterTypes)};
};

// With no continue point, New Game fires its event at once instead of opening the dialog. Continue
// is called directly although its button is hidden, to show that the handler has its own check.
TEST_F(MainMenuTest, WithoutAContinuePointContinueIsHiddenAndNewGameAsksNothing) {
  UiMainMenu* menu = LoadMenu();
  int newGame = 0;
  menu->OnClickNewGame.AddListener([&] { ++newGame; });
  EXPECT_FALSE(Active("CanvasForUi/Continue"));
  EXPECT_FALSE(Active("CanvasForUi/Dialog"));

  menu->OnClick_LoadGame();
  menu->OnClick_NewGame();
  EXPECT_EQ(newGame, 1);
  EXPECT_FALSE(Active("CanvasForUi/Dialog"));
  EXPECT_THAT(world.log().Texts(), IsEmpty()) << "Continue loads nothing";
}

// The counter stays at 0 after New Game because only the dialog opens, and the event is left
// unfired. No closes the dialog without touching the store, so Continue can still load "Room".
TEST_F(MainMenuTest, WithAContinuePointNewGameAsksFirstAndContinueLoadsIt) {
  SavedScene::SetName("Room");
  UiMainMenu* menu = LoadMenu();
  int newGame = 0;
  menu->OnClickNewGame.AddListener([&] { ++newGame; });
  EXPECT_TRUE(Active("CanvasForUi/Continue"));

  menu->OnClick_NewGame();
  EXPECT_TRUE(Active("CanvasForUi/Dialog"));
  EXPECT_EQ(newGame, 0);
  menu->OnClick_StartNewGame_No();
  EXPECT_FALSE(Active("CanvasForUi/Dialog"));
  EXPECT_EQ(engine::Prefs::GetString("SavedScene"), "Room") << "No keeps the game";

  menu->OnClick_LoadGame();
  EXPECT_THAT(world.log().Texts(), Contains("LoadScene Room 0"));
}

// The item key stands for the whole progress: its absence shows that the reset ran, and the log
// line shows that the Intro load was requested.
TEST_F(MainMenuTest, YesResetsTheProgressAndStartsTheIntro) {
  SavedScene::SetName("Room");
  UiMainMenu* menu = LoadMenu();
  engine::Prefs::SetInt("ITEMS_Candle", 1);
  menu->OnClick_StartNewGame_Yes();
  EXPECT_FALSE(engine::Prefs::HasKey("ITEMS_Candle"));
  EXPECT_THAT(world.log().Texts(), Contains("LoadScene Intro 0"));
}

// Fills the store with things to keep and things to lose, resets once, and checks both groups.
// Settings, reward date and coins are held in memory during the wipe and written back afterwards.
TEST_F(MainMenuTest, TheResetKeepsSettingsRewardDateAndCoinsOnly) {
  Options::inst().SetConfig({.mute = 1, .musicVolume = 0.2f, .soundsVolume = 0.3f, .useAccelerometer = false}, true);
  const DailyReward::DateTime date = std::chrono::local_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{10};
  DailyReward::Instance()->SaveDateTime(date);
  SavedScene::SetName("Room");
  for (const char* key : {"CHECKPOINT_StartDoorOpen", "ITEMS_Candle", "TutorCurrId", "DailyRewardShowCount",
                          "firstRewardOnStartGame", "HintSystemCoins"})
    engine::Prefs::SetInt(key, 1);
  // The purse is set after the loop, so the loop's write to "HintSystemCoins" cannot replace the 5
  // expected below.
  SetPurse(5);
  HintSystem::inst().AddHintIdToRewarded("Drawer");

  UiMainMenu::ClearProgress();

  const Options::Config kept = Options::inst().GetConfig();
  EXPECT_EQ(kept.mute, 1);
  EXPECT_FLOAT_EQ(kept.musicVolume, 0.2f);
  EXPECT_FLOAT_EQ(kept.soundsVolume, 0.3f);
  EXPECT_FALSE(kept.useAccelerometer);
  // Dropping the instance forces the next read to come from the store. Without this the check
  // would only see the values still held in memory.
  Options::ResetInstance();
  EXPECT_FLOAT_EQ(Options::inst().musicVolume.Value(), 0.2f) << "the settings are stored again";
  EXPECT_EQ(DailyReward::Instance()->LoadSavedDate(), std::optional(date));
  // The purse held 5 and nothing was parked, so 5 is expected. The default of -1 tells a missing
  // key from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt("hintItemsCount", -1), 5);
  for (const char* key : {"CHECKPOINT_StartDoorOpen", "ITEMS_Candle", "TutorCurrId", "DailyRewardShowCount",
                          "firstRewardOnStartGame", "HintSystemCoins", "SavedScene"})
    EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
  EXPECT_FALSE(SavedScene::isExists()) << "the erased game is not offered to continue";
  EXPECT_TRUE(HintSystem::inst().rewardedHints.empty());
}

// The values must come back exactly as they were, text as text and numbers as numbers, since the
// reset copies them without parsing.
TEST_F(MainMenuTest, TheResetKeepsThePlayersOwnChoicesAsStored) {
  engine::Prefs::SetString("LOCALE.Language", "ru");
  engine::Prefs::SetString("Common.SoundSettings", R"({"Sfx":false,"Music":true,"Voice":true,"Common":true})");
  engine::Prefs::SetInt("com.rate.alreadyRated", 1);
  engine::Prefs::SetString("Alarm.Pushes.PushesForCancelingOnStartPrefs", "[3,4]");

  UiMainMenu::ClearProgress();

  EXPECT_EQ(engine::Prefs::GetString("LOCALE.Language"), "ru");
  EXPECT_EQ(engine::Prefs::GetString("Common.SoundSettings"), R"({"Sfx":false,"Music":true,"Voice":true,"Common":true})");
  EXPECT_EQ(engine::Prefs::GetInt("com.rate.alreadyRated"), 1);
  EXPECT_EQ(engine::Prefs::GetString("Alarm.Pushes.PushesForCancelingOnStartPrefs"), "[3,4]");
}

// A choice that was never stored must stay absent. If the reset wrote back a default, HasKey would
// turn true and the player would seem to have chosen.
TEST_F(MainMenuTest, TheResetAddsNoneOfTheChoicesNeverMade) {
  constexpr const char* kChoices[] = {"LOCALE.Language", "Common.SoundSettings", "com.rate.alreadyRated",
                                      "Alarm.Pushes.PushesForCancelingOnStartPrefs"};
  // Deleting the keys first removes whatever the fixture's scene may have stored on loading.
  for (const char* key : kChoices) engine::Prefs::DeleteKey(key);
  UiMainMenu::ClearProgress();
  for (const char* key : kChoices) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

// The parked amount counts only while the flag is missing or 0. With the flag at 1 those coins are
// already in the purse, and adding them again would double them.
TEST_F(MainMenuTest, CoinsWaitAcrossResetsUntilANewGameTakesThemBackOnce) {
  struct Case {
    const char* name;
    int purse;
    std::optional<int> wasLoaded;
    std::optional<int> parked;
    int expectedParked;
  };
  // The rows work out as follows: purse 7 with flag 1 ignores the parked 3 and gives 7; 0 + 7
  // gives 7; 2 + 4 with flag 0 gives 6; and an empty store gives a stored 0, not a missing key.
  const Case cases[] = {
      {"moved back before", 7, 1, 3, 7},
      {"never moved back", 0, std::nullopt, 7, 7},
      {"flag 0 counts as not moved", 2, 0, 4, 6},
      {"nothing anywhere", 0, std::nullopt, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // Each row starts from an empty store, so an amount or flag left by the row before cannot leak
    // into its sum.
    engine::Prefs::DeleteAll();
    SetPurse(c.purse);
    if (c.wasLoaded) engine::Prefs::SetInt("wasLoadedHintItems", *c.wasLoaded);
    if (c.parked) engine::Prefs::SetInt("hintItemsCount", *c.parked);
    UiMainMenu::ClearProgress();
    EXPECT_EQ(engine::Prefs::GetInt("hintItemsCount", -1), c.expectedParked) << c.name;
    EXPECT_FALSE(engine::Prefs::HasKey("wasLoadedHintItems")) << c.name;
  }
}

// The first reset parks 7 and leaves the purse at 0. The second finds no flag, adds 0 + 7 and
// parks 7 again, so repeated resets neither lose nor multiply coins.
TEST_F(MainMenuTest, TwoResetsInARowKeepTheParkedCoinsAndTheNewGameTakesThemOnce) {
  SetPurse(7);
  UiMainMenu::ClearProgress();
  EXPECT_EQ(Purse(), 0) << "the purse's key went with the store";
  UiMainMenu::ClearProgress();
  EXPECT_EQ(engine::Prefs::GetInt("hintItemsCount", -1), 7);

  // Creating the component enables it, and OnEnable calls Load, so the coins are back without an
  // explicit call.
  auto* load = world.CreateWith<LoadHintItemsOnNewGame>("Intro");
  EXPECT_EQ(Purse(), 7);
  EXPECT_EQ(engine::Prefs::GetInt("wasLoadedHintItems", 0), 1);
  // A changed balance and a new rewarded hint make a second load visible: if it ran in full, the
  // purse would return to 7 and the hint would vanish.
  SetPurse(3);
  HintSystem::inst().AddHintIdToRewarded("Drawer");
  load->Load();
  EXPECT_EQ(Purse(), 3) << "a second load changes nothing";
  EXPECT_FALSE(HintSystem::inst().rewardedHints.empty());
}

// Unlike ClearProgress, this does not write the settings back, so the mute key disappears too.
// isExists is checked as well as the key because the scene name also has a copy in memory.
TEST_F(MainMenuTest, ClearPrefsKeepsNothing) {
  Options::inst().SetConfig({.mute = 1}, true);
  SavedScene::SetName("Room");
  UiMainMenu* menu = LoadMenu();
  menu->ClearPrefs();
  EXPECT_FALSE(engine::Prefs::HasKey("OptionsMuteValue"));
  EXPECT_FALSE(engine::Prefs::HasKey("SavedScene"));
  EXPECT_FALSE(SavedScene::isExists());
}

TEST_F(MainMenuTest, ExitQuitsTheApp) {
  LoadMenu()->OnClick_Exit();
  EXPECT_TRUE(world.context().quitRequested());
}

// The reset is static, so this button works in a scene without a menu. The 0.25 in the log is the
// loader's minimalDelay, which shows that the load went through the component.
TEST_F(MainMenuTest, NewGameButtonResetsThenLoadsItsScene) {
  engine::Prefs::SetInt("ITEMS_Candle", 1);
  auto* button = world.CreateWith<NewGameButton>("NewGame");
  auto* scene = button->gameObject().AddComponent<SceneLoadByName>();
  scene->sceneName = "Room";
  scene->minimalDelay = 0.25f;
  button->sceneToLoad = scene;
  button->OnClick();
  EXPECT_FALSE(engine::Prefs::HasKey("ITEMS_Candle"));
  EXPECT_THAT(world.log().Texts(), Contains("LoadScene Room 0.25"));
}

// overrideCaption is left at its default of true, so the child "txt" should end up showing "Room".
constexpr const char* kButton = R"({"id": 10, "name": "Button",
    "components": [{"type": "StartNewProgressFrom", "fields": {"sceneName": "Room"}}],
    "children": [{"id": 11, "name": "txt", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

// The item is stored before the step, which only runs Start and finds the menu and caption; the
// erasing is left to the click.
TEST_F(MainMenuTest, StartNewProgressFromResetsAndLoadsItsSceneStraight) {
  std::string scene = kMenuScene;
  // The last ']' closes the "objects" array, so the button is added as a second root beside the
  // canvas and is reached as roots.at(1).
  scene.insert(scene.rfind(']'), std::string(", ") + kButton);
  auto built = world.LoadSceneJson(scene, "MainMenu");
  ASSERT_THAT(built.errors, IsEmpty());
  engine::Prefs::SetInt("ITEMS_Candle", 1);
  world.Step();
  auto* button = built.roots.at(1)->GetComponent<StartNewProgressFrom>();
  EXPECT_EQ(button->caption->text, "Room");
  ASSERT_TRUE(button->mainMenu);

  button->OnClick();
  // The scene change is checked after a step, which lets the requested scene become the active
  // one.
  world.Step();
  EXPECT_FALSE(engine::Prefs::HasKey("ITEMS_Candle"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Room");
  EXPECT_THAT(world.log().Texts(), Not(Contains(testing::HasSubstr("LoadScene")))) << "not through the loader";
}

// Here the button is the only root, so the menu lookup fails. The click must then leave both the
// stored item and the active scene as they were.
TEST_F(MainMenuTest, StartNewProgressFromWithoutAMenuDoesNothing) {
  auto built = world.LoadSceneJson(std::string(R"({"objects": [)") + kButton + "]}", "Other");
  ASSERT_THAT(built.errors, IsEmpty());
  engine::Prefs::SetInt("ITEMS_Candle", 1);
  world.Step();
  auto* button = built.roots.at(0)->GetComponent<StartNewProgressFrom>();
  button->OnClick();
  world.Step();
  EXPECT_TRUE(engine::Prefs::HasKey("ITEMS_Candle"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
}

// Before the step the dummy has not run Start. Afterwards it is reachable through `inst` and
// hidden, and Show works on the inactive object.
TEST_F(MainMenuTest, DeathDummyHidesOnItsFirstFrameAndShowsOnDemand) {
  auto* dummy = world.CreateWith<UiDeathDummy>("Death");
  world.Step();
  EXPECT_EQ(UiDeathDummy::inst.get(), dummy);
  EXPECT_FALSE(dummy->gameObject().activeSelf());
  dummy->Show();
  EXPECT_TRUE(dummy->gameObject().activeSelf());
  dummy->OnClickResume();
  EXPECT_FALSE(dummy->gameObject().activeSelf());
}

}  // namespace
