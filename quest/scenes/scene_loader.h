// SceneLoader: the quest's scene switcher, a manager of the quest root. LoadScene(name, delay)
// waits `delay` real seconds, switches to "Loading", loads the target there with activation
// held until 0.9 and then lets it in; a request while loading is refused ("Already loading...").
// Every scene load by any road clears IsLoading, and a single-mode load of a scene other than
// "Loading" raises OnSceneWasLoaded and drops a first hop still waiting. Main thread.
// Shown by tests/scene_loader_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

struct LoadingPrms {
  std::string sceneName;
  float minimalDelay = 0.f;  // seconds
};

class SceneLoader final : public engine::Behaviour {
 public:
  static constexpr std::string_view LoadingSceneName = "Loading";

  engine::Multicast<> OnSceneStartLoading;
  engine::Multicast<> OnSceneIsLoadAndPreparedToSwitch;
  engine::Multicast<> OnSceneWasLoaded;

  std::optional<LoadingPrms> loadingPrms;  // the target while the first hop runs

  bool IsLoading() const { return isLoading_; }
  bool IsOnLoadingScene() const { return isOnLoadingScene_; }

  // Subscribes to scene loads; a second call adds nothing.
  void Init();
  void LoadScene(const std::string& sceneName, float minimalDelay);
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

 protected:
  void OnDestroy() override;

 private:
  engine::Routine FirstHop(std::string sceneName, float minimalDelay);
  engine::Routine LoadAsync(std::string sceneName, float minimalDelay);

  bool isLoading_ = false;
  bool isOnLoadingScene_ = false;
  engine::Coroutine firstHop_;
  engine::Multicast<engine::Scene, engine::LoadSceneMode>::Token loadedToken_ = 0;
};
