// Registers the simulated ad window "EditorAdsWindow". Shown by tests/dummy_ads_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterDummyComponents(engine::TypeRegistry& registry);
