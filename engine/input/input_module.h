// engine/input: touches, mouse, keys and tilt, the scripted finger, and pointer events on
// objects (the event system and the 2D-collider raycaster). It builds on the core, the
// renderer's camera and platform events, 2D physics and the platform accelerometer; it never
// depends on the interface toolkit (which adds its raycaster) or the game.
// Shown by tests/input_module_test.cpp.
#pragma once

namespace engine {

class Context;
class TypeRegistry;

// Adds the context's InputSystem (current while it lives, with its raycaster registry).
void InstallInput(Context& context);

// "EventSystem" and "Physics2DRaycaster" (its eventMask is a LayerMask, which the physics
// module registers).
void RegisterInputComponents(TypeRegistry& registry);

}  // namespace engine
