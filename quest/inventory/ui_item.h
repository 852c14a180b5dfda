// UIItem: one slot of the inventory panel. UpdateItem shows an item's icon, loaded for this
// slot's owner name ("UIItem-<object name>-<instance number>") and released when the slot shows
// another item, none, or is destroyed. Init sets up the icon's drag element and drop reactions.
// Shown by tests/ui_inventory_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"

struct ItemInfo;
class InventoryManager;
class UIDragableElement;
class UIItemOnDropReactionWithUIItem;

class UIItem : public engine::Behaviour {
 public:
  ItemInfo* item = nullptr;  // shown item (in the catalog), or none
  engine::Ref<engine::GameObject> highlight;  // shown while the slot is selected
  engine::Ref<engine::GameObject> hint;       // the slot's hint mark
  engine::Ref<engine::Image> itemIcon;        // carries the drag element and drop reactions
  engine::Vector3 startPos;                   // icon's local position at set-up
  engine::Ref<UIDragableElement> dragableElement;
  engine::Ref<UIItemOnDropReactionWithUIItem> onDropReaction;

  void Init(std::function<void()> onBeginDrag, std::function<void()> OnEndDrag);
  void UpdateItem(ItemInfo* newItem);
  const std::string& IconOwnerName();

 protected:
  void OnDestroy() override;

 private:
  void ReleaseShownIcon();

  std::string _iconOwnerName;
  engine::Ref<InventoryManager> catalog_;  // holds `item`; the icon is released only while it lives
};
