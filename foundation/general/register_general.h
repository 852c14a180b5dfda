// Registers the tween items: PulsingItem, RotatingItem and TweenButton.
// Shown by tests/tween_components_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterGeneralComponents(engine::TypeRegistry& registry);
