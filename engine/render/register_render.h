// Scene-data registration of the render module: Camera, SpriteRenderer, SpriteMask,
// LineRenderer, TextMesh and ParticleSystem with their fields, operations and enums.
// Shown by tests/render_registration_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterRenderComponents(TypeRegistry& registry);

}  // namespace engine
