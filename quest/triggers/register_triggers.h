// Registers the click and item triggers with their abstract bases AClickableBehaviour and
// AItemReactableBehaviour, which the scenes and inventory triggers build on.
// Shown by tests/click_triggers_test.cpp and tests/item_use_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterTriggersComponents(engine::TypeRegistry& registry);
