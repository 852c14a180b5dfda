// The checkpoint and item notices an activator hears: Subscribe adds them afresh (an activator
// initialised twice still hears each change once) and remembers the managers, so that
// Unsubscribe reaches the same ones. Shown by ../tests/activators_test.cpp.
#pragma once

#include "engine/core/ref.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"

namespace activator_detail {

template <class T>
void Unsubscribe(T& owner, engine::Ref<CheckpointManager>& checkpoints, engine::Ref<InventoryManager>& inventory) {
  if (CheckpointManager* manager = checkpoints.get()) {
    manager->OnLocalSceneCheckstateChanged.Remove(&owner, &T::ReactinOnChangeState);
    manager->OnLocalSceneCheckpointChanged.Remove(&owner, &T::ReactionOnChangeCheckpoint);
    manager->OnGlobalCheckpointChanged.Remove(&owner, &T::ReactionOnChangeCheckpoint);
  }
  if (InventoryManager* manager = inventory.get())
    manager->OnItemChangeForActivators.Remove(&owner, &T::ReactionOnInventoryItem);
  checkpoints.Reset();
  inventory.Reset();
}

template <class T>
void Subscribe(T& owner, engine::Ref<CheckpointManager>& checkpoints, engine::Ref<InventoryManager>& inventory) {
  Unsubscribe(owner, checkpoints, inventory);
  SimpleQuest* quest = SimpleQuest::Instance();
  if (!quest) return;
  if ((checkpoints = quest->Checkpoints())) {
    checkpoints->OnLocalSceneCheckstateChanged.Add(&owner, &T::ReactinOnChangeState);
    checkpoints->OnLocalSceneCheckpointChanged.Add(&owner, &T::ReactionOnChangeCheckpoint);
    checkpoints->OnGlobalCheckpointChanged.Add(&owner, &T::ReactionOnChangeCheckpoint);
  }
  if ((inventory = quest->Inventory())) inventory->OnItemChangeForActivators.Add(&owner, &T::ReactionOnInventoryItem);
}

}  // namespace activator_detail
