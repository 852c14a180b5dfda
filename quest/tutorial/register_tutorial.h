// Registers the tutorial's components (every scene-data field, event field and operation) and
// resets their static state between runs. Shown by tests/tutor_steps_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterTutorialComponents(engine::TypeRegistry& registry);
