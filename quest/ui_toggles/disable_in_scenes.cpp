/*
 * Switches an object on or off by the name of each loaded scene and, if asked, chooses its music.
 * Awake subscribes to the scene-load event and OnDestroy unsubscribes, with the token marking
 * whether a subscription is held. The subscription is not tied to the enable hooks, so an object
 * hidden in one scene can come back in the next.
 */
#include "quest/ui_toggles/disable_in_scenes.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/progress/utils.h"
#include "quest/checkpoints/checkpoint_manager.h"

void DisableInScenes::Awake() {
  if (loadedToken_ == 0) loadedToken_ = engine::SceneManager::sceneLoaded().Add(this, &DisableInScenes::OnSceneLoaded);
}

void DisableInScenes::OnDestroy() {
  if (loadedToken_) engine::SceneManager::sceneLoaded().Remove(loadedToken_);
  loadedToken_ = 0;
}

bool DisableInScenes::IsSceneInList(const std::string& sceneName) const {
  return std::find(scenes.begin(), scenes.end(), sceneName) != scenes.end();
}

bool DisableInScenes::IsActiveSceneInList() const { return IsSceneInList(engine::SceneManager::GetActiveScene().name()); }

void DisableInScenes::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode /*mode*/) {
  gameObject().SetActive(!IsSceneInList(scene.name()));
  if (switchable) PickSong();
}

void DisableInScenes::PickSong() {
  auto isSet = [](const std::string& key) {
    return Custom::Utils::GetProgressFlag(key, CheckpointManager::PREFIX_FOR_SERIALIZATION, false);
  };
  // With neither flag set songOne is chosen; with both set, songThree.
  const std::shared_ptr<engine::AudioClip>& chosen =
      isSet(globalKeyForSongThree) ? songThree : isSet(globalKeyForSongTwo) ? songTwo : songOne;
  if (!audioSource) {
    engine::Debug::LogError("DisableInScenes on '" + gameObject().name() + "': switchable without an audioSource", this);
    return;
  }
  // Clips are compared by name, so another clip object of the same name lets the music play on
  // without a restart.
  if (audioSource->clip && chosen && audioSource->clip->name() == chosen->name()) return;
  audioSource->clip = chosen;
  audioSource->Play();
}
