// PlatformEvent: a window or input event in neutral form, as a window reports it and the input
// module consumes it. Pointer positions are screen pixels, bottom-left origin; the mouse is
// pointer 0. Key names: "Escape", "Return", "KeypadEnter", "Space", "Backspace", "Left",
// "Right", "Up", "Down". IWindowEventSource: where the current window's events come from (the
// window installs itself as Current<IWindowEventSource>). Shown by
// engine/render/tests/sdl_window_backend_test.cpp and engine/input/tests/window_events_test.cpp.
#pragma once

#include <string>
#include <vector>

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

class IWindowEventSource {
 public:
  virtual ~IWindowEventSource() = default;
  // Window and input events since the last call.
  virtual std::vector<PlatformEvent> PollEvents() = 0;
};

}  // namespace engine
