// Registers the sliding-tile boards (grid and linked) for scene data. Shown by the tests in
// tests/, which build their boards from scene JSON.
#pragma once

#include "engine/core/fwd.h"

void RegisterSlidingTiles(engine::TypeRegistry& registry);
