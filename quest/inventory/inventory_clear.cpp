/*
 * Reaches the manager through the quest root and does nothing while either one is absent.
 */
#include "quest/inventory/inventory_clear.h"

#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"

void InventoryClear::ClearInventory() {
  if (SimpleQuest* quest = SimpleQuest::Instance())
    if (InventoryManager* inventory = quest->Inventory()) inventory->RemoveAllItems();
}
