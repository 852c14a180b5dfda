// Scene-data registration of the input module: "EventSystem", "Physics2DRaycaster" (its eventMask
// is a LayerMask, which the physics module registers) and "TapRelay".
// Shown by tests/tap_relay_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterInputComponents(TypeRegistry& registry);

}  // namespace engine
