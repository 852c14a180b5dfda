#include "foundation/register_foundation.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/physics2d/box_collider.h"
#include "foundation/persist/force_awake_caller.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_mono_behaviour.h"
#include "foundation/utils/test_box_edge.h"

void RegisterFoundationComponents(engine::TypeRegistry& registry) {
  registry.Add<PersistGameObject>("PersistGameObject")
      .Field("_key", &PersistGameObject::_key)
      .Operation("Test", &PersistGameObject::Test);
  registry.Add<ForceAwakeCaller>("ForceAwakeCaller")
      .Field("callForThis", &ForceAwakeCaller::callForThis)
      .Field("callFor", &ForceAwakeCaller::callFor)
      .Operation("CallForGameObject", &ForceAwakeCaller::CallForGameObject);
  registry.AddAbstract<PlonMonoBehaviour>("PlonMonoBehaviour");
  registry.Add<TestBoxEdge>("TestBoxEdge").Field("cross", &TestBoxEdge::cross).Field("box", &TestBoxEdge::box);
  registry.AddResetHook([] { PersistGameObject::ResetRegistry(); });
}
