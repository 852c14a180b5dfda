/*
 * The network-time settings are static, so putting them back is a hook on the registry itself and
 * needs no component instance.
 */
#include "quest/time/register_time.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/time/date_time_manager.h"
#include "quest/time/date_time_manager_debugger.h"

void RegisterTimeComponents(engine::TypeRegistry& registry) {
  registry.Add<DateTimeManagerDebugger>("DateTimeManagerDebugger")
      .Operation("LogDateTime", &DateTimeManagerDebugger::LogDateTime);
  registry.AddResetHook(&DateTimeManager::ResetSettings);
}
