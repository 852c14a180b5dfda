// Input: the static front of the current input system: touches, the mouse (pointer 0, left
// button only), keys and the accelerometer, as sampled at this frame's input pass. Without an
// installed input system it reads no touches, no keys and the mouse at the origin.
// Shown by tests/touch_input_test.cpp and tests/keys_test.cpp.
#pragma once

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

namespace engine {

struct Input {
  static int touchCount();
  // Touch `index` in press order; out of range asserts and gives a default touch.
  static Touch GetTouch(int index);
  static bool touchSupported() { return true; }  // the simulated phone has a touch screen
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static Vector3 mousePosition();  // screen pixels, z 0
  static bool mousePresent();      // a hovering mouse has been seen
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static Vector3 acceleration();  // in g, from the platform accelerometer

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
};

}  // namespace engine
