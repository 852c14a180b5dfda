/*
 * Sorts each pointer gesture into scrolling, selecting or dragging an item, and carries out the
 * panel's arrow requests once per frame. A press stores its time; Update turns a press held long
 * enough into a selection, while a shorter one is left to the click. A drag that starts on the
 * selected slot moves that slot's element under this object; otherwise its movement goes to the
 * scroll view. What the drag borrows, the element's parent and sibling flag, is put back by
 * OnEndDrag or OnDisable.
 */
#include "quest/inventory/scroll_controller.h"

#include <exception>

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "quest/inventory/item_info.h"
#include "quest/inventory/ui_dragable_element.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/inventory/ui_item_drop_reactions.h"
#include "services/sound/sound_manager.h"

namespace {

// The first touch wins over the mouse, and further fingers are ignored.
engine::Vector2 PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  return {mouse.x, mouse.y};
}

UIDragableElement* Dragged() {
  UIInventory* panel = UIInventory::Instance();
  return panel ? panel->draggingNow.get() : nullptr;
}

}  // namespace

// A failed search is not remembered, so the next call searches again. The whole hierarchy under
// the root is kept across loads, not this object alone.
ScrollController* ScrollController::Instance() {
  if (!instance) {
    if (ScrollController* found = engine::FindObjectOfType<ScrollController>(true)) {
      instance = found;
      engine::DontDestroyOnLoad(found->transform().root());
    }
  }
  return instance.get();
}

// Reads the live pointer instead of event data, so Update can call it between events. If slots
// overlap, the earlier one in itemsSlots wins.
UIItem* ScrollController::GetPointedSlot() const {
  UIInventory* panel = UIInventory::Instance();
  if (!panel) return nullptr;
  const engine::Vector2 pointer = PointerPosition();
  for (const engine::Ref<UIItem>& slot : panel->itemsSlots) {
    if (!slot || !slot->gameObject().activeInHierarchy()) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(&slot->transform());
    if (rect && engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer)) return slot.get();
  }
  return nullptr;
}

void ScrollController::SelectPointedItem() {
  UIInventory* panel = UIInventory::Instance();
  if (!panel) return;
  UIItem* slot = GetPointedSlot();
  // Empty space and the slot already selected both clear the selection, silently.
  if (!slot || panel->IsItemSelected(slot)) {
    panel->Select(nullptr);
    return;
  }
  panel->Select(slot);
  PlaySelectionSound(slot);
}

void ScrollController::PlaySelectionSound(UIItem* slot) {
  if (!slot || !slot->item || !slot->item->UiSelectSound) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(slot->item->UiSelectSound);
}

void ScrollController::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  if (scrollRect) scrollRect->OnInitializePotentialDrag(eventData);
  pressStartTime = engine::Time::unscaledTime();
  // A long press belongs to its own gesture; a new press starts afresh.
  longPress = false;
}

void ScrollController::OnBeginDrag(engine::PointerEventData& eventData) {
  if (IsDragging) return;
  if (scrollRect) scrollRect->OnBeginDrag(eventData);
  IsDragging = true;
  UIInventory* panel = UIInventory::Instance();
  UIItem* slot = GetPointedSlot();
  // Only a slot selected beforehand can be dragged out; a drag over any other slot stays a scroll.
  if (!panel || !slot || !panel->IsItemSelected(slot) || !slot->dragableElement) return;
  UIDragableElement& element = *slot->dragableElement;
  // The flag is saved before it is switched off, and switched off before the element starts its
  // drag.
  slotPrevUseSubling = element.useSublingShiftDuringDrag;
  element.useSublingShiftDuringDrag = false;
  element.OnBeginDrag(eventData);
  slotPrevParent = element.transform().parent();
  element.transform().SetParent(&transform());
}

void ScrollController::OnDrag(engine::PointerEventData& eventData) {
  UIDragableElement* element = Dragged();
  // A hold that changed the selection without an item drag following moves nothing: neither branch
  // runs.
  if (!longPress && !element) {
    if (scrollRect) scrollRect->OnDrag(eventData);
  } else if (element) {
    element->OnDrag(eventData);
  }
}

