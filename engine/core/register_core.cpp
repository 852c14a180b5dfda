/*
 * Binds SceneTimer's members to the strings scene data names them by, so changing a string here
 * breaks data that uses it.
 */
#include "engine/core/register_core.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/core/scene_timer.h"

namespace engine {

void RegisterCoreComponents(TypeRegistry& registry) {
  registry.Add<SceneTimer>("SceneTimer")
      .Field("seconds", &SceneTimer::seconds)
      .Field("scene", &SceneTimer::scene)
      .Field("onElapsed", &SceneTimer::onElapsed)
      .Operation("Restart", &SceneTimer::Restart);
}

}  // namespace engine
