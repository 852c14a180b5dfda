// RawImage: a texture drawn over its rect through uvRect (texture coordinates, v up), tinted by
// its colour; a plain quad of the colour without a texture. Shown by tests/image_test.cpp.
#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage final : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void AppendDrawItems(GraphicDrawContext& context) override;
};

}  // namespace engine
