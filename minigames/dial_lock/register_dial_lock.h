// Registers the rotary dial family (RotationalLock, RotationalLockButton, RotationalLocksSet and
// Charger) for scene data: fields, event fields and operations.
#pragma once

#include "engine/core/reflect/type_registry.h"

void RegisterDialLock(engine::TypeRegistry& registry);
