// The foundation module: progress store, observable values, persistent objects, the utility
// and extension library. It depends on the engine only, never on services, quest or above.
// RegisterFoundationComponents registers its components for scene data and resets its static
// registries between runs, one register_<folder>.cpp per folder. Shown by the tests under
// foundation/*/tests.
#pragma once

#include "engine/core/fwd.h"

namespace engine {
class StateMachineBehaviourRegistry;
}

void RegisterFoundationComponents(engine::TypeRegistry& registry);
// The foundation's animator-state behaviours; needs the installed animation system.
void RegisterFoundationStateBehaviours(engine::StateMachineBehaviourRegistry& registry);
