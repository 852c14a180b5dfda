// RegisterEngineComponents: every engine folder's component types registered at once, in the
// order the program registers them, for test worlds that load scene data of any kind. Shown by
// app/quest/tests/engine_setup_test.cpp (the same types as the program's).
#pragma once

#include "engine/core/fwd.h"

namespace engine::testing {

void RegisterEngineComponents(TypeRegistry& registry);

}  // namespace engine::testing
