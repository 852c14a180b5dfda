/*
 * Lets item use win over a plain click, by a component lookup and the scaled clock.
 */
#include "quest/triggers/a_clickable_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "quest/triggers/i_item_reactable.h"
#include "quest/triggers/inventory_reach.h"

bool AClickableBehaviour::IsClickInPriority() {
  // Looked up on the first press and then kept, so a reactable added or removed later isn't
  // noticed.
  if (isGameObjectHaveItemReactable == -1)
    isGameObjectHaveItemReactable = GetComponents<IItemReactable>().empty() ? 0 : 1;
  if (isGameObjectHaveItemReactable == 1 && InventoryReach::ItemSelected()) return false;
  return engine::Time::time() >= lastReactionTime + kReactionTime;
}

bool AClickableBehaviour::IsReactionNow() const { return engine::Time::time() < lastReactionTime + kReactionTime; }
