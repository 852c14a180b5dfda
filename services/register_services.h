// The services module: the composition root and the app-wide container, the framework's
// application services and shared utilities. It depends on the engine and the foundation only,
// never on the quest or above. RegisterServicesComponents registers its components for scene
// data and resets its static state between runs, one register_<folder>.cpp per folder; the
// wiring of the layers below is InstallServicesSlots (install_services.h). Shown by the tests
// under services/*/tests.
#pragma once

#include "engine/core/fwd.h"

void RegisterServicesComponents(engine::TypeRegistry& registry);
