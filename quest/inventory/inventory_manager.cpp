/*
 * Stores possession as progress flags and works out the held list by testing catalog entries
 * against those flags, so there is no second list to keep in step. Adding and removing write the
 * flag first and raise events after, so a listener that queries the manager sees the new state.
 * The scene-unload subscription lasts from Awake to OnDestroy.
 */
#include "quest/inventory/inventory_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/progress/utils.h"

void InventoryManager::Awake() {
  unloadedToken_ = engine::SceneManager::sceneUnloaded().Add(
      [this](engine::Scene scene) { OnSceneUnloaded(scene); });
}

void InventoryManager::OnDestroy() {
  // Zero marks "not subscribed", so a destroy without a prior Awake removes nothing.
  if (unloadedToken_) engine::SceneManager::sceneUnloaded().Remove(unloadedToken_);
  unloadedToken_ = 0;
}

void InventoryManager::OnSceneUnloaded(engine::Scene /*scene*/) { ClearActivatorsCallbacks(); }

void InventoryManager::AddItemToPlayerInventory(const std::string& key) {
  if (!GetItemByKey(key)) {
    engine::Debug::LogError("Item not found in InventoryManager '" + key + "'");
    return;
  }
  Custom::Utils::SetProgressFlag(key, PREFIX_FOR_SERIALIZATION, true);
  engine::Debug::Log(key + " was added to player inventory");
  OnItemAdded.Invoke(key);
  OnItemChangeForActivators.Invoke(key);
}

void InventoryManager::RemoveItemFromPlayerInventory(const std::string& key, bool confirmActivators) {
  // Unlike adding, this does not consult the catalog: an unknown or unheld key still clears its
  // flag and raises OnItemRemoved.
  Custom::Utils::SetProgressFlag(key, PREFIX_FOR_SERIALIZATION, false);
  engine::Debug::Log(key + " was removed from player inventory");
  OnItemRemoved.Invoke(key);
  if (confirmActivators) OnItemChangeForActivators.Invoke(key);
}

void InventoryManager::RemoveAllItems() {
  // Keys are copied first because each removal runs listeners, and pointers into itemsList would
  // dangle if one of them resized the catalog.
  std::vector<std::string> keys;
  for (const ItemInfo* item : GetAllItemsInPlayerInventory()) keys.push_back(item->key);
  for (const std::string& key : keys) RemoveItemFromPlayerInventory(key, true);
}

bool InventoryManager::PlayerHasItem(const std::string& key) const {
  return Custom::Utils::GetProgressFlag(key, PREFIX_FOR_SERIALIZATION, false);
}

std::vector<ItemInfo*> InventoryManager::GetAllItemsInPlayerInventory() {
  std::vector<ItemInfo*> held;
  for (ItemInfo& item : itemsList)
    if (PlayerHasItem(item.key)) held.push_back(&item);
  return held;
}

ItemInfo* InventoryManager::GetItemByKey(const std::string& key) {
  for (ItemInfo& item : itemsList)
    if (item.key == key) return &item;
  return nullptr;
}

void InventoryManager::ResetSounds() {
  for (ItemInfo& item : itemsList) item.UiSelectSound.reset();
}

void InventoryManager::ClearActivatorsCallbacks() { OnItemChangeForActivators.Clear(); }
