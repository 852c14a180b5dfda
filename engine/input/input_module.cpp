#include "engine/input/input_module.h"

#include <memory>

#include "engine/core/context.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/input/event_system.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/tap_relay.h"

namespace engine {

void InstallInput(Context& context) { context.AddOwnedSystem(std::make_unique<InputSystem>(context)); }

void RegisterInputComponents(TypeRegistry& r) {
  r.Add<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
  r.Add<Physics2DRaycaster>("Physics2DRaycaster").Field("eventMask", &Physics2DRaycaster::eventMask);
  r.Add<TapRelay>("TapRelay").Field("onClick", &TapRelay::onClick);
}

}  // namespace engine
