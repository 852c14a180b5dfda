/*
 * Wipes the stored progress before asking for a scene, so that the new scene starts from the
 * cleared state.
 */
#include "quest/menu/new_game_button.h"

#include "engine/core/find.h"
#include "engine/core/transform.h"
#include "engine/core/scene_manager.h"
#include "quest/menu/ui_main_menu.h"
#include "quest/scenes/scene_load_by_name.h"

void NewGameButton::OnClick() {
  UiMainMenu::ClearProgress();
  if (sceneToLoad) sceneToLoad->Load();
}

void StartNewProgressFrom::Start() {
  if (engine::GameObject* menu = engine::Find("CanvasForUi/MainMenu")) mainMenu = menu->GetComponent<UiMainMenu>();
  if (engine::Transform* txt = transform().Find("txt")) caption = txt->gameObject().GetComponent<engine::Text>();
  if (overrideCaption && caption) caption->text = sceneName;
}

// Without the menu found in Start, the click neither resets nor loads, so the old progress is
// never carried into sceneName.
void StartNewProgressFrom::OnClick() {
  if (!mainMenu) return;
  mainMenu->PrepareToPlayNewGame();
  engine::SceneManager::LoadScene(sceneName);
}
