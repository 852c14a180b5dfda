// Registers the saw-and-wood game's components and the mark record: their scene-data fields,
// event fields and the operations scene bindings call. Shown by tests/saw_wood_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSawWood(engine::TypeRegistry& registry);
