// Registers the roach game's components: their scene-data fields, event fields and the operations
// scene bindings call. Shown by tests/roaches_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRoaches(engine::TypeRegistry& registry);
