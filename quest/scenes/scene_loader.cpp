#include "quest/scenes/scene_loader.h"

void SceneLoader::Init() { loadedToken_ = engine::SceneManager::sceneLoaded().Add(this, &SceneLoader::OnSceneLoaded); }

void SceneLoader::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) { OnSceneWasLoaded.Invoke(); }

void SceneLoader::OnDestroy() {
  if (loadedToken_) engine::SceneManager::sceneLoaded().Remove(loadedToken_);
}
