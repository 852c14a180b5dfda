// Touch: one finger as Input reports it for the current frame. A finger is Began on the frame
// it went down, Moved or Stationary while held, and Ended (or Canceled, when the window lost
// focus) on the frame it went up; it is gone the frame after. Shown by tests/touch_input_test.cpp.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 deltaPosition;  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;       // quick taps in a row at about the same place
};

}  // namespace engine
