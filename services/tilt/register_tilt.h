// Registers OnAccelerometerEnabled with its ActivationMode enum.
// Shown by tests/on_accelerometer_enabled_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterTiltComponents(engine::TypeRegistry& registry);
