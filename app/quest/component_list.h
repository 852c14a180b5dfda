// The component types that scene data may name, read from the type registry with every
// module's registrations: one "Name" line a type ("Name (abstract)" for bases), then a
// "  field NAME" line a field (event fields included) and a "  operation NAME(ARGUMENT)" line a
// bindable operation. Printed by --list-components; shown by tests/component_list_test.cpp.
#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace quest_app {

std::string ListComponents(const engine::TypeRegistry& registry);
// The list of every module's components, on a context of its own.
std::string ListAllComponents();

}  // namespace quest_app
