// Registers the services' panels of the overlay (general, notifications, log, scenes, popups,
// languages, daily events, daily reward) with their list buttons. Needs BaseCheatPanel.
// Shown by tests/service_panels_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterServicePanelsComponents(engine::TypeRegistry& registry);
