/*
 * Registers the utility component types under their names and exposes the two fields of
 * TestBoxEdge to the type registry.
 */
#include "foundation/utils/register_utils.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/physics2d/box_collider.h"
#include "foundation/utils/plon_mono_behaviour.h"
#include "foundation/utils/test_box_edge.h"

void RegisterUtilsComponents(engine::TypeRegistry& r) {
  r.AddAbstract<PlonMonoBehaviour>("PlonMonoBehaviour");
  r.Add<TestBoxEdge>("TestBoxEdge").Field("cross", &TestBoxEdge::cross).Field("box", &TestBoxEdge::box);
}
