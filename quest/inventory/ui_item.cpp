/*
 * Binds one slot to the item it shows: Init wires the icon for drags and drops, and UpdateItem
 * swaps the item while keeping the slot registered as an owner of just the icon on display.
 */
#include "quest/inventory/ui_item.h"

#include <utility>

#include "engine/core/transform.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/item_info.h"
#include "quest/root/simple_quest.h"
#include "quest/inventory/ui_dragable_element.h"
#include "quest/inventory/ui_item_drop_reactions.h"

void UIItem::Init(std::function<void()> onBeginDrag, std::function<void()> OnEndDrag) {
  if (!itemIcon) return;
  engine::GameObject& icon = itemIcon->gameObject();
  startPos = icon.transform().localPosition();

  UIDragableElement* drag = icon.GetOrAddComponent<UIDragableElement>();
  drag->uiItem = this;
  drag->hintGm = hint;
  if (onBeginDrag) drag->onBeginDrag.Add(std::move(onBeginDrag));
  if (OnEndDrag) drag->OnEndDragging.Add(std::move(OnEndDrag));
  dragableElement = drag;

  auto* drop = icon.GetOrAddComponent<UIItemOnDropReactionWithUIItem>();
  drop->item = this;
  onDropReaction = drop;
  icon.GetOrAddComponent<UIItemOnEndDragReactionWithCollider>()->item = this;
}

void UIItem::UpdateItem(ItemInfo* newItem) {
  ReleaseShownIcon();
  item = newItem;
  if (!item) return;
  if (SimpleQuest* quest = SimpleQuest::Instance()) catalog_ = quest->Inventory();
  if (itemIcon) itemIcon->SetSprite(item->LoadIcon(IconOwnerName(), &gameObject()));
}

void UIItem::ReleaseShownIcon() {
  // Skipped for an empty slot. The owner name must be the one given to LoadIcon, or the item would
  // keep this slot as an owner.
  if (item && catalog_) item->ReleaseIcon(IconOwnerName());
  item = nullptr;
}

// Built once and kept, so a later rename of the object cannot break the release; the instance id
// tells clones of equal name apart.
const std::string& UIItem::IconOwnerName() {
  if (_iconOwnerName.empty())
    _iconOwnerName = "UIItem-" + gameObject().name() + "-" + std::to_string(GetInstanceID());
  return _iconOwnerName;
}

void UIItem::OnDestroy() { ReleaseShownIcon(); }
