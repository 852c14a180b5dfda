// InventoryClear: empties the player's inventory from scene bindings (ClearInventory).
// InventoryItem: an item description kept for scene data; nothing reads it.
// Shown by tests/inventory_manager_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

class InventoryClear : public engine::Behaviour {
 public:
  void ClearInventory();
};

class InventoryItem : public engine::Behaviour {
 public:
  std::string key;
  std::shared_ptr<engine::Sprite> icon;
  bool canCombine = false;
  std::string combineItemKey;
  std::string resultItemKey;

  const std::string& Key() const { return key; }
  const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
  bool CanCombine() const { return canCombine; }
  const std::string& CombineItemKey() const { return combineItemKey; }
  const std::string& ResultItemKey() const { return resultItemKey; }
};
