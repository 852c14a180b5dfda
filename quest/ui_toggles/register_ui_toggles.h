// Registers the interface toggles for scene data and resets their static state between runs.
// Called by RegisterQuestComponents. Shown by tests/ui_toggles_scene_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterUiTogglesComponents(engine::TypeRegistry& registry);
