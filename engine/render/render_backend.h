// IRenderBackend: where a frame's draw list goes. Every backend rasterises with the software
// renderer, so all of them show (and screenshot) the same pixels; a window backend also
// reports window and input events (the render system makes it the current window event
// source). Main thread. Shown by tests/screenshot_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/platform_event.h"
#include "engine/render/fwd.h"

namespace engine {

class IRenderBackend : public IWindowEventSource {
 public:
  virtual ~IRenderBackend() = default;
  virtual std::string name() const = 0;
  // Takes the frame: shows it, or keeps it to rasterise on demand.
  virtual void Present(const DrawList& list) = 0;
  // The last presented frame, rasterised; nullptr before the first.
  virtual const SoftwareRenderer* frame() = 0;
  // Window and input events since the last call; none without a window.
  std::vector<PlatformEvent> PollEvents() override { return {}; }
};

}  // namespace engine
