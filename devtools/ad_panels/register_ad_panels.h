// Registers the ad panels of the overlay (ads, consent) and the ad switches. Needs
// BaseCheatPanel. Shown by tests/ad_panels_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterAdPanelsComponents(engine::TypeRegistry& registry);
