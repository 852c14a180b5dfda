// Registers the collectables' components, fields, event fields and operations for scene data,
// and empties their class-wide change event when the registry resets.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterCollectablesComponents(engine::TypeRegistry& registry);
