// Subscription: where an activator's notices were added and the tokens that take exactly those
// off again (see activator_subscription.h). Shown by ../tests/activators_test.cpp.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"

class CheckpointManager;
class InventoryManager;

namespace activator_detail {

struct Subscription {
  engine::Ref<CheckpointManager> checkpoints;
  engine::Ref<InventoryManager> inventory;
  std::uint64_t stateToken = 0, localToken = 0, globalToken = 0, itemToken = 0;
};

}  // namespace activator_detail
