/*
 * Plays the inventory's open and close clips while swapping the two button objects, and keeps one
 * instance each of the controller and the interface root.
 */
#include "quest/inventory/inventory_animation_controller.h"

#include "engine/core/world.h"

void InventoryAnimationController::Awake() {
  if (!instance) instance = this;
}

void InventoryAnimationController::Start() {
  // Without an inventory object or its Animation, opening and closing still swap the buttons and
  // set invOpened.
  if (inventoryObject) animation_ = inventoryObject->GetComponent<engine::Animation>();
}

void InventoryAnimationController::OpenInventory() {
  if (animation_) animation_->Play("InventoryOpen");
  if (openInvField) openInvField->SetActive(false);
  if (closeInvField) closeInvField->SetActive(true);
  invOpened = true;
}

void InventoryAnimationController::CloseInventory() {
  if (animation_) animation_->Play("InventoryClose");
  if (openInvField) openInvField->SetActive(true);
  if (closeInvField) closeInvField->SetActive(false);
  invOpened = false;
}

void UIInstance::Awake() {
  if (!instance) {
    instance = this;
    return;
  }
  if (instance.get() != this) engine::Destroy(&gameObject());
}
