/*
 * Rasterises a DrawList into memory in two passes, mask writers first and visible items second,
 * and serves the result as pixels or a PNG. Each Render replaces the previous frame and takes its
 * size from the list.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/detail/raster.h"
#include "engine/render/png.h"

namespace engine {

void SoftwareRenderer::Render(const DrawList& list) {
  width_ = list.width();
  height_ = list.height();
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  frame_.assign(count, PackRGBA(list.clearColor()));
  const auto& items = list.items();
  const bool masked =
      std::any_of(items.begin(), items.end(), [](const DrawItem& i) { return i.mask == MaskMode::WriteMask; });
  // The mask pointer stays null when no item writes a mask.
  detail::RasterTarget target{frame_.data(), nullptr, width_, height_};
  if (masked) {
    mask_.assign(count, 0);
    target.mask = mask_.data();
    for (const DrawItem& item : items)
      if (item.mask == MaskMode::WriteMask) detail::RasterItem(item, target);
  }
  // Running after the mask is complete lets a mask item affect items listed before it.
  for (const DrawItem& item : items)
    if (item.mask != MaskMode::WriteMask) detail::RasterItem(item, target);
}

Color32 SoftwareRenderer::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows are stored top first: with height 4, y 0 reads row 3.
  return UnpackRGBA(frame_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x]);
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& path) const {
  std::string error;
  if (WritePngFile(path, width_, height_, frame_.data(), error)) return true;
  Debug::LogError("RENDER: cannot write " + path.string() + ": " + error);
  return false;
}

}  // namespace engine
