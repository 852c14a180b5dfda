/*
 * Fills a column of slots from the player's items and keeps selection, hint marks, arrows and the
 * combination slot in step with it. Start draws once and subscribes to the inventory; item changes
 * then lead to PopulateInventory, which rewrites the slots and recomputes what is derived from
 * them. While an icon is dragged, an item change only clears the selection, and the redraw follows
 * when the drag ends. Update repeats the visibility checks while something moves. Those checks
 * share cornersBuffer, so its contents must be read before the next check.
 */
#include "quest/inventory/ui_inventory.h"

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/item_info.h"
#include "quest/inventory/scroll_controller.h"
#include "quest/inventory/ui_dragable_element.h"
#include "quest/inventory/ui_item.h"
#include "quest/root/simple_quest.h"

namespace {

engine::RectTransform* RectOf(const engine::Component& c) { return dynamic_cast<engine::RectTransform*>(&c.transform()); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

// A failed lookup leaves the cache empty, so the next call searches again.
UIInventory* UIInventory::Instance() {
  if (instance) return instance.get();
  engine::GameObject* ui = engine::Find("UI");
  engine::Transform* canvas = ui ? ui->transform().Find("Canvas") : nullptr;
  engine::Transform* panel = canvas ? canvas->Find("Inventory") : nullptr;
  instance = panel ? panel->gameObject().GetComponent<UIInventory>() : nullptr;
  return instance.get();
}

void UIInventory::OnPersistInit(PersistGameObject& /*persist*/) {
  if (!instance) instance = this;
}

void UIInventory::Start() {
  if (!instance) instance = this;
  PopulateInventory();
  if (SimpleQuest* quest = SimpleQuest::Instance()) {
    if (InventoryManager* inventory = quest->Inventory()) {
      inventory->OnItemAdded.Add(this, &UIInventory::OnItemAdded);
      inventory->OnItemRemoved.Add(this, &UIInventory::OnItemRemoved);
      subscribed_ = inventory;
    }
  }
  StartCoroutine(UpdateButtonsNextFrame());
}

engine::Routine UIInventory::UpdateButtonsNextFrame() {
  co_await engine::NextFrame();
  UpdateScrollButtons();
}

void UIInventory::OnDisable() {
  if (slotForCombinations) slotForCombinations->gameObject().SetActive(false);
}

void UIInventory::OnDestroy() {
  // The manager found by Start is remembered, so the handlers come off that one even if the quest
  // no longer offers it.
  if (subscribed_) {
    subscribed_->OnItemAdded.Remove(this, &UIInventory::OnItemAdded);
    subscribed_->OnItemRemoved.Remove(this, &UIInventory::OnItemRemoved);
  }
  if (instance.address() == this) instance.Reset();
}

bool UIInventory::IsItemSelected(const UIItem* item) const { return selected.get() == item; }

std::optional<std::string> UIInventory::GetSelectedItemKey() const {
  if (!selected || !selected->item) return std::nullopt;
  return selected->item->key;
}

// The old name is hidden before the new one is said. The redraw is what moves the highlight, since
// SetItemOnSlot derives it from selected; it also clears draggingNow. Picking the current slot, or
// null with nothing selected, returns before that.
void UIInventory::Select(UIItem* item) {
  if (selected.get() == item) return;
  if (selected) ShowItemName(selected.get(), false);
  selected = item;
  ShowItemName(item, true);
  Redraw();
}

void UIInventory::ShowItemName(UIItem* slot, bool show) {
  if (!slot || !slot->item) return;
  const std::string name = slot->item->name.Text();
  if (name.empty()) return;
  SimpleQuest* quest = SimpleQuest::Instance();
  DialogItemsManager* items = quest ? quest->DialogsItems() : nullptr;
  if (!items) return;
  if (show)
    items->Say(name, -1.f);
  else
    items->Hide(name);
}

// Runs once, guarded by firstPopulate: UIItem::Init appends its callbacks, so a second pass would
// make each drag notify the panel twice. The combination slot gets empty callbacks and so does not
// report its own drags.
void UIInventory::SetUpSlots() {
  if (slotForCombinations) slotForCombinations->gameObject().SetActive(false);
  if (itemsSlots.empty())
    for (UIItem* slot : gameObject().GetComponentsInChildren<UIItem>(true)) itemsSlots.emplace_back(slot);
  if (slotForCombinations) slotForCombinations->Init({}, {});
  for (const engine::Ref<UIItem>& slot : itemsSlots)
    if (slot) slot->Init([this] { OnSlotBeginDragging(); }, [this] { OnSlotEndDragging(); });
  firstPopulate = false;
}

void UIInventory::PopulateInventory() {
  if (firstPopulate) SetUpSlots();
  SimpleQuest* quest = SimpleQuest::Instance();
  InventoryManager* inventory = quest ? quest->Inventory() : nullptr;
  std::vector<ItemInfo*> items = inventory ? inventory->GetAllItemsInPlayerInventory() : std::vector<ItemInfo*>{};

  // Six items on four slots add two clones of the first. With no first slot to copy, surplus items
  // are not shown.
  while (items.size() > itemsSlots.size() && !itemsSlots.empty() && itemsSlots.front()) {
    UIItem& first = *itemsSlots.front();
    engine::GameObject* copy = engine::Instantiate(first.gameObject(), first.transform().parent());
    if (!copy) break;
    copy->transform().SetAsLastSibling();
    UIItem* slot = copy->GetComponent<UIItem>();
    slot->Init([this] { OnSlotBeginDragging(); }, [this] { OnSlotEndDragging(); });
    itemsSlots.emplace_back(slot);
  }
  for (std::size_t i = 0; i < itemsSlots.size(); ++i)
    if (itemsSlots[i]) SetItemOnSlot(*itemsSlots[i], i < items.size() ? items[i] : nullptr);

  UpdateScrollButtons();
  UpdateHintButtons();
  UpdateCombinationSlot();
  // Comes last because UpdateCombinationSlot above still needs to know which icon is dragged.
  // Afterwards the icon no longer follows the pointer, as OnDrag checks this reference.
  if (draggingNow) draggingNow.Reset();
}

void UIInventory::SetItemOnSlot(UIItem& slot, ItemInfo* item) {
  // Goes before the slot is activated: the drag element's OnEnable takes the current position as
  // its home, so a displaced icon would be recorded there.
  if (slot.dragableElement) slot.dragableElement->ResetPosition();
  slot.UpdateItem(item);
  if (item) {
    slot.gameObject().SetActive(true);
    if (slot.itemIcon) slot.itemIcon->transform().SetLocalPosition(slot.startPos);
    SetActive(slot.highlight, selected.get() == &slot);
    SetActive(slot.hint, hinted.contains(item->key));
  } else {
    slot.gameObject().SetActive(false);
    SetActive(slot.highlight, false);
    SetActive(slot.hint, false);
  }
}

void UIInventory::OnItemAdded(const std::string& /*key*/) { OnItemChanged(); }
void UIInventory::OnItemRemoved(const std::string& /*key*/) { OnItemChanged(); }

// The remembered slot's name is hidden before the redraw, which may put another item in that slot.
// During a drag the redraw is left to OnSlotEndDragging, and the old highlight stays until then.
void UIInventory::OnItemChanged() {
  engine::Ref<UIItem> remembered = selected;
  selected.Reset();
  if (!AnySlotDragging()) {
    ShowItemName(remembered.get(), false);
    Redraw();
    return;
  }
  for (const engine::Ref<UIItem>& slot : itemsSlots)
    if (slot) SetActive(slot->highlight, slot == remembered);
}

bool UIInventory::AnySlotDragging() const {
  for (const engine::Ref<UIItem>& slot : itemsSlots)
    if (slot && slot->dragableElement && slot->dragableElement->IsDragging) return true;
  return false;
}

void UIInventory::AddToHinted(const std::string& key) { ++hinted[key]; }

// An entry is erased when its count would reach zero, so IsHinted can test for the key alone.
void UIInventory::RemFromHinted(const std::string& key, bool force) {
  auto it = hinted.find(key);
  if (it == hinted.end()) return;
  if (force || it->second <= 1)
    hinted.erase(it);
  else
    --it->second;
}

bool UIInventory::IsHinted(const std::string& key) const { return hinted.contains(key); }

void UIInventory::RedrawHinting() {
  if (firstPopulate) {
    PopulateInventory();
    return;
  }
  for (const engine::Ref<UIItem>& slot : itemsSlots)
    if (slot && slot->gameObject().activeInHierarchy()) SetActive(slot->hint, slot->item && IsHinted(slot->item->key));
  UpdateScrollButtons();
  UpdateHintButtons();
}

// Releases the icons as well as hiding the slots, whereas RemoveItemsFromSlots leaves each slot
// its item and icon.
void UIInventory::Clear() {
  for (const engine::Ref<UIItem>& slot : itemsSlots) {
    if (!slot) continue;
    slot->UpdateItem(nullptr);
    slot->gameObject().SetActive(false);
  }
}

void UIInventory::RemoveItemsFromSlots() {
  for (const engine::Ref<UIItem>& slot : itemsSlots)
    if (slot) slot->gameObject().SetActive(false);
}

void UIInventory::OnSlotBeginDragging() { UpdateCombinationSlot(); }

void UIInventory::OnSlotEndDragging() {
  Redraw();
  // The redraw ran UpdateCombinationSlot while draggingNow was still set and may have offered a
  // partner again, so the slot is emptied afterwards.
  if (slotForCombinations) SetItemOnSlot(*slotForCombinations, nullptr);
}

engine::RectTransform* UIInventory::Viewport() const {
  if (!scrollController || !scrollController->scrollRect) return nullptr;
  engine::ScrollRect& scroll = *scrollController->scrollRect;
  if (scroll.viewport) return scroll.viewport.get();
  return RectOf(scroll);
}

void UIInventory::ForceLayout() {
  if (!verticalLayoutGroup) return;
  if (engine::RectTransform* rect = RectOf(*verticalLayoutGroup)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Rebuilds the layout first, because slots shown or hidden in this frame could otherwise still
// report old corners. Without a viewport the corners stay in world space.
void UIInventory::CornersInViewport(engine::RectTransform& rect) {
  ForceLayout();
  engine::RectTransform* viewport = Viewport();
  cornersBuffer = rect.GetWorldCorners();
  if (!viewport) return;
  for (engine::Vector3& corner : cornersBuffer) corner = viewport->InverseTransformPoint(corner);
}

namespace {

// The lower edges count as inside and the upper ones do not: for xMin 0 and width 100, x = 0 is in
// and x = 100 is out.
bool Inside(const engine::Rect& r, const engine::Vector3& p) {
  return r.xMin() <= p.x && p.x < r.xMin() + r.width && r.yMin() <= p.y && p.y < r.yMin() + r.height;
}

}  // namespace

// A missing viewport counts as fully visible here and as not hidden in IsHidden, so no arrow shows
// without one.
bool UIInventory::IsFullyVisible(engine::RectTransform& rect) {
  engine::RectTransform* viewport = Viewport();
  if (!viewport) return true;
  CornersInViewport(rect);
  const engine::Rect area = viewport->rect();
  for (const engine::Vector3& corner : cornersBuffer)
    if (!Inside(area, corner)) return false;
  return true;
}

bool UIInventory::IsHidden(engine::RectTransform& rect) {
  engine::RectTransform* viewport = Viewport();
  if (!viewport) return false;
  CornersInViewport(rect);
  const engine::Rect area = viewport->rect();
  for (const engine::Vector3& corner : cornersBuffer)
    if (Inside(area, corner)) return false;
  return true;
}

// buttonDown stands for a cut first slot, buttonUp for a cut last one. A sole slot can raise only
// buttonDown, since last equals first. Hiding an arrow also clears its held flag, which stops
// Update from scrolling on at the end of the column.
void UIInventory::UpdateScrollButtons() {
  UIItem* first = nullptr;
  UIItem* last = nullptr;
  for (const engine::Ref<UIItem>& slot : itemsSlots) {
    if (!slot || !slot->gameObject().activeSelf()) continue;
    if (!first) first = slot.get();
    last = slot.get();
  }
  engine::RectTransform* firstRect = first ? RectOf(*first) : nullptr;
  const bool down = firstRect && !IsFullyVisible(*firstRect);
  SetActive(buttonDown, down);
  if (!down) scrollDown = false;
  engine::RectTransform* lastRect = last ? RectOf(*last) : nullptr;
  const bool up = lastRect && last != first && !IsFullyVisible(*lastRect);
  SetActive(buttonUp, up);
  if (!up) scrollUp = false;
}

void UIInventory::UpdateHintButtons() {
  bool below = false;
  bool above = false;
  engine::RectTransform* viewport = Viewport();
  if (!hinted.empty() && viewport) {
    const engine::Rect area = viewport->rect();
    for (const engine::Ref<UIItem>& slot : itemsSlots) {
      if (!slot || !slot->item || !slot->gameObject().activeSelf() || !IsHinted(slot->item->key)) continue;
      engine::RectTransform* rect = RectOf(*slot);
      if (!rect || !IsHidden(*rect)) continue;
      // IsHidden has just filled cornersBuffer for this slot. A quarter of each corner adds up to
      // the centre: y values -90, -90, -30 and -30 give -60, which is below an area whose yMin is
      // 0.
      engine::Vector3 centre;
      for (const engine::Vector3& corner : cornersBuffer) centre = centre + corner * 0.25f;
      if (centre.y < area.yMin()) below = true;
      if (centre.y > area.yMin() + area.height) above = true;
    }
  }
  SetActive(buttonUpHint, below);
  SetActive(buttonDownHint, above);
}

// Offers the first combinable slot that is not fully visible; a fully visible one is passed over,
// as the icon can be dropped on it directly.
UIItem* UIInventory::CombinationPartner() {
  if (!draggingNow || !draggingNow->uiItem || !draggingNow->uiItem->item) return nullptr;
  const ItemInfo& dragged = *draggingNow->uiItem->item;
  if (!dragged.canCombine) return nullptr;
  for (const engine::Ref<UIItem>& slot : itemsSlots) {
    if (!slot || slot == draggingNow->uiItem || !slot->item || !slot->gameObject().activeSelf()) continue;
    if (!slot->item->canCombine || !slot->item->IsCombinableWith(dragged)) continue;
    engine::RectTransform* rect = RectOf(*slot);
    if (rect && !IsFullyVisible(*rect)) return slot.get();
  }
  return nullptr;
}

void UIInventory::UpdateCombinationSlot() {
  if (!slotForCombinations) return;
  UIItem* partner = CombinationPartner();
  ItemInfo* shown = partner ? partner->item : nullptr;
  // Update can get here in each frame of a drag; without this check the partner's icon would be
  // released and loaded again each time.
  if (shown == slotForCombinations->item && slotForCombinations->gameObject().activeSelf() == (shown != nullptr)) return;
  SetItemOnSlot(*slotForCombinations, shown);
}

void UIInventory::Update() {
  // True when exactly one arrow is held; both held count as none. The other branch refreshes only
  // while a drag, a scroll or leftover scroll velocity can move slots.
  if (scrollUp != scrollDown) {
    if (AnySlotDragging()) return;
    if (scrollController)
      scrollController->thisFrameButtonScroll = scrollUp ? ButtonScroll::Up : ButtonScroll::Down;
    if (selected) {
      ShowItemName(selected.get(), false);
      selected.Reset();
      Redraw();
    }
  } else {
    const bool scrollDragging = scrollController && scrollController->IsDragging;
    const bool gliding = scrollController && scrollController->scrollRect &&
                         scrollController->scrollRect->velocity() != engine::Vector2::zero();
    if (!draggingNow && !scrollDragging && !gliding) return;
  }
  UpdateScrollButtons();
  UpdateHintButtons();
  UpdateCombinationSlot();
}
