// Walks the graphics a canvas draws, in draw order (an object's graphics, then its children in
// order), with what the objects above decide for each: the canvas groups' alpha and raycast
// permission, the masks' clip rect, and whether a mask hides the graphic. Nested canvases that
// sort themselves are left to their own walk. Used by Canvas and GraphicRaycaster.
#pragma once

#include <functional>
#include <optional>

#include "engine/math/rect.h"

namespace engine {
class Canvas;
class Graphic;
}  // namespace engine

namespace engine::detail {

struct GraphicVisit {
  Graphic& graphic;
  float alpha;                // canvas groups above, combined
  bool blocksRaycasts;        // canvas groups above allow hits
  bool visible;               // not hidden by its own mask
  std::optional<Rect> clip;   // screen pixels; none when no mask applies
};

void WalkCanvas(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit);

}  // namespace engine::detail
