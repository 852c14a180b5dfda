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
}
