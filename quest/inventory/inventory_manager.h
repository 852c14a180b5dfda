// InventoryManager: the item catalog (copied with the built-in template "InventoryManager") and
// which items the player holds, as flags at "ITEMS_" + key. A change is stored first, then raised
// to OnItemAdded / OnItemRemoved (the panel), then to the activators' OnItemChangeForActivators,
// which the manager empties at every scene unload. Main thread. Shown by tests/inventory_manager_test.cpp.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/scene.h"
#include "quest/inventory/item_info.h"

class InventoryManager final : public engine::Behaviour {
 public:
  static constexpr std::string_view INVENTORY_PREFAB = "InventoryManager";
  static constexpr std::string_view PREFIX_FOR_SERIALIZATION = "ITEMS_";

  std::shared_ptr<engine::AudioClip> defaultPickupSound;  // pick-up without a sound of its own
  std::shared_ptr<engine::AudioClip> combineSound;        // combination onto an item without its own
  std::vector<ItemInfo> itemsList;                        // the catalog, in panel order

  engine::Multicast<const std::string&> OnItemAdded;
  engine::Multicast<const std::string&> OnItemRemoved;
  engine::Multicast<const std::string&> OnItemChangeForActivators;

  // An unknown key is logged and changes nothing.
  void AddItemToPlayerInventory(const std::string& key);
  void RemoveItemFromPlayerInventory(const std::string& key, bool confirmActivators);
  // Every held item, in catalog order, with the activators notified.
  void RemoveAllItems();
  bool PlayerHasItem(const std::string& key) const;
  // Held catalog items in catalog order (pointers into the catalog).
  std::vector<ItemInfo*> GetAllItemsInPlayerInventory();
  ItemInfo* GetItemByKey(const std::string& key);
  std::vector<ItemInfo>& GetItemsList() { return itemsList; }
  std::span<const ItemInfo> GetAllExistingItems() const { return itemsList; }
  void ResetSounds();
  void ClearActivatorsCallbacks();
  void Init() {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneUnloaded(engine::Scene scene);

  engine::Multicast<engine::Scene>::Token unloadedToken_ = 0;
};
