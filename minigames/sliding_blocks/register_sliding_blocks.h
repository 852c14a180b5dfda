// Registers the sliding-block boards (slot board, bar board, head grid) for scene data. Shown by
// the tests in tests/, which build their boards from scene JSON.
#pragma once

#include "engine/core/fwd.h"

void RegisterSlidingBlocks(engine::TypeRegistry& registry);
