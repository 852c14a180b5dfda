/*
 * Answers static input queries by looking up the current input system on every call and reading
 * its state. Touches, mouse and keys come from the same InputState, so answers given between two
 * input passes agree with each other. Acceleration bypasses that state and is read from the
 * accelerometer itself.
 */
#include "engine/input/input.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/accelerometer.h"

namespace engine {
namespace {

const InputState& State() {
  // The shared empty state is const and handed out by const reference, so a read without a system
  // cannot leave anything behind for later reads.
  static const InputState none;
  InputSystem* system = InputSystem::current();
  return system ? system->state() : none;
}

}  // namespace

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::multiTouchEnabled() { return State().multiTouchEnabled; }

void Input::SetMultiTouchEnabled(bool enabled) {
  InputSystem* system = InputSystem::current();
  if (ENGINE_ASSERT(system, "Input.multiTouchEnabled: no input system installed"))
    system->state().multiTouchEnabled = enabled;
}

Vector3 Input::mousePosition() { return State().mousePosition(); }
bool Input::mousePresent() { return State().mousePresent(); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }

Vector3 Input::acceleration() { return Current<Accelerometer>().acceleration(); }

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKeyDown() { return State().anyKeyDown(); }

}  // namespace engine
