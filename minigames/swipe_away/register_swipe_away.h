// Registers the swipe-away puzzles (flung objects and the swipe pile) for scene data. Shown by
// the tests in tests/.
#pragma once

#include "engine/core/fwd.h"

void RegisterSwipeAway(engine::TypeRegistry& registry);
