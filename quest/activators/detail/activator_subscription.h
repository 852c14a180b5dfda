// The checkpoint and item notices an activator hears: Subscribe adds them afresh (an activator
// initialised twice still hears each change once) and remembers the managers and tokens, so that
// Unsubscribe takes the same ones off. Each handler holds only the owner's address, small enough
// to live inside its node. Shown by ../tests/activators_test.cpp.
#pragma once

#include <string>

#include "quest/activators/detail/subscription.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"

namespace activator_detail {

inline void Unsubscribe(Subscription& s) {
  if (CheckpointManager* manager = s.checkpoints.get()) {
    manager->OnLocalSceneCheckstateChanged.Remove(s.stateToken);
    manager->OnLocalSceneCheckpointChanged.Remove(s.localToken);
    manager->OnGlobalCheckpointChanged.Remove(s.globalToken);
  }
  if (InventoryManager* manager = s.inventory.get()) manager->OnItemChangeForActivators.Remove(s.itemToken);
  s = Subscription();
}

template <class T>
void Subscribe(T& owner, Subscription& s) {
  Unsubscribe(s);
  SimpleQuest* quest = SimpleQuest::Instance();
  if (!quest) return;
  T* self = &owner;
  if ((s.checkpoints = quest->Checkpoints())) {
    s.stateToken = s.checkpoints->OnLocalSceneCheckstateChanged.Add(
        [self](const std::string& k) { self->ReactinOnChangeState(k); });
    s.localToken = s.checkpoints->OnLocalSceneCheckpointChanged.Add(
        [self](const std::string& k, bool v) { self->ReactionOnChangeCheckpoint(k, v); });
    s.globalToken = s.checkpoints->OnGlobalCheckpointChanged.Add(
        [self](const std::string& k, bool v) { self->ReactionOnChangeCheckpoint(k, v); });
  }
  if ((s.inventory = quest->Inventory()))
    s.itemToken = s.inventory->OnItemChangeForActivators.Add(
        [self](const std::string& k) { self->ReactionOnInventoryItem(k); });
}

}  // namespace activator_detail
