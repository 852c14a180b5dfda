// Registers the utility components: the abstract PlonMonoBehaviour and TestBoxEdge.
// Shown by tests/plon_mono_behaviour_test.cpp and tests/plon_utils_box_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterUtilsComponents(engine::TypeRegistry& registry);
