// SceneSerivce (so spelt): the framework's scene switcher for SceneId scenes, behind its
// LoadScreen when asked; a request while one of its loads runs is dropped. After every scene
// load, whoever asked for it, it raises OnLoadingComplete, releases unused assets, hides its cover
// when up and becomes idle. A scene the engine refuses leaves it idle with the cover hidden. Its
// scenes (TotalScenes) are None and every SceneId naming a scene of the build order. A
// component of its template, kept for the app. Main thread. Shown by tests/scene_service_test.cpp.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "services/scenes/load_screen.h"
#include "services/scenes/scene_id.h"

namespace Quor_common::Scenes {

class SceneSerivce final : public engine::Behaviour {
 public:
  engine::Ref<LoadScreen> _loadScreen;  // the cover, in the template

  engine::Multicast<SceneId> OnLoadingStarted;
  engine::Multicast<SceneId> OnLoadingComplete;
  engine::Multicast<> OnLoadScreenHided;
  engine::Multicast<> OnLoadScreenShowed;
  engine::Multicast<> OnLoadScreenStartShowing;

  void LoadScene(SceneId sceneId, bool isLoadSceenNeeded = true);
  SceneId CurrentScene() const;
  const std::vector<SceneId>& TotalScenes() const { return _totalScenes; }
  std::optional<SceneId> LastSceneId() const { return _lastSceneId; }
  bool loadingInProgress() const { return _loadingInProgress; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded();
  void LoadByName(SceneId sceneId);
  void EndLoading();

  std::vector<SceneId> _totalScenes{SceneId::None};  // then the build's, at Awake
  SceneId _lastSceneId = SceneId::None;
  bool _loadingInProgress = false;
  engine::Multicast<engine::Scene, engine::LoadSceneMode>::Token loadedToken_ = 0;
};

}  // namespace Quor_common::Scenes
