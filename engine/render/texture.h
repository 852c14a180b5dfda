// Texture: an RGBA8 image (an Asset), stored top row first as in image files, addressed with
// y from the bottom like the screen. Pixels are packed little-endian (r in the low byte) so the
// rasteriser reads them as words. Made by the PNG loader or in code. Shown by tests/png_test.cpp.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/math/color.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "pixels are packed little-endian");

constexpr std::uint32_t PackRGBA(Color32 c) {
  return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 | std::uint32_t{c.a} << 24;
}
constexpr Color32 UnpackRGBA(std::uint32_t p) {
  return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16),
          static_cast<std::uint8_t>(p >> 24)};
}

enum class FilterMode { Point, Bilinear };

class Texture final : public Asset {
 public:
  // `pixels` holds width * height packed values, top row first; a wrong count is an assert and
  // gives a transparent image of the size.
  Texture(int width, int height, std::vector<std::uint32_t> pixels);
  // A width x height image filled with one colour.
  static std::shared_ptr<Texture> Solid(int width, int height, Color32 color);

  int width() const { return width_; }
  int height() const { return height_; }
  // y = 0 is the bottom row; outside the image reads clear.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  const std::uint32_t* data() const { return pixels_.data(); }  // top row first
  // Changes with every SetPixel, so that a copy of the pixels elsewhere knows it is stale.
  std::uint64_t version() const { return version_; }

  FilterMode filterMode = FilterMode::Bilinear;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
