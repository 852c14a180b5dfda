/*
 * Makes the collectable components known to the type registry, so that scene data can name them,
 * fill their fields and call their operations. The strings are what scene data refers to, so
 * renaming a C++ member does not require changing its string, while changing a string breaks the
 * scenes that use it.
 */
#include "quest/collectables/register_collectables.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/collectables/collectable_counter.h"
#include "quest/collectables/collectables_manager.h"
#include "quest/collectables/on_collectable_change.h"
#include "quest/collectables/on_collider_click_add_collectable.h"

void RegisterCollectablesComponents(engine::TypeRegistry& registry) {
  using namespace Collectables;
  // Gives each condition the name under which the condition field of OnCollectableChange can refer
  // to it.
  registry.Enum<Condition>("Condition", {{"Equals", Condition::Equals},
                                         {"NotEquals", Condition::NotEquals},
                                         {"Less", Condition::Less},
                                         {"Greater", Condition::Greater},
                                         {"LessOrEqual", Condition::LessOrEqual},
                                         {"GreaterOrEqual", Condition::GreaterOrEqual}});
  registry.Add<CollectableCounter>("CollectableCounter")
      .Field("counterText", &CollectableCounter::counterText)
      .Field("key", &CollectableCounter::key)
      .Field("format", &CollectableCounter::format)
      .Operation("UpdateCount", &CollectableCounter::UpdateCount);
  registry.Add<OnCollectableChange>("OnCollectableChange")
      .Field("invokeType", &OnCollectableChange::invokeType)
      .Field("condition", &OnCollectableChange::condition)
      .Field("collectable", &OnCollectableChange::collectable)
      .Field("value", &OnCollectableChange::value)
      .Field("refreshOnEnable", &OnCollectableChange::refreshOnEnable)
      .Field("refreshOnDisable", &OnCollectableChange::refreshOnDisable)
      .Field("OnChangeB", &OnCollectableChange::OnChangeB)
      .Field("OnChange", &OnCollectableChange::OnChange)
      .Field("OnChangeInv", &OnCollectableChange::OnChangeInv)
      .Operation("Refresh", static_cast<void (OnCollectableChange::*)(int)>(&OnCollectableChange::Refresh))
      .Operation("CalcResult", &OnCollectableChange::CalcResult)
      .Operation("CanBeIvoked", &OnCollectableChange::CanBeIvoked);
  registry.Add<OnColliderClickAddCollectable>("OnColliderClickAddCollectable")
      .Field("key", &OnColliderClickAddCollectable::key)
      .Field("count", &OnColliderClickAddCollectable::count)
      .Field("playSound", &OnColliderClickAddCollectable::playSound)
      .Operation("AddCollectables", &OnColliderClickAddCollectable::AddCollectables);
  // The change event is a static that outlives any single world. Clearing it in the reset hook
  // keeps handlers of one world from being called in the next.
  registry.AddResetHook([] { CollectablesManager::OnCollectableCountChange().Clear(); });
}
