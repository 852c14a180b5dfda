// SoftwareRenderer: rasterises a DrawList into an RGBA frame of its size: clear, the frame's mask
// from every WriteMask item, then the other items in order (textured or solid quads, tint,
// bilinear or nearest, source-over blending, clip rects, mask tests). Pixel() reads bottom-left.
// Shown by tests/software_renderer_test.cpp and tests/screenshot_test.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class SoftwareRenderer {
 public:
  void Render(const DrawList& list);

  int width() const { return width_; }
  int height() const { return height_; }
  // x, y in screen pixels from the bottom-left; outside the frame reads clear.
  Color32 Pixel(int x, int y) const;
  const std::uint32_t* pixels() const { return frame_.data(); }  // packed RGBA, top row first
  // Writes the frame as a PNG; false with a logged error when it cannot.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> frame_;
  std::vector<std::uint8_t> mask_;
};

}  // namespace engine
