/*
 * Turns the count of one collectable into a true or false result and fires events with it. Start,
 * enabling and disabling read the count from the store, while the change event brings it along;
 * all of them end in Refresh(int), which evaluates the condition, asks whether firing is allowed
 * and then invokes.
 */
#include "quest/collectables/on_collectable_change.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "quest/collectables/collectables_manager.h"

namespace Collectables {

void OnCollectableChange::Awake() {
  CollectablesManager::OnCollectableCountChange().Add(this, &OnCollectableChange::OnCountChange);
}

void OnCollectableChange::OnDestroy() {
  CollectablesManager::OnCollectableCountChange().Remove(this, &OnCollectableChange::OnCountChange);
}

void OnCollectableChange::Start() { Refresh(CollectablesManager::Get(collectable)); }

void OnCollectableChange::OnEnable() {
  if (refreshOnEnable) Refresh(CollectablesManager::Get(collectable));
}

void OnCollectableChange::OnDisable() {
  if (refreshOnDisable) Refresh(CollectablesManager::Get(collectable));
}

void OnCollectableChange::OnCountChange(const std::string& key, int newCount, int) { Refresh(key, newCount); }

void OnCollectableChange::Refresh(const std::string& name, int count) {
  if (name == collectable) Refresh(count);
}

void OnCollectableChange::Refresh(int count) {
  // Evaluated before the invoke check, so an unknown condition throws even when nothing would
  // fire.
  const bool result = CalcResult(count);
  if (!CanBeIvoked()) return;
  // The bool event always goes first, followed by exactly one of the two plain events.
  OnChangeB.Invoke(result);
  if (result)
    OnChange.Invoke();
  else
    OnChangeInv.Invoke();
}

bool OnCollectableChange::CalcResult(int count) const {
  switch (condition) {
    case Condition::Equals: return count == value;
    case Condition::NotEquals: return count != value;
    case Condition::Less: return count < value;
    case Condition::Greater: return count > value;
    case Condition::LessOrEqual: return count <= value;
    case Condition::GreaterOrEqual: return count >= value;
  }
  throw std::invalid_argument("OnCollectableChange: unknown condition " + std::to_string(static_cast<int>(condition)));
}

bool OnCollectableChange::CanBeIvoked() const {
  switch (invokeType) {
    case InvokeType::Always: return true;
    case InvokeType::IfActiveInHierarchy: return gameObject().activeInHierarchy();
    case InvokeType::IfActiveSelf: return gameObject().activeSelf();
  }
  // An unknown invoke type never fires, unlike an unknown condition, which throws.
  return false;
}

}  // namespace Collectables
