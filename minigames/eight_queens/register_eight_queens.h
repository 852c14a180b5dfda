// Registers the eight-queens puzzle's components: their scene-data fields, event field and the
// operations scene bindings call. Shown by tests/eight_queens_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterEightQueens(engine::TypeRegistry& registry);
