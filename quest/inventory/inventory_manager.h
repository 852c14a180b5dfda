// InventoryManager: the quest root's inventory, copied from the built-in template
// "InventoryManager" that carries its catalog. Of the inventory the checkpoints use the
// activators' item-change handlers (item key), emptied at every scene unload.
// Shown by ../root/tests/simple_quest_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

class InventoryManager final : public engine::Behaviour {
 public:
  std::vector<std::function<void(const std::string& key)>> OnItemChangeForActivators;
};
