// Registers the motion blocks: FadeInDirection, MoveTowards and the swipe inputs.
// Shown by tests/move_towards_test.cpp and tests/swipe_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterMotionComponents(engine::TypeRegistry& registry);
