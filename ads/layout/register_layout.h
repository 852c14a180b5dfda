// Registers the safe-area layout: the Align enum, UiSaveAreaAnchor and the banner's save-area
// and size components. Shown by tests/ui_save_area_anchor_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterLayoutComponents(engine::TypeRegistry& registry);
