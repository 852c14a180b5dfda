/*
 * Presenting only copies the list and marks it stale, so repeated frame() calls rasterise it at
 * most once.
 */
#include "engine/render/headless_backend.h"

namespace engine {

void HeadlessBackend::Present(const DrawList& list) {
  last_ = list;
  presented_ = true;
  stale_ = true;
}

const SoftwareRenderer* HeadlessBackend::frame() {
  if (!presented_) return nullptr;
  if (stale_) {
    renderer_.Render(last_);
    stale_ = false;
  }
  return &renderer_;
}

}  // namespace engine
