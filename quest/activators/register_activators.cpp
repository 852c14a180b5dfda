/*
 * Describes the activator types to the type registry under text names, so that their fields and
 * operations can be reached by name. Enums and the nested struct come ahead of the components
 * whose fields use them, and SqmActivatorGm comes ahead of SqmActivator, which names it as base.
 * The names are string literals, independent of the C++ identifiers: renaming a member in code
 * does not change its registered name.
 */
#include "quest/activators/register_activators.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/activators/input_catcher.h"
#include "quest/activators/sqm_activator_anim.h"
#include "quest/activators/sqm_activator_gm.h"

// The key caches and subscriptions of the components are left out: they are private and built at
// run time from the registered fields and the quest's managers.
void RegisterActivatorsComponents(engine::TypeRegistry& r) {
  using Gm = SqmActivatorGm;
  using Anim = SqmActivatorAnim;
  r.Enum<Gm::OperationMode>("SqmActivatorGm.OperationMode", {{"OneLogicOperation", Gm::OperationMode::OneLogicOperation},
                                                             {"And", Gm::OperationMode::And},
                                                             {"Or", Gm::OperationMode::Or}});
  r.Enum<Gm::LogicMode>("SqmActivatorGm.LogicMode", {{"AsIs", Gm::LogicMode::AsIs},
                                                     {"InverseOperationResult", Gm::LogicMode::InverseOperationResult}});
  r.Enum<Gm::ActivationMode>(
      "SqmActivatorGm.ActivationMode",
      {{"EnableWhenTrue__DisableWhenFalse", Gm::ActivationMode::EnableWhenTrue__DisableWhenFalse},
       {"DisableWhenTrue__EnableWhenFalse", Gm::ActivationMode::DisableWhenTrue__EnableWhenFalse}});
  // The text repeats the enumerator's spelling, so correcting one alone would make the two differ,
  // and data holding the old text would no longer match.
  r.Enum<SqmActivator::RefreshType>("SqmActivator.RefreshType", {{"Defalut", SqmActivator::RefreshType::Defalut},
                                                                 {"Manual", SqmActivator::RefreshType::Manual}});
  // SqmMonoBehaviour is not registered here, which is why the checkpoints' registration has to run
  // earlier.
  r.Add<Gm>("SqmActivatorGm")
      .Base<SqmMonoBehaviour>()
      .Field("operation", &Gm::operation)
      .Field("logicPair", &Gm::logicPair)
      .Field("paramPairs", &Gm::paramPairs)
      .Field("logicMode", &Gm::logicMode)
      .Field("actionMode", &Gm::actionMode)
      .Operation("Init", &Gm::Init)
      .Operation("Release", &Gm::Release)
      .Operation("RefreshSelf", &Gm::RefreshSelf)
      .Operation("Test", &Gm::Test);
  // Lists only what SqmActivator adds; the condition fields and the Init, Release, RefreshSelf and
  // Test operations are registered on its base. Refresh is an operation of its own, which lets a
  // Manual activator be fired by name.
  r.Add<SqmActivator>("SqmActivator")
      .Base<Gm>()
      .Field("refreshType", &SqmActivator::refreshType)
      .Field("onlyIfActiveInHierarchy", &SqmActivator::onlyIfActiveInHierarchy)
      .Field("Activate", &SqmActivator::Activate)
      .Field("OnActivate", &SqmActivator::OnActivate)
      .Field("OnDeactivate", &SqmActivator::OnDeactivate)
      .Operation("Refresh", &SqmActivator::Refresh);

  // These enums are separate types from those of SqmActivatorGm, and their numbers differ: And is
  // 0 here but 1 there, since this one has no OneLogicOperation. The two must not be swapped.
  r.Enum<Anim::OperationMode>("SqmActivatorAnim.OperationMode",
                              {{"And", Anim::OperationMode::And}, {"Or", Anim::OperationMode::Or}});
  r.Enum<Anim::LogicMode>("SqmActivatorAnim.LogicMode", {{"AsIs", Anim::LogicMode::AsIs},
                                                         {"InverseOperationResult", Anim::LogicMode::InverseOperationResult}});
  r.Enum<Anim::ActivationMode>(
      "SqmActivatorAnim.ActivationMode",
      {{"EnableWhenTrue__DisableWhenFalse", Anim::ActivationMode::EnableWhenTrue__DisableWhenFalse},
       {"DisableWhenTrue__EnableWhenFalse", Anim::ActivationMode::DisableWhenTrue__EnableWhenFalse}});
  // One element of the states list registered below; each carries its own condition and the value
  // to set.
  r.Struct<Anim::AnimStateInfo>("SqmActivatorAnim.AnimStateInfo")
      .Field("stateVal", &Anim::AnimStateInfo::stateVal)
      .Field("operation", &Anim::AnimStateInfo::operation)
      .Field("paramPairs", &Anim::AnimStateInfo::paramPairs)
      .Field("logicMode", &Anim::AnimStateInfo::logicMode);
  r.Add<Anim>("SqmActivatorAnim")
      .Base<SqmMonoBehaviour>()
      .Field("anim", &Anim::anim)
      .Field("stateName", &Anim::stateName)
      .Field("states", &Anim::states)
      .Operation("Init", &Anim::Init)
      .Operation("Release", &Anim::Release)
      .Operation("RefreshSelf", &Anim::RefreshSelf);

  // These components have no fields or operations, so the name alone is enough to create them from
  // scene data.
  r.Add<InputCatcher>("InputCatcher");
  r.Add<SqmOnClick>("SqmOnClick");
  r.Add<SqmOnUseItem>("SqmOnUseItem");
}
