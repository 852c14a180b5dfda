// Scene-data registration of the core's components: "SceneTimer" with its fields and its
// Restart operation. The app and tests call it once per registry.
// Shown by tests/scene_timer_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterCoreComponents(TypeRegistry& registry);

}  // namespace engine
