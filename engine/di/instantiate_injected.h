// InstantiateInjected: Instantiate (engine/core/instantiate.h) whose copy gets the container's
// registered injectors on every component of every object, inactive ones included, before any
// Awake runs. A component whose injector throws is logged and the rest are still injected.
// Shown by instantiate_injected_test.cpp.
#pragma once

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/di/fwd.h"

namespace engine {

GameObject* InstantiateInjected(DiContainer& container, GameObject& original, Transform* parent = nullptr);
GameObject* InstantiateInjected(DiContainer& container, const Template& original, Transform* parent = nullptr);

}  // namespace engine
