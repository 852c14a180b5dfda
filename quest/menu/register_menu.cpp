/*
 * Makes the menu components known to the type registry under text names, through which scene data
 * creates them, fills their fields and binds buttons to their operations. The strings are a
 * contract with that data: renaming one here breaks the scenes that use it, even though the C++
 * still builds.
 */
#include "quest/menu/register_menu.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/menu/load_hint_items_on_new_game.h"
#include "quest/menu/new_game_button.h"
#include "quest/menu/ui_death_dummy.h"
#include "quest/menu/ui_main_menu.h"
#include "quest/scenes/scene_load_by_name.h"

void RegisterMenuComponents(engine::TypeRegistry& registry) {
  registry.Add<UiMainMenu>("UiMainMenu")
      .Field("dialogStartNewGame", &UiMainMenu::dialogStartNewGame)
      .Field("continueButton", &UiMainMenu::continueButton)
      .Field("OnClickNewGame", &UiMainMenu::OnClickNewGame)
      .Operation("PrepareToPlayNewGame", &UiMainMenu::PrepareToPlayNewGame)
      .Operation("OnClick_LoadGame", &UiMainMenu::OnClick_LoadGame)
      .Operation("OnClick_NewGame", &UiMainMenu::OnClick_NewGame)
      .Operation("OnClick_StartNewGame_Yes", &UiMainMenu::OnClick_StartNewGame_Yes)
      .Operation("OnClick_StartNewGame_No", &UiMainMenu::OnClick_StartNewGame_No)
      .Operation("StartNewGame", &UiMainMenu::StartNewGame)
      .Operation("Show_DialogStartNewGame", &UiMainMenu::Show_DialogStartNewGame)
      .Operation("Hide_DialogStartNewGame", &UiMainMenu::Hide_DialogStartNewGame)
      .Operation("OnClick_Options", &UiMainMenu::OnClick_Options)
      .Operation("OnClick_Exit", &UiMainMenu::OnClick_Exit)
      .Operation("ClearPrefs", &UiMainMenu::ClearPrefs)
      .Operation("Test", &UiMainMenu::Test);
  registry.Add<NewGameButton>("NewGameButton")
      .Field("sceneToLoad", &NewGameButton::sceneToLoad)
      .Operation("OnClick", &NewGameButton::OnClick);
  // mainMenu and caption are left out because Start looks them up in the scene; only the values
  // chosen per button are registered.
  registry.Add<StartNewProgressFrom>("StartNewProgressFrom")
      .Field("sceneName", &StartNewProgressFrom::sceneName)
      .Field("overrideCaption", &StartNewProgressFrom::overrideCaption)
      .Operation("OnClick", &StartNewProgressFrom::OnClick);
  registry.Add<LoadHintItemsOnNewGame>("LoadHintItemsOnNewGame").Operation("Load", &LoadHintItemsOnNewGame::Load);
  registry.Add<UiDeathDummy>("UiDeathDummy")
      .Operation("Show", &UiDeathDummy::Show)
      .Operation("Hide", &UiDeathDummy::Hide)
      .Operation("OnClickResume", &UiDeathDummy::OnClickResume);
  // `inst` is static and outlives the scene that set it, so the hook empties it to keep one run's
  // panel from showing up in the next.
  registry.AddResetHook([] { UiDeathDummy::inst.Reset(); });
}
