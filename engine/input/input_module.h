// engine/input: touches, mouse, keys, tilt, the scripted finger and pointer events on objects.
// Builds on the core, the platform (accelerometer, the SDKs' app state), 2D physics and render (the
// camera, for the 2D raycaster); never on the interface toolkit (which adds its own raycaster)
// or the game.
// Shown by tests/input_module_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

// Adds the context's InputSystem (current while it lives, with its raycaster registry).
// Its components are registered by RegisterInputComponents (register_input.h).
void InstallInput(Context& context);

}  // namespace engine
