// IDrawSource: something outside the world renderers that adds screen-space items to each
// frame (the interface toolkit's canvases). The render system appends the sources after the
// world, by drawOrder (lower first; equal orders in the order they were added). A source
// removes itself from the render system before it dies. Shown by tests/draw_order_test.cpp.
#pragma once

#include "engine/render/fwd.h"

namespace engine {

class IDrawSource {
 public:
  virtual ~IDrawSource() = default;
  virtual int drawOrder() const = 0;
  virtual void AppendDrawItems(DrawList& list) = 0;
};

}  // namespace engine
