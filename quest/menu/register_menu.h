// Registers the main menu's components (every scene-data field, event field and operation) and
// resets their static state between runs. Shown by tests/main_menu_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterMenuComponents(engine::TypeRegistry& registry);
