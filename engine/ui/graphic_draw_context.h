// GraphicDrawContext: what a graphic draws into during its canvas's draw: the frame's draw list,
// the alpha of its canvas groups, the clip rect of the masks above (when it is maskable) and the
// canvas scale. Quads are given in the rect transform's local units and end up in screen
// pixels. Shown by tests/image_test.cpp.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"

namespace engine {

class GraphicDrawContext {
 public:
  GraphicDrawContext(DrawList& list, float alpha, std::optional<Rect> clip, float scaleFactor)
      : list_(list), alpha_(alpha), clip_(clip), scaleFactor_(scaleFactor) {}

  // Screen pixels per canvas unit.
  float scaleFactor() const { return scaleFactor_; }

  // A convex quad with corners bottom-left, bottom-right, top-right, top-left (a triangle repeats
  // its last corner) in `rect`'s local units; a textured quad maps `uvs` affinely.
  void AddQuad(const RectTransform& rect, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
               Color color, std::shared_ptr<const Texture> texture);

 private:
  DrawList& list_;
  float alpha_;
  std::optional<Rect> clip_;
  float scaleFactor_;
};

}  // namespace engine
