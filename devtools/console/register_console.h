// Registers the console "UiConsole" with its InitMode enum and the frame-rate meters; the
// console's statics reset between runs. Shown by tests/console_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterConsoleComponents(engine::TypeRegistry& registry);
