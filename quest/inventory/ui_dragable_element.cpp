/*
 * Turns pointer events on a slot's icon into either a drag or a selection tap. OnBeginDrag claims
 * the panel's draggingNow, and OnDrag and EndDrag act only while that claim stands, so a second
 * icon cannot be dragged meanwhile. EndDrag first restores the icon, then runs the end-of-drag
 * handlers, then signals OnEndDragging, through which the panel redraws. OnDisable undoes the same
 * visual changes when a slot is hidden in mid-drag.
 */
#include "quest/inventory/ui_dragable_element.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "quest/ads/ads_service_decorator.h"
#include "quest/inventory/item_info.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/root/simple_quest.h"
#include "services/sound/sound_manager.h"

namespace {

bool FullscreenAdShowing() {
  SimpleQuest* quest = SimpleQuest::Instance();
  AdsServiceDecorator* ads = quest ? quest->AdsService() : nullptr;
  return ads && ads->IsAnyFullscreenAdsShowing();
}

}  // namespace

void UIDragableElement::Awake() {
  cg = gameObject().GetOrAddComponent<engine::CanvasGroup>();
  cg->blocksRaycasts = true;
}

void UIDragableElement::OnEnable() { startPos = transform().localPosition(); }

// Lets go of the panel's draggingNow too; left in place, it would make OnBeginDrag refuse other
// icons.
void UIDragableElement::OnDisable() {
  ResetPosition();
  ResetMaskable();
  PutSlotBack();
  if (cg) cg->blocksRaycasts = true;
  IsDragging = false;
  if (UIInventory* panel = UIInventory::Instance(); panel && panel->draggingNow.get() == this) panel->draggingNow.Reset();
}

void UIDragableElement::PutSlotBack() {
  if (useSublingShiftDuringDrag && startSiblingIndex && uiItem) uiItem->transform().SetSiblingIndex(*startSiblingIndex);
}

void UIDragableElement::OnBeginDrag(engine::PointerEventData& eventData) {
  if (FullscreenAdShowing()) return;
  UIInventory* panel = UIInventory::Instance();
  if (!panel || panel->draggingNow) return;
  panel->draggingNow = this;
  pointerId = eventData.pointerId;
  startPos = transform().localPosition();
  // Masking goes off so that the scroll area does not clip the icon once it leaves the column.
  DisableMaskable(false);
  if (useSublingShiftDuringDrag && uiItem) {
    startSiblingIndex = uiItem->transform().GetSiblingIndex();
    uiItem->transform().SetAsLastSibling();
  }
  // The icon sits under the pointer during the drag, so it must stop taking raycasts or drop
  // targets beneath it would not be hit.
  if (cg) cg->blocksRaycasts = false;
  IsDragging = true;
  onBeginDrag.Invoke();
  if (hintGm) hintGm->SetActive(false);
  UIInventory::ShowItemName(uiItem.get(), true);
}

void UIDragableElement::OnDrag(engine::PointerEventData& eventData) {
  if (FullscreenAdShowing()) return;
  UIInventory* panel = UIInventory::Instance();
  if (!panel || panel->draggingNow.get() != this || pointerId != eventData.pointerId) return;
  transform().SetPosition({eventData.position.x, eventData.position.y, 0.f});
}

void UIDragableElement::OnEndDrag(engine::PointerEventData& eventData) {
  if (FullscreenAdShowing()) return;
  EndDrag(&eventData);
}

void UIDragableElement::EndDrag(engine::PointerEventData* eventData) {
  UIInventory* panel = UIInventory::Instance();
  if (!panel || panel->draggingNow.get() != this) return;
  PutSlotBack();
  ResetPosition();
  ResetMaskable();
  UIInventory::ShowItemName(uiItem.get(), false);
  if (cg) cg->blocksRaycasts = true;
  // Cleared before the handlers run, so that an item they add or remove makes the panel redraw at
  // once instead of waiting for this drag.
  IsDragging = false;

  if (eventData) {
    const engine::Vector3 pointer{eventData->position.x, eventData->position.y, 0.f};
    try {
      for (IBeforeEndDrag* before : GetComponents<IBeforeEndDrag>()) before->BeforeEndDrag(pointer);
    } catch (const std::exception& e) {
      // A throwing handler ends the loop, but the drag still finishes below and the panel does not
      // stay claimed.
      engine::Debug::LogException(e, this);
    }
  }

  OnEndDragging.Invoke();
  // The panel's redraw may already have dropped the claim, so only a claim that is still this
  // icon's is cleared.
  if (panel->draggingNow.get() == this) {
    panel->draggingNow.Reset();
    pointerId.reset();
  }
  UIInventory::ShowItemName(uiItem.get(), false);
  panel->Select(nullptr);
}

void UIDragableElement::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  if (FullscreenAdShowing()) return;
  UIInventory* panel = UIInventory::Instance();
  if (!panel || panel->draggingNow || !uiItem) return;
  if (panel->IsItemSelected(uiItem.get())) {
    UIInventory::ShowItemName(uiItem.get(), false);
    panel->Select(nullptr);
    return;
  }
  panel->Select(uiItem.get());
  PlaySelectionSound(uiItem.get());
  UIInventory::ShowItemName(uiItem.get(), true);
}

void UIDragableElement::PlaySelectionSound(UIItem* slot) {
  if (!slot || !slot->item || !slot->item->UiSelectSound) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(slot->item->UiSelectSound);
}

// The flags are recorded once (or again when forced); masking goes off at every drag.
void UIDragableElement::DisableMaskable(bool force) {
  // Recording while masking is already off would store false for each image and lose the flags to
  // restore.
  const bool record = force || imagesMaskable.empty();
  if (record) imagesMaskable.clear();
  for (engine::Image* image : GetComponentsInChildren<engine::Image>(false)) {
    if (record) imagesMaskable.push_back(image->maskable);
    image->maskable = false;
  }
}

void UIDragableElement::ResetMaskable() {
  std::vector<engine::Image*> images = GetComponentsInChildren<engine::Image>(false);
  // Flags are matched to images by position, so a changed count restores nothing; before the first
  // drag the list is empty and this returns as well.
  if (images.empty() || images.size() != imagesMaskable.size()) return;
  for (std::size_t i = 0; i < images.size(); ++i) images[i]->maskable = imagesMaskable[i];
}

void UIDragableElement::ResetPosition() { transform().SetLocalPosition(startPos); }
