// Image: a sprite (a plain colour without one) in its rect, tinted: Simple stretches it (fitted by
// aspect with preserveAspect), Sliced keeps its border at size, Filled draws fillAmount of it from
// a side (horizontal, vertical) or swept round a corner, an edge's middle or the centre (radial
// 90, 180, 360) from fillOrigin. Reports its sprite's size to layouts. Shown by tests/image_test.cpp.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class Image final : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  std::shared_ptr<Sprite> sprite;  // none: a plain quad of the colour
  Type type = Type::Simple;
  bool preserveAspect = false;     // Simple and Filled
  bool fillCenter = true;          // Sliced: draw the middle
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;              // one of the origins of the fill method
  float fillAmount = 1.f;          // 0..1, clamped when drawn
  bool fillClockwise = true;       // radial fills

  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  void SetFillAmount(float value);
  // Sizes the rect to the sprite's pixels at the canvas's reference pixels per unit.
  void SetNativeSize();

  void AppendDrawItems(GraphicDrawContext& context) override;

  float GetMinSize(int axis) const override;
  float GetPreferredSize(int axis) const override;
  float GetFlexibleSize(int) const override { return -1.f; }

 private:
  // Canvas units per sprite pixel.
  float UnitsPerPixel() const;
  Vector2 NativeSize() const;
};

}  // namespace engine
