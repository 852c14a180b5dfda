// The interface toolkit: rect transforms, canvases drawn as screen-space draw sources, graphics,
// widgets that take pointer events, masks, layout and the graphic raycaster. It depends on the
// engine core, maths, render and input headers and the platform (keyboard, ad panel view), never
// on the game.
// Shown by tests/ui_registration_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

// Adds the interface system (canvas refresh, layout rebuilds, scroll motion), the immediate
// labels and the simulated ad panels' view to the context. The components are registered by
// RegisterUiComponents (register_ui.h).
void InstallUi(Context& context);

}  // namespace engine
