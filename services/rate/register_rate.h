// Registers the rate and more-games buttons and LikeScaler.
// Shown by more_games/tests/more_games_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterRateComponents(engine::TypeRegistry& registry);
