/*
 * Supplies the no-op back end as the default notification instance, built on first use.
 */
#include "engine/platform/empty_notification_backend.h"

#include "engine/core/current.h"

namespace engine {

template <>
INotificationBackend& DefaultInstance<INotificationBackend>() {
  static EmptyNotificationBackend backend;
  return backend;
}

}  // namespace engine
