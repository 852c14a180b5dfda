// Registers the colour-mixing puzzle's components: their scene-data fields, event fields and the
// operations scene bindings and animation marks call. Shown by tests/colour_mixing_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterColourMixing(engine::TypeRegistry& registry);
