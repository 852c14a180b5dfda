// Registers the secateurs game's component: its scene-data fields, event field and the cut that
// its animation's mark calls. Shown by tests/secateurs_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSecateurs(engine::TypeRegistry& registry);
