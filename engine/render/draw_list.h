// DrawList: one frame's drawing in screen space (pixels, bottom-left origin), in draw order:
// textured or solid quads with a tint, an optional clip rect and a mask mode, plus the frame's
// size and clear colour. Built by the render system each frame, then read by a backend; items
// share their textures, so a kept list stays drawable. Shown by tests/software_renderer_test.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

enum class MaskMode : std::uint8_t {
  None,            // drawn everywhere
  VisibleInside,   // drawn only where a mask of this frame covers
  VisibleOutside,  // drawn only where no mask of this frame covers
  WriteMask,       // draws nothing; marks the frame's mask where the texel alpha passes alphaCutoff
};

struct DrawItem {
  // Corners in screen pixels: the image's bottom-left, bottom-right, top-right, top-left. A
  // textured quad maps the texture affinely through corners 0, 1 and 3 (any parallelogram);
  // a solid quad may be any convex quad.
  std::array<Vector2, 4> corners;
  std::array<Vector2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};  // texture coordinates, v up
  Color color = Color::white();                                  // tint, or the solid colour
  std::shared_ptr<const Texture> texture;                        // none: solid
  std::optional<Rect> clip;                                      // screen pixels
  MaskMode mask = MaskMode::None;
  float alphaCutoff = 0.2f;  // 0..1, WriteMask only

  // An axis-aligned quad over `rect` (screen pixels).
  static DrawItem Rectangle(Rect rect, Color color, std::shared_ptr<const Texture> texture = nullptr);
};

class DrawList {
 public:
  // Empties the list for a frame of width x height pixels.
  void Reset(int width, int height, Color clearColor);
  void Add(DrawItem item) { items_.push_back(std::move(item)); }

  int width() const { return width_; }
  int height() const { return height_; }
  Color clearColor() const { return clearColor_; }
  const std::vector<DrawItem>& items() const { return items_; }
  DrawItem& item(std::size_t index) { return items_[index]; }
  std::size_t size() const { return items_.size(); }

 private:
  int width_ = 0;
  int height_ = 0;
  Color clearColor_ = Color::black();
  std::vector<DrawItem> items_;
};

}  // namespace engine
