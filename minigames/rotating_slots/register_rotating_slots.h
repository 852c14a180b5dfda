// Registers the rotating-slot and ring puzzles (slot-ring box, picture circles, door rings,
// glasses) for scene data. Shown by the tests in tests/, which build their boards from scene JSON.
#pragma once

#include "engine/core/fwd.h"

void RegisterRotatingSlots(engine::TypeRegistry& registry);
