/*
 * Compares the used key with itemKey first, so a mismatch returns false with no inventory change
 * and no callback.
 */
#include "quest/inventory/on_react_with_item_inventory_change.h"

#include "engine/core/game_object.h"
#include "quest/inventory/inventory_change_object.h"

bool OnReactWithItemInventoryChange::ReactWithItem(const std::string& key) {
  if (key != itemKey) return false;
  for (InventoryChangeObject* change : GetComponents<InventoryChangeObject>()) change->ChangeInventory(false);
  if (onReactWithItem) onReactWithItem();
  return true;
}
