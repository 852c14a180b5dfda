#include "foundation/register_foundation.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/persist/force_awake_caller.h"
#include "foundation/persist/persist_game_object.h"

void RegisterFoundationComponents(engine::TypeRegistry& registry) {
  registry.Add<PersistGameObject>("PersistGameObject")
      .Field("_key", &PersistGameObject::_key)
      .Operation("Test", &PersistGameObject::Test);
  registry.Add<ForceAwakeCaller>("ForceAwakeCaller")
      .Field("callForThis", &ForceAwakeCaller::callForThis)
      .Field("callFor", &ForceAwakeCaller::callFor)
      .Operation("CallForGameObject", &ForceAwakeCaller::CallForGameObject);
  registry.AddResetHook([] { PersistGameObject::ResetRegistry(); });
}