void ScrollController::OnEndDrag(engine::PointerEventData& eventData) { OnEndDrag(&eventData); }

void ScrollController::OnEndDrag(engine::PointerEventData* eventData) {
  if (eventData && scrollRect) {
    // A throwing scroll view must not keep the dragged element from returning to its parent.
    try {
      scrollRect->OnEndDrag(*eventData);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e, this);
    }
  }
  if (UIDragableElement* element = Dragged()) {
    if (slotPrevParent) element->transform().SetParent(slotPrevParent.get());
    if (eventData) {
      // The drop target reacts first, while the element's own drag has not yet ended.
      if (UIItem* slot = GetPointedSlot(); slot && slot->onDropReaction) slot->onDropReaction->OnDrop(*eventData);
      element->OnEndDrag(*eventData);
    } else {
      element->EndDrag(nullptr);
    }
    element->useSublingShiftDuringDrag = slotPrevUseSubling;
  }
  ClearGesture();
}

void ScrollController::OnScroll(engine::PointerEventData& eventData) {
  if (!longPress && !Dragged() && scrollRect) scrollRect->OnScroll(eventData);
}

void ScrollController::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  // After a hold has selected a slot, its release must not count as a tap, or SelectPointedItem
  // would deselect the slot again.
  if (IsDragging || longPress) return;
  SelectPointedItem();
  ClearGesture();
}

void ScrollController::ClearGesture() {
  // Without this, Update would take a finished tap for a hold once longPressTime had passed.
  pressStartTime.reset();
  longPress = false;
  IsDragging = false;
}

float ScrollController::ButtonScrollSpeed() const {
  if (!scrollRect || !scrollRect->content) return buttonScrollSpeedByViewportHeight;
  engine::RectTransform* viewport = scrollRect->viewport ? scrollRect->viewport.get()
                                                         : dynamic_cast<engine::RectTransform*>(&scrollRect->transform());
  const float viewportHeight = viewport ? viewport->rect().height : 0.f;
  const float contentHeight = scrollRect->content->rect().height;
  // Turns viewport heights per second into normalized scroll units. With a viewport of 420,
  // content of 1000 and a setting of 0.5, the result is 210 / 580, about 0.36 per second.
  if (viewportHeight != 0.f && contentHeight != 0.f && contentHeight > viewportHeight)
    return viewportHeight * buttonScrollSpeedByViewportHeight / (contentHeight - viewportHeight);
  return buttonScrollSpeedByViewportHeight;
}

void ScrollController::Update() {
  if (IsDragging) return;
  if (pressStartTime && engine::Time::unscaledTime() > *pressStartTime + longPressTime) {
    UIInventory* panel = UIInventory::Instance();
    const std::optional<std::string> before = panel ? panel->GetSelectedItemKey() : std::nullopt;
    SelectPointedItem();
    const std::optional<std::string> after = panel ? panel->GetSelectedItemKey() : std::nullopt;
    // A hold that changed nothing, such as one over empty space with no selection, leaves the
    // gesture free to scroll.
    if (after != before) longPress = true;
    pressStartTime.reset();
  }
  if (thisFrameButtonScroll != ButtonScroll::None) {
    if (scrollRect) {
      // Up lowers the normalized position: from 0.5 at speed 0.36, a frame of 0.1 s gives 0.464.
      const float target = thisFrameButtonScroll == ButtonScroll::Up ? -1.f : 1.f;
      const float step = ButtonScrollSpeed() * engine::Time::deltaTime();
      scrollRect->SetVerticalNormalizedPosition(
          engine::Mathf::MoveTowards(scrollRect->verticalNormalizedPosition(), target, step));
    }
    // A request lasts one frame, so a held arrow has to ask again every frame.
    thisFrameButtonScroll = ButtonScroll::None;
  }
}

void ScrollController::OnDisable() {
  UIDragableElement* element = Dragged();
  if (UIInventory::Instance() && IsDragging && element) {
    if (slotPrevParent) element->transform().SetParent(slotPrevParent.get());
    element->useSublingShiftDuringDrag = slotPrevUseSubling;
  }
  ClearGesture();
}
