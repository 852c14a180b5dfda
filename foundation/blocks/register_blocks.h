// Registers the scene blocks: invoked actions, activity events and set-active lists, timed and
// render-order blocks, triggers and the sound blocks. Shown by tests/sample_blocks_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterBlocksComponents(engine::TypeRegistry& registry);
