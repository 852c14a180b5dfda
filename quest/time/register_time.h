// Registers the network-time components for scene data, and puts the network-time settings
// back to the build's values when the registry resets.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTimeComponents(engine::TypeRegistry& registry);
