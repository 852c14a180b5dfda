// Entry point of the physics module: InstallPhysics2D adds the physics world to a context (as a
// frame system the context owns); RegisterPhysics2DComponents (register_physics2d.h) names the
// module's components, fields, enums and structs for scene data. Shown by physics2d_module_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void InstallPhysics2D(Context& context);

}  // namespace engine
