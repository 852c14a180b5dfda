/*
 * Switches lists of objects on and off, skipping references that are empty.
 */
#include "foundation/blocks/set_active_lists.h"

#include "engine/core/world.h"

void SetActiveLists(const ObjectList& on, const ObjectList& off) {
  for (const auto& ref : on)
    if (engine::GameObject* object = ref.get()) object->SetActive(true);
  // This list goes second, so an object in both lists ends inactive.
  for (const auto& ref : off)
    if (engine::GameObject* object = ref.get()) object->SetActive(false);
}

void OnClickSetActiveObjects::OnPointerDown(engine::PointerEventData&) {
  // The optional callback runs before any object changes state.
  if (OnPress) OnPress();
  SetActiveLists(onClickActivateObjects, onClickDisactivateObjects);
}

void DebugPrefabCtrl::Awake() { engine::Destroy(&gameObject()); }
