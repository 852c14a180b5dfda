// Registers the screen-fitting components for scene data and resets their static state between
// runs. Called by RegisterQuestComponents. Shown by tests/screen_fitting_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterScreenComponents(engine::TypeRegistry& registry);
