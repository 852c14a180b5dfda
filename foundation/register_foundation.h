// The foundation module: progress store, observable values, persistent objects, the utility
// and extension library. It depends on the engine only, never on services, quest or above.
// RegisterFoundationComponents registers its components for scene data and resets its static
// registry between runs. Shown by the tests under foundation/*/tests.
#pragma once

#include "engine/core/fwd.h"

void RegisterFoundationComponents(engine::TypeRegistry& registry);
