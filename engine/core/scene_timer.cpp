/*
 * Sums scaled frame time up to the limit, then latches before the handlers run, so a Restart
 * inside one holds.
 */
#include "engine/core/scene_timer.h"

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

}  // namespace engine
