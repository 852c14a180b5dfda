// Registers the composition root's installers: the abstract ComponentInstaller and
// BootStrapInstaller; the app-wide container resets between runs.
// Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterBootstrapComponents(engine::TypeRegistry& registry);
