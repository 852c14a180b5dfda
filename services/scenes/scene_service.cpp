/*
 * Switches scenes and reports the stages through events. A request runs from LoadScene, through
 * the cover's Show when wanted, to LoadByName and the engine; the engine's sceneLoaded event then
 * enters OnSceneLoaded, and EndLoading closes the cycle. _loadingInProgress stays set throughout
 * and is cleared only once a raised cover has gone.
 */
#include "services/scenes/scene_service.h"

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

std::string NameOf(SceneId id) {
  switch (id) {
    case SceneId::None: return "None";
    case SceneId::Main: return "Main";
  }
  // Reached by values outside the enum: a cast 7 gives "7", which then fails the build lookup.
  return std::to_string(static_cast<int>(id));
}

namespace Quor_common::Scenes {

void LoadScreen::Show(std::function<void()> callback) {
  gameObject().SetActive(true);
  _isShowed = true;
  StartCoroutine(ShowYield(std::move(callback)));
}

void LoadScreen::Hide(std::function<void()> callback) { StartCoroutine(HideYield(std::move(callback))); }

engine::Routine LoadScreen::ShowYield(std::function<void()> callback) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (callback) callback();
}

engine::Routine LoadScreen::HideYield(std::function<void()> callback) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  gameObject().SetActive(false);
  _isShowed = false;
  if (callback) callback();
}

void SceneSerivce::Awake() {
  _totalScenes = {SceneId::None};
  // None is already first in the list, so it is skipped here; a negative build index means the
  // build lacks the scene.
  for (SceneId id : kSceneIds)
    if (id != SceneId::None && engine::Current<engine::SceneSystem>().BuildIndexOf(NameOf(id)) >= 0)
      _totalScenes.push_back(id);
  // The handler captures this, so the token is kept for OnDestroy to remove it.
  loadedToken_ = engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void SceneSerivce::OnDestroy() {
  engine::SceneManager::sceneLoaded().Remove(loadedToken_);
  loadedToken_ = 0;
}

SceneId SceneSerivce::CurrentScene() const {
  const std::string active = engine::SceneManager::GetActiveScene().name();
  for (SceneId id : _totalScenes)
    if (NameOf(id) == active) return id;
  return SceneId::None;
}

void SceneSerivce::LoadScene(SceneId sceneId, bool isLoadSceenNeeded) {
  if (_loadingInProgress) return;
  // Set before the events, so a listener that calls LoadScene again is turned away.
  _loadingInProgress = true;
  _lastSceneId = CurrentScene();
  OnLoadingStarted.Invoke(sceneId);
  // Raised even when no cover will be shown.
  OnLoadScreenStartShowing.Invoke();
  if (isLoadSceenNeeded && _loadScreen) {
    _loadScreen->Show([this, sceneId] {
      OnLoadScreenShowed.Invoke();
      LoadByName(sceneId);
    });
  } else {
    LoadByName(sceneId);
  }
}

void SceneSerivce::LoadByName(SceneId sceneId) {
  const std::string name = NameOf(sceneId);
  if (engine::Current<engine::SceneSystem>().BuildIndexOf(name) < 0) {
    engine::Debug::LogError("SceneSerivce: no scene named '" + name + "' in the build; the current scene stays", this);
    // No sceneLoaded event will follow, so the cycle has to be closed here or the service would
    // stay busy.
    EndLoading();
    return;
  }
  engine::SceneManager::LoadScene(name);
}

void SceneSerivce::OnSceneLoaded() {
  OnLoadingComplete.Invoke(CurrentScene());
  engine::Resources::UnloadUnusedAssets();
  EndLoading();
}

void SceneSerivce::EndLoading() {
  if (_loadScreen && _loadScreen->IsShowed()) {
    _loadScreen->Hide([this] {
      // Still busy at this point: a LoadScene call from a listener of this event is dropped.
      OnLoadScreenHided.Invoke();
      _loadingInProgress = false;
    });
  } else {
    _loadingInProgress = false;
  }
}

}  // namespace Quor_common::Scenes
