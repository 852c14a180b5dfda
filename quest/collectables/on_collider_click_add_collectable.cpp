#include "quest/collectables/on_collider_click_add_collectable.h"

#include "quest/collectables/collectables_manager.h"

namespace Collectables {

void OnColliderClickAddCollectable::OnPointerDown(engine::PointerEventData&) { AddCollectables(); }

void OnColliderClickAddCollectable::AddCollectables() { CollectablesManager::Add(key, count); }

}  // namespace Collectables
