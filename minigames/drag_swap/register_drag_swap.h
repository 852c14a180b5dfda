// Registers the drag, swap and place puzzles (photos, letter blocks, picture tiles) for scene
// data and resets the shared photo selection between runs. Shown by the tests in tests/.
#pragma once

#include "engine/core/fwd.h"

void RegisterDragSwap(engine::TypeRegistry& registry);
