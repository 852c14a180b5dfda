/*
 * Gives the type registry a string name for each scene component, together with the fields and
 * operations that are to be reached by name. A member left out here, such as the OnSceneLoad
 * callback, stays reachable from C++ alone.
 */
#include "quest/scenes/register_scenes.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/scenes/fade_screen.h"
#include "quest/scenes/saved_scene.h"
#include "quest/scenes/scene_load_by_name.h"
#include "quest/scenes/scene_loader.h"
#include "quest/triggers/a_clickable_behaviour.h"

void RegisterScenesComponents(engine::TypeRegistry& r) {
  r.Add<SceneLoader>("SceneLoader").Operation("Init", &SceneLoader::Init);
  r.Add<SaveCurrScene>("SaveCurrScene").Operation("SaveThisAsCurrent", &SaveCurrScene::SaveThisAsCurrent);
  r.Add<SceneLoadByName>("SceneLoadByName")
      .Field("sceneName", &SceneLoadByName::sceneName)
      .Field("minimalDelay", &SceneLoadByName::minimalDelay)
      .Operation("Load", &SceneLoadByName::Load);
  r.Add<OnColliderClickLoadScene>("OnColliderClickLoadScene")
      .Base<AClickableBehaviour>()
      .Field("showInterstitial", &OnColliderClickLoadScene::showInterstitial)
      .Operation("ClickPress", &OnColliderClickLoadScene::ClickPress);
  r.Add<FadeScreen>("FadeScreen")
      .Field("fadeTime", &FadeScreen::fadeTime)
      .Operation("FadeIn", &FadeScreen::FadeIn)
      .Operation("FadeOut", &FadeScreen::FadeOut);
  r.Add<PauseMenuController>("PauseMenuController")
      .Field("menu", &PauseMenuController::menu)
      .Operation("OpenMenu", &PauseMenuController::OpenMenu)
      .Operation("CloseMenu", &PauseMenuController::CloseMenu)
      .Operation("ExitToMenu", &PauseMenuController::ExitToMenu);
  // SavedScene holds its name in a static, which outlives a single run. Without this hook the next
  // run in the same process would keep the earlier name and not read the preference again.
  r.AddResetHook([] { SavedScene::ResetStatics(); });
}
