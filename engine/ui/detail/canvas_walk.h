// Walks the graphics a canvas draws, in draw order (an object's graphics, then its children in
// order), with what the objects above decide for each: the canvas groups' alpha and raycast
// permission, the masks' clip rect, and whether a mask hides the graphic. Nested canvases that
// sort themselves are left to their own walk. Used by Canvas and GraphicRaycaster.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/math/rect.h"
#include "engine/ui/fwd.h"

namespace engine::detail {

struct GraphicVisit {
  Graphic& graphic;
  float alpha;                // canvas groups above, combined
  bool blocksRaycasts;        // canvas groups above allow hits
  bool visible;               // not hidden by its own mask
  std::optional<Rect> clip;   // screen pixels; none when no mask applies
};

// What the walk makes of a component type.
enum class PartKind : std::uint8_t { Other, Graphic, CanvasGroup, Mask, RectMask2D, Canvas };

// What a walker keeps between walks: the kind of each component type met (keyed by its
// type_info, which no two types share) and a scratch list of graphics, so that a walk neither
// repeats type tests nor allocates once warm. One per walker; re-entrant walks are fine.
class WalkCache {
 public:
  PartKind KindOf(const Component& component);
  std::vector<Graphic*> graphics;  // stack of the graphics of the objects being visited

 private:
  std::vector<std::pair<const std::type_info*, PartKind>> kinds_;
};

void WalkCanvas(Canvas& canvas, WalkCache& cache, const std::function<void(const GraphicVisit&)>& visit);

}  // namespace engine::detail
