#include "engine/core/scene_timer.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

void SceneTimer::Update() {
  if (fired_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ < seconds) return;
  fired_ = true;
  onElapsed.Invoke();
  if (!scene.empty()) SceneManager::LoadScene(scene);
}

void RegisterCoreComponents(TypeRegistry& registry) {
  registry.Add<SceneTimer>("SceneTimer")
      .Field("seconds", &SceneTimer::seconds)
      .Field("scene", &SceneTimer::scene)
      .Field("onElapsed", &SceneTimer::onElapsed)
      .Operation("Restart", &SceneTimer::Restart);
}

}  // namespace engine
