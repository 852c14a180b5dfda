#include "quest/register_quest.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/activators/sqm_mono_behaviour.h"
#include "quest/checkpoints/abstract_checkpoint_react_object.h"
#include "quest/checkpoints/check_state_pair.h"
#include "quest/checkpoints/check_states_container.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"
#include "quest/time/date_time_manager.h"
#include "quest/collectables/collectable_counter.h"
#include "quest/collectables/collectables_manager.h"
#include "quest/collectables/on_collectable_change.h"
#include "quest/collectables/on_collider_click_add_collectable.h"
#include "quest/time/date_time_manager_debugger.h"

void RegisterQuestComponents(engine::TypeRegistry& registry) {
  registry.Enum<ValType>("ValType", {{"LocalSceneCheckpointState", ValType::LocalSceneCheckpointState},
                                     {"LocalSceneCheckpoint", ValType::LocalSceneCheckpoint},
                                     {"GlobalCheckpoint", ValType::GlobalCheckpoint},
                                     {"InventoryItem", ValType::InventoryItem}});
  registry.Enum<EqMode>("EqMode", {{"isEq", EqMode::isEq}, {"isNot", EqMode::isNot}});
  registry.Struct<CheckStatePair>("CheckStatePair")
      .Field("stateKey", &CheckStatePair::stateKey)
      .Field("stateVal", &CheckStatePair::stateVal)
      .Field("valueType", &CheckStatePair::valueType);
  registry.Struct<CheckStateLogicPair>("CheckStateLogicPair")
      .Field<std::string>("stateKey", &CheckStateLogicPair::stateKey)
      .Field<std::string>("stateVal", &CheckStateLogicPair::stateVal)
      .Field<ValType>("valueType", &CheckStateLogicPair::valueType)
      .Field("eqMode", &CheckStateLogicPair::eqMode);
  registry.Struct<CheckStateInfo>("CheckStateInfo")
      .Field("name", &CheckStateInfo::name)
      .Field("defValue", &CheckStateInfo::defValue)
      .Field("posibleValues", &CheckStateInfo::posibleValues);

  registry.AddAbstract<SqmMonoBehaviour>("SqmMonoBehaviour");
  registry.AddAbstract<AbstractCheckpointReactObject>("AbstractCheckpointReactObject");
  registry.Add<CheckStatesContainer>("CheckStatesContainer")
      .Base<SqmMonoBehaviour>()
      .Field("infosList", &CheckStatesContainer::infosList)
      .Operation("CheckSome", &CheckStatesContainer::CheckSome);
  registry.Add<CheckpointManager>("CheckpointManager")
      .Operation("Init", &CheckpointManager::Init)
      .Operation("InitializeCheckpoints", &CheckpointManager::InitializeCheckpoints);

  registry.Add<SimpleQuest>("SimpleQuest").Field("inventoryConfigPrefabPath", &SimpleQuest::inventoryConfigPrefabPath);
  registry.Add<InventoryManager>("InventoryManager");
  registry.Add<SceneLoader>("SceneLoader").Operation("Init", &SceneLoader::Init);
  registry.Add<DialogManager>("DialogManager").Operation("Init", &DialogManager::Init);
  registry.Add<DialogItemsManager>("DialogItemsManager").Operation("Init", &DialogItemsManager::Init);

  registry.AddResetHook([] {
    SimpleQuest::ResetStatics();
    CheckStatesContainer::ResetStatics();
  });

  registry.Add<DateTimeManagerDebugger>("DateTimeManagerDebugger")
      .Operation("LogDateTime", &DateTimeManagerDebugger::LogDateTime);
  registry.AddResetHook(&DateTimeManager::ResetSettings);

  using namespace Collectables;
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
  registry.AddResetHook([] { CollectablesManager::OnCollectableCountChange().Clear(); });
}
