// RecordingNotificationBackend: for tests and scripted runs. Implements scheduling (pending
// notifications with resolved fire times, replaced by id), cancelling and a scriptable
// availability, permission and request answer ("notifications=1", "notifications.permission=1",
// "notifications.grant=1"). Lacks delivery: nothing fires. Shown by notification_backend_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/device.h"
#include "engine/platform/notification_backend.h"

namespace engine {

struct ScheduledNotification {
  int id = 0;
  NotificationRequest request;
  NotificationClock::time_point fireTime;
};

class RecordingNotificationBackend final : public INotificationBackend {
 public:
  using Now = std::function<NotificationClock::time_point()>;

  explicit RecordingNotificationBackend(bool available = true, bool permitted = true, Now now = {});
  // Availability, permission and request answer from the device settings (all off by default).
  static std::unique_ptr<RecordingNotificationBackend> FromSettings(const DeviceSettings& settings);

  bool IsAvailable() const override { return available_; }
  bool HasPermission() const override { return available_ && permitted_; }
  // Counts the request; grants the permission when the simulated user says yes.
  void RequestPermission() override;
  // Needs availability and permission; otherwise nothing is recorded and the result is -1.
  int Schedule(const NotificationRequest& request) override;
  void Cancel(int id) override;
  void CancelAll() override;

  void SetAvailable(bool value) { available_ = value; }
  void SetPermission(bool value) { permitted_ = value; }
  void SetGrantOnRequest(bool value) { grantOnRequest_ = value; }

  int permissionRequests() const { return permissionRequests_; }
  // Pending notifications in scheduling order; a replaced one keeps its place.
  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  const ScheduledNotification* Find(int id) const;
  // Every id given to Cancel, then each pending id that CancelAll removed, in call order.
  const std::vector<int>& cancelled() const { return cancelled_; }

 private:
  // The next id after the last one picked that no pending notification holds.
  int FreshId();

  Now now_;
  bool available_;
  bool permitted_;
  bool grantOnRequest_ = false;
  int permissionRequests_ = 0;
  int lastFreshId_ = 0;
  std::vector<ScheduledNotification> scheduled_;
  std::vector<int> cancelled_;
};

}  // namespace engine
