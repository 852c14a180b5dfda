// Registers the persistent objects: PersistGameObject, whose key registry resets between runs,
// and ForceAwakeCaller. Shown by tests/persist_game_object_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterPersistComponents(engine::TypeRegistry& registry);
