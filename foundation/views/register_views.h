// Registers the views (ViewController and its view structs, whose list of controllers resets
// between runs), the depth tools and the iOS position fix; RegisterViewsStateBehaviours adds the
// AnimConfirmation state behaviour to the animation system's registry.
// Shown by tests/view_controller_test.cpp and tests/anim_confirmation_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {
class StateMachineBehaviourRegistry;
}

void RegisterViewsComponents(engine::TypeRegistry& registry);
void RegisterViewsStateBehaviours(engine::StateMachineBehaviourRegistry& registry);
