// OnReactWithItemInventoryChange: an item use that changes the inventory: when the used key is
// itemKey, every InventoryChangeObject of the object runs (component order), then the optional
// callback, and the use is accepted. Shown by tests/pick_up_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "quest/triggers/a_item_reactable_behaviour.h"

class OnReactWithItemInventoryChange : public AItemReactableBehaviour {
 public:
  std::string itemKey;
  std::function<void()> onReactWithItem;  // set by code

  bool ReactWithItem(const std::string& key) override;
};
