// Registers the scene service: the SceneId enum, LoadScreen, SceneSerivce and
// UiButtonLoadScene. Shown by tests/scene_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterScenesServiceComponents(engine::TypeRegistry& registry);
