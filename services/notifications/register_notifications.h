// Registers AlarmNotificationService. Shown by tests/alarm_notification_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterNotificationsComponents(engine::TypeRegistry& registry);
