// Registers the scene loading components: SceneLoader, SaveCurrScene, SceneLoadByName,
// OnColliderClickLoadScene, FadeScreen and PauseMenuController; the saved scene resets between
// runs. Needs the triggers' AClickableBehaviour. Shown by tests/scene_loader_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterScenesComponents(engine::TypeRegistry& registry);
