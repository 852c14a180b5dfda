// Masks: Mask clips the graphics below its object to its rect (on screen) and shows its own
// graphic only when showMaskGraphic is on; RectMask2D clips the same way without a graphic.
// Nested masks intersect. Points outside a mask hit nothing below it.
// Shown by tests/mask_test.cpp.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/math/rect.h"

namespace engine {

class Mask final : public Behaviour {
 public:
  bool showMaskGraphic = true;  // draw the graphic on the mask's object
};

class RectMask2D final : public Behaviour {};

namespace detail {
// The clip rect for the children of an object with an enabled mask: its screen rect inside `outer`.
Rect MaskClip(GameObject& object, const std::optional<Rect>& outer);
}  // namespace detail

}  // namespace engine
