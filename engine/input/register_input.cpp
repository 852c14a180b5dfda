/*
 * Binds the scene-data names of the input components to their C++ types and members; scenes refer
 * to these strings, so renaming one breaks the scenes using it.
 */
#include "engine/input/register_input.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/input/event_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/tap_relay.h"

namespace engine {

void RegisterInputComponents(TypeRegistry& r) {
  r.Add<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
  r.Add<Physics2DRaycaster>("Physics2DRaycaster").Field("eventMask", &Physics2DRaycaster::eventMask);
  r.Add<TapRelay>("TapRelay").Field("onClick", &TapRelay::onClick);
}

}  // namespace engine
