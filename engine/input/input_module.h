// engine/input: touches, mouse, keys, tilt, the scripted finger and pointer events on objects.
// Builds on the core, the platform (accelerometer, the SDKs' app state), 2D physics and render (the
// camera, for the 2D raycaster); never on the interface toolkit (which adds its own raycaster)
// or the game.
// Shown by tests/input_module_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

// Adds the context's InputSystem (current while it lives, with its raycaster registry).
void InstallInput(Context& context);

// "EventSystem", "Physics2DRaycaster" (its eventMask is a LayerMask, which the physics
// module registers) and "TapRelay".
void RegisterInputComponents(TypeRegistry& registry);

}  // namespace engine
