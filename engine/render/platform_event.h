// PlatformEvent: a window or input event in neutral form, as the window backend reports it and
// the input module consumes it. Pointer positions are screen pixels, bottom-left origin; the
// mouse is pointer 0. Key names: "Escape", "Return", "KeypadEnter", "Left", "Right", "Up",
// "Down". Shown by tests/sdl_window_backend_test.cpp.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {

enum class PlatformEventType {
  Quit,
  PointerDown,
  PointerUp,
  PointerMove,
  KeyDown,
  KeyUp,
  FocusGained,
  FocusLost,
  Minimized,
  Restored,
};

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::Quit;
  int pointerId = 0;  // pointer events
  Vector2 position;   // pointer events, screen pixels
  std::string key;    // key events
};

}  // namespace engine
