// Scene-data registration of the interface toolkit: every interface component with its fields,
// events, operations, enums and structs. Shown by tests/ui_registration_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterUiComponents(TypeRegistry& registry);

}  // namespace engine
