// HeadlessBackend: no display. Implements: keeping each frame's draw list and rasterising the
// last one in software when its pixels are asked for (screenshots, tests), so scripted runs pay
// nothing for frames nobody looks at. Lacks: a window and input events (PollEvents is empty).
// Shown by tests/screenshot_test.cpp.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/render/software_renderer.h"

namespace engine {

class HeadlessBackend final : public IRenderBackend {
 public:
  std::string name() const override { return "headless"; }
  void Present(const DrawList& list) override;
  const SoftwareRenderer* frame() override;

 private:
  DrawList last_;
  SoftwareRenderer renderer_;
  bool presented_ = false;
  bool stale_ = false;  // last_ not rasterised yet
};

}  // namespace engine
