// Scene-data registration of the animation module: "Animation" and "Animator" with their fields,
// operations and enums. Shown by tests/animation_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterAnimationComponents(TypeRegistry& registry);

}  // namespace engine
