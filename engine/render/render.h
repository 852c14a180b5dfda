// The render module: cameras, sprites, world renderers, fonts and the software-rasterised
// frame shown headless or in an SDL2 window. It depends on the engine core and maths only,
// never on the game or on the interface toolkit (which feeds it through IDrawSource).
// Shown by tests/render_registration_test.cpp.
#pragma once

#include <memory>

#include "engine/core/fwd.h"
#include "engine/render/fwd.h"

namespace engine {

// Registers the PNG (Texture, Sprite) and TrueType (Font) loaders and adds the render system
// with `backend` (null: headless). Returns the system.
// The components are registered by RegisterRenderComponents (register_render.h).
RenderSystem& InstallRender(Context& context, std::unique_ptr<IRenderBackend> backend = nullptr);

}  // namespace engine
