// EmptyNotificationBackend: the notification back end the Android build ships. Implements
// every call as a no-op; lacks any delivery: it is never available, never permitted and
// schedules nothing (Schedule returns -1). The fallback of Current<INotificationBackend>().
// Shown by notification_backend_test.cpp.
#pragma once

#include "engine/platform/notification_backend.h"

namespace engine {

class EmptyNotificationBackend final : public INotificationBackend {
 public:
  bool IsAvailable() const override { return false; }
  bool HasPermission() const override { return false; }
  void RequestPermission() override {}
  int Schedule(const NotificationRequest&) override { return -1; }
  void Cancel(int) override {}
  void CancelAll() override {}
};

}  // namespace engine
