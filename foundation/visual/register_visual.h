// Registers the visual components: ProgressBar, WorldCameraAnchor, the coins and
// WorldSpriteFullScreen. Shown by tests/visual_components_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterVisualComponents(engine::TypeRegistry& registry);
