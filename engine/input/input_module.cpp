/*
 * Creates the input system for a context and hands its ownership to that context.
 */
#include "engine/input/input_module.h"

#include <memory>

#include "engine/core/context.h"
#include "engine/input/input_system.h"

namespace engine {

void InstallInput(Context& context) { context.AddOwnedSystem(std::make_unique<InputSystem>(context)); }

}  // namespace engine
