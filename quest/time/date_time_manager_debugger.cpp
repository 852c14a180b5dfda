#include "quest/time/date_time_manager_debugger.h"

#include <optional>

#include "engine/core/log.h"
#include "quest/time/date_time_manager.h"
#include "quest/time/net_date_format.h"

void DateTimeManagerDebugger::LogDateTime() {
  // The routine ends with this component's object, so the callback never outlives it.
  StartCoroutine(DateTimeManager::GetDateTimeFromNet([this](std::optional<DateTimeManager::DateTime> date) {
    if (date)
      engine::Debug::Log(NetDateFormat::ToString(*date));
    else
      engine::Debug::Log("FAILED TO REQUEST DATE!", this);
  }));
}
