// DateTimeManagerDebugger: asks the network time once per LogDateTime() and logs its local text
// form, or "FAILED TO REQUEST DATE!" with the component as context.
// Shown by tests/date_time_manager_test.cpp.
#pragma once

#include "engine/core/component.h"

class DateTimeManagerDebugger : public engine::Behaviour {
 public:
  void LogDateTime();
};
