// Registers the quest root "SimpleQuest"; its instance and events reset between runs.
// Shown by tests/simple_quest_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterRootComponents(engine::TypeRegistry& registry);
