/*
 * Builds the physics system around the context that will own it, which also supplies its fixed
 * time step.
 */
#include "engine/physics2d/physics2d_module.h"

#include <memory>

#include "engine/core/context.h"
#include "engine/physics2d/physics2d_system.h"

namespace engine {

void InstallPhysics2D(Context& context) { context.AddOwnedSystem(std::make_unique<Physics2DSystem>(context)); }

}  // namespace engine
