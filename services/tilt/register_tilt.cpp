/*
 * Makes the tilt activator known to the type registry, with its mode as a field and its methods as
 * operations under string names.
 */
#include "services/tilt/register_tilt.h"

#include "engine/core/reflect/type_registry.h"
#include "services/tilt/on_accelerometer_enabled.h"

void RegisterTiltComponents(engine::TypeRegistry& registry) {
  // The strings repeat the enumerator names by hand, so a renamed enumerator needs its string
  // looked at too.
  registry.Enum<OnAccelerometerEnabled::ActivationMode>(
      "OnAccelerometerEnabled.ActivationMode",
      {{"EnableWhenTrue__DisableWhenFalse", OnAccelerometerEnabled::ActivationMode::EnableWhenTrue__DisableWhenFalse},
       {"DisableWhenTrue__EnableWhenFalse", OnAccelerometerEnabled::ActivationMode::DisableWhenTrue__EnableWhenFalse}});
  registry.Add<OnAccelerometerEnabled>("OnAccelerometerEnabled")
      .Field("activationMode", &OnAccelerometerEnabled::activationMode)
      .Operation("Init", &OnAccelerometerEnabled::Init)
      .Operation("Release", &OnAccelerometerEnabled::Release)
      .Operation("RefreshSelf", &OnAccelerometerEnabled::RefreshSelf)
      .Operation("Refresh", &OnAccelerometerEnabled::Refresh);
}
