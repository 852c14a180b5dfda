/*
 * Describes the checkpoint components and their data types to the engine's type registry in one
 * function, which ties text names to members, enumerators and operations. Members of an abstract
 * type are listed once, on that type, and the concrete types refer to it through Base. The last
 * step hands the registry a hook that clears the static cache of CheckStatesContainer.
 */
#include "quest/checkpoints/register_checkpoints.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/checkpoints/abstract_checkpoint_change_object.h"
#include "quest/checkpoints/abstract_checkpoint_react_object.h"
#include "quest/checkpoints/check_state_pair.h"
#include "quest/checkpoints/check_states_container.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/checkpoints/sqm_mono_behaviour.h"

// Enums and structs come before the components whose fields use them, and abstract types before
// the types that name them as Base; keep that order when adding a type.
void RegisterCheckpointsComponents(engine::TypeRegistry& r) {
  r.AddAbstract<SqmMonoBehaviour>("SqmMonoBehaviour");
  // The nested enum goes by a dotted name with its owner first, while the free enums below use
  // their plain names.
  r.Enum<SqmMonoBehaviour::CmpOpt>("SqmMonoBehaviour.CmpOpt", {{"IsEqual", SqmMonoBehaviour::CmpOpt::IsEqual},
                                                               {"IsNotEqual", SqmMonoBehaviour::CmpOpt::IsNotEqual}});
  r.Enum<ValType>("ValType", {{"LocalSceneCheckpointState", ValType::LocalSceneCheckpointState},
                                     {"LocalSceneCheckpoint", ValType::LocalSceneCheckpoint},
                                     {"GlobalCheckpoint", ValType::GlobalCheckpoint},
                                     {"InventoryItem", ValType::InventoryItem}});
  r.Enum<EqMode>("EqMode", {{"isEq", EqMode::isEq}, {"isNot", EqMode::isNot}});
  r.Struct<CheckStatePair>("CheckStatePair")
      .Field("stateKey", &CheckStatePair::stateKey)
      .Field("stateVal", &CheckStatePair::stateVal)
      .Field("valueType", &CheckStatePair::valueType);
  // The three inherited fields need their type spelled out: a pointer such as
  // &CheckStateLogicPair::stateKey has the type of a member of CheckStatePair, and it converts to
  // the derived struct only when the field type is not left to deduction. eqMode is declared in
  // the logic pair itself, so it needs no such help.
  r.Struct<CheckStateLogicPair>("CheckStateLogicPair")
      .Field<std::string>("stateKey", &CheckStateLogicPair::stateKey)
      .Field<std::string>("stateVal", &CheckStateLogicPair::stateVal)
      .Field<ValType>("valueType", &CheckStateLogicPair::valueType)
      .Field("eqMode", &CheckStateLogicPair::eqMode);
  r.Struct<CheckStateInfo>("CheckStateInfo")
      .Field("name", &CheckStateInfo::name)
      .Field("defValue", &CheckStateInfo::defValue)
      .Field("posibleValues", &CheckStateInfo::posibleValues);
  // The three concrete change objects below take key, value and this operation from here, so a
  // field added to the base is listed in this one place.
  r.AddAbstract<AbstractCheckpointChangeObject>("AbstractCheckpointChangeObject")
      .Field("key", &AbstractCheckpointChangeObject::key)
      .Field("value", &AbstractCheckpointChangeObject::value)
      .Operation("ChangeChekpoint", &AbstractCheckpointChangeObject::ChangeChekpoint);
  r.Add<GlobalCheckpointChangeObject>("GlobalCheckpointChangeObject").Base<AbstractCheckpointChangeObject>();
  r.Add<LocalSceneCheckpointChangeObject>("LocalSceneCheckpointChangeObject")
      .Base<AbstractCheckpointChangeObject>()
      .Field("ignoreAnimationComponent", &LocalSceneCheckpointChangeObject::ignoreAnimationComponent)
      .Field("soundsAfterAnimation", &LocalSceneCheckpointChangeObject::soundsAfterAnimation)
      .Operation("PlaySoundAfterAnimation", &LocalSceneCheckpointChangeObject::PlaySoundAfterAnimation);
  // The pairs to write are in set and sets, beside the key and value that come with the base.
  r.Add<SqmChangeState>("SqmChangeState")
      .Base<AbstractCheckpointChangeObject>()
      .Field("set", &SqmChangeState::set)
      .Field("sets", &SqmChangeState::sets);

  // The table is written by hand, so a new reaction in the enum needs its own row here.
  r.Enum<CheckpointReactType>(
      "CheckpointReactType",
      {{"EnableWhenTrueDisableWhenFalse", CheckpointReactType::EnableWhenTrueDisableWhenFalse},
       {"OnlyEnableWhenTrue", CheckpointReactType::OnlyEnableWhenTrue},
       {"OnlyDisableWhenFalse", CheckpointReactType::OnlyDisableWhenFalse},
       {"DisableWhenTrueEnableWhenFalse", CheckpointReactType::DisableWhenTrueEnableWhenFalse},
       {"OnlyDisableWhenTrue", CheckpointReactType::OnlyDisableWhenTrue},
       {"OnlyEnableWhenFalse", CheckpointReactType::OnlyEnableWhenFalse}});
  r.Enum<CheckpointCheckTime>("CheckpointCheckTime",
                              {{"OnInitialization", CheckpointCheckTime::OnInitialization},
                               {"OnCheckpointValueChanged", CheckpointCheckTime::OnCheckpointValueChanged},
                               {"Both", CheckpointCheckTime::Both}});
  r.Enum<GenRactionType>("GenRactionType", {{"CallWhenFalse", GenRactionType::CallWhenFalse},
                                            {"CallWhenTrue", GenRactionType::CallWhenTrue},
                                            {"CallWhenTrueOrFalse", GenRactionType::CallWhenTrueOrFalse}});
  // isInit is left out because it is run-time state, set by the first Init. Init and Release are
  // virtual, so a call through these pointers reaches the override of the actual object.
  r.AddAbstract<AbstractCheckpointReactObject>("AbstractCheckpointReactObject")
      .Field("key", &AbstractCheckpointReactObject::key)
      .Field("reaction", &AbstractCheckpointReactObject::reaction)
      .Field("whenCheck", &AbstractCheckpointReactObject::whenCheck)
      .Operation("Init", &AbstractCheckpointReactObject::Init)
      .Operation("Release", &AbstractCheckpointReactObject::Release);
  r.Add<GlobalCheckpointReactObject>("GlobalCheckpointReactObject").Base<AbstractCheckpointReactObject>();
  r.Add<LocalSceneCheckpointReactObject>("LocalSceneCheckpointReactObject").Base<AbstractCheckpointReactObject>();
  // The base named is the abstract one, though the C++ class derives from
  // LocalSceneCheckpointReactObject; that class lists no fields of its own, so none are missed by
  // the shorter path.
  r.Add<LocalSceneCheckpointReactCustom>("LocalSceneCheckpointReactCustom")
      .Base<AbstractCheckpointReactObject>()
      .Field("genReaction", &LocalSceneCheckpointReactCustom::genReaction)
      .Field("genReactionCall", &LocalSceneCheckpointReactCustom::genReactionCall);
  // Only the list is described, since the map by name is built from it at the first infosDict()
  // call.
  r.Add<CheckStatesContainer>("CheckStatesContainer")
      .Base<SqmMonoBehaviour>()
      .Field("infosList", &CheckStatesContainer::infosList)
      .Operation("CheckSome", &CheckStatesContainer::CheckSome);
  r.Add<CheckpointManager>("CheckpointManager")
      .Operation("Init", &CheckpointManager::Init)
      .Operation("InitializeCheckpoints", &CheckpointManager::InitializeCheckpoints);
  // The cached scene name and handle are static and outlive each container, so they are cleared
  // here and the next local() searches afresh.
  r.AddResetHook([] { CheckStatesContainer::ResetStatics(); });
}
