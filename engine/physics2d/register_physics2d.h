// Scene-data registration of the physics module: its colliders and bodies with their fields, the
// LayerMask struct and the body enums. Shown by the tests that build scenes through
// tests/physics2d_fixture.h.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterPhysics2DComponents(TypeRegistry& registry);

}  // namespace engine
