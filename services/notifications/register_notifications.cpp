/*
 * Ties the reminder component's class to the name "AlarmNotificationService" in the registry the
 * caller passes in.
 */
#include "services/notifications/register_notifications.h"

#include "engine/core/reflect/type_registry.h"
#include "services/notifications/alarm_notification_service.h"

void RegisterNotificationsComponents(engine::TypeRegistry& registry) {
  registry.Add<Quor_common::AlarmNotifications::AlarmNotificationService>("AlarmNotificationService");
}
