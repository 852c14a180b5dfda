/*
 * Adds up frame time until the limit, then fires once and stays idle until Restart.
 */
#include "engine/testing/scene_timer.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/tap_relay.h"

namespace engine::testing {

void SceneTimer::Update() {
  if (fired_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ < seconds) return;
  // Set before the event so that a listener calling Restart is not overruled. `scene` is read
  // after the listeners, so they can still change it.
  fired_ = true;
  onElapsed.Invoke();
  if (!scene.empty()) SceneManager::LoadScene(scene);
}

void RegisterTestComponents(TypeRegistry& registry) {
  registry.Add<SceneTimer>("SceneTimer")
      .Field("seconds", &SceneTimer::seconds)
      .Field("scene", &SceneTimer::scene)
      .Field("onElapsed", &SceneTimer::onElapsed)
      .Operation("Restart", &SceneTimer::Restart);
  registry.Add<TapRelay>("TapRelay").Field("onClick", &TapRelay::onClick);
}

}  // namespace engine::testing
