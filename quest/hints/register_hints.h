// Registers the hint components, their fields, event fields and operations for scene data, and
// forgets the hint system, the dialog and the solve button when the registry resets.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHintsComponents(engine::TypeRegistry& registry);
