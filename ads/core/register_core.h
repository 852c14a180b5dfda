// Registers the AdsType enum of every ad window and button.
// Shown by mediation/tests/ads_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterAdsCoreComponents(engine::TypeRegistry& registry);
