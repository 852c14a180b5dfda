/*
 * Holds an image as packed RGBA, top row first, while callers address pixels from the bottom-left.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), pixels_(std::move(pixels)) {
  // Widened before multiplying, so that large sizes do not overflow int. A pixel vector of any
  // other length is replaced by clear pixels, which keeps the lookups below within the vector.
  const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (!ENGINE_ASSERT(pixels_.size() == expected, "Texture: pixel count does not match the size"))
    pixels_.assign(expected, 0);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color32 color) {
  // Negative sizes count as 0, as in the constructor, so the count matches there.
  const std::size_t count =
      static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0);
  return std::make_shared<Texture>(width, height, std::vector<std::uint32_t>(count, PackRGBA(color)));
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Flips the row: in an image 4 high, y 0 reads stored row 3.
  return UnpackRGBA(pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x]);
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (!ENGINE_ASSERT(x >= 0 && y >= 0 && x < width_ && y < height_, "Texture::SetPixel: outside the image")) return;
  pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x] = PackRGBA(color);
  // Goes up after a write and not after a refused one, so a reader that remembers the number can
  // tell that its copy is out of date.
  ++version_;
}

}  // namespace engine
