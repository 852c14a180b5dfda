/*
 * Describes both persistence components to the type registry, with the fields that scene data may
 * set and the operations callable by name, and ties the static key map to the registry's reset
 * hook.
 */
#include "foundation/persist/register_persist.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/persist/force_awake_caller.h"
#include "foundation/persist/persist_game_object.h"

void RegisterPersistComponents(engine::TypeRegistry& r) {
  r.Add<PersistGameObject>("PersistGameObject")
      .Field("_key", &PersistGameObject::_key)
      .Operation("Test", &PersistGameObject::Test);
  r.Add<ForceAwakeCaller>("ForceAwakeCaller")
      .Field("callForThis", &ForceAwakeCaller::callForThis)
      .Field("callFor", &ForceAwakeCaller::callFor)
      .Operation("CallForGameObject", &ForceAwakeCaller::CallForGameObject);
  // The map is a static inside a function and so lives as long as the process; without this hook
  // the keys of one run would still be there in the next.
  r.AddResetHook([] { PersistGameObject::ResetRegistry(); });
}
