// Registers the build tools SetFontTool and EnableOnDebug. Shown by tests/build_tools_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterBuildToolsComponents(engine::TypeRegistry& registry);
