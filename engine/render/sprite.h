// Sprite: a rectangle of a texture (pixels, bottom-left origin) with a pivot (normalised,
// centre by default), a pixels-per-unit scale and a nine-slice border. Immutable once made;
// shared by handle. The PNG loader makes one per image file. Shown by tests/png_test.cpp.
#pragma once

#include <array>
#include <memory>

#include "engine/core/asset.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite final : public Asset {
 public:
  // A sprite over `rect` of `texture`; the whole texture when rect has no area. A null texture
  // or pixelsPerUnit <= 0 is an assert (the sprite then uses 1x1 clear pixels, 100 per unit).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.f, Vector4 border = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }       // texture pixels
  Vector2 pivot() const { return pivot_; }  // 0..1 of the rect
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }                      // left, bottom, right, top in pixels
  Vector2 size() const { return rect_.size() / pixelsPerUnit_; }  // world units
  // The rect's corners as texture coordinates (v up): bottom-left, bottom-right, top-right,
  // top-left.
  std::array<Vector2, 4> uvCorners() const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.f;
  Vector4 border_;
};

}  // namespace engine
