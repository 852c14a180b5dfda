// The clip bindings of renderers and interface graphics (colour channels, group alpha, sprite by
// resource path); the AnimationBindings constructor adds them. The one part of the animation
// module that knows render and interface types. Shown by tests/graphics_bindings_test.cpp.
#pragma once

#include "engine/anim/fwd.h"

namespace engine::detail {

void AddGraphicsBindings(AnimationBindings& bindings);

}  // namespace engine::detail
