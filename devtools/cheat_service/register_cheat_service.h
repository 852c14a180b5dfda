// Registers the overlay service: CheatService with its SwypeType enum, the tool button,
// BaseCheatPanel (which every panel builds on), the trusted-device button and the code catcher.
// Shown by tests/cheat_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterCheatServiceComponents(engine::TypeRegistry& registry);
