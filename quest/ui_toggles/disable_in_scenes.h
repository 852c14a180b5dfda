// DisableInScenes: its object is active exactly in the scenes not listed, decided at every scene
// load while the component exists (active or not); when switchable it also picks the music by
// global checkpoints and restarts it only for another clip. Shown by tests/disable_in_scenes_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

class DisableInScenes final : public engine::Behaviour {
 public:
  std::vector<std::string> scenes;  // exact, case-sensitive scene names
  engine::Ref<engine::AudioSource> audioSource;
  bool switchable = false;            // picks the music at every scene load
  std::string globalKeyForSongTwo;    // global checkpoint
  std::string globalKeyForSongThree;  // global checkpoint, wins over the second
  std::shared_ptr<engine::AudioClip> songOne;
  std::shared_ptr<engine::AudioClip> songTwo;
  std::shared_ptr<engine::AudioClip> songThree;

  bool IsSceneInList(const std::string& sceneName) const;
  bool IsActiveSceneInList() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void PickSong();

  engine::Multicast<engine::Scene, engine::LoadSceneMode>::Token loadedToken_ = 0;
};
