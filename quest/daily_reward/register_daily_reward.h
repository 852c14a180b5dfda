// Registers the daily reward's components (every scene-data field and operation) and resets
// their static state between runs. Shown by tests/daily_reward_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterDailyRewardComponents(engine::TypeRegistry& registry);
