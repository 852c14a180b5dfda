// Registers the ad service "AdsService".
// Shown by tests/ads_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterMediationComponents(engine::TypeRegistry& registry);
