// SceneLoader: the quest's scene switcher, a manager of the quest root. Init subscribes it to
// the engine's scene-loaded notice; each load then raises OnSceneWasLoaded. It removes its
// subscription when destroyed. Main thread. Shown by ../root/tests/simple_quest_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

class SceneLoader final : public engine::Behaviour {
 public:
  engine::Multicast<> OnSceneWasLoaded;

  void Init();
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

 protected:
  void OnDestroy() override;

 private:
  engine::Multicast<engine::Scene, engine::LoadSceneMode>::Token loadedToken_ = 0;
};
