/*
 * Turns a press on the object into a change of a collectable count, made before the optional sound
 * is played.
 */
#include "quest/collectables/on_collider_click_add_collectable.h"

#include "quest/collectables/collectables_manager.h"
#include "quest/inventory/inventory_change_object.h"

namespace Collectables {

void OnColliderClickAddCollectable::OnPointerDown(engine::PointerEventData&) {
  AddCollectables();
  if (playSound) InventoryChangeObject::PlaySound(nullptr);
}

void OnColliderClickAddCollectable::AddCollectables() { CollectablesManager::Add(key, count); }

}  // namespace Collectables
