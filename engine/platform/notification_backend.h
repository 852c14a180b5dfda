// INotificationBackend: local notifications as the game schedules them (id, texts, fire time,
// icon names). Back ends: EmptyNotificationBackend (the shipped one) and
// RecordingNotificationBackend (tests and scripted runs). Reached through
// Current<INotificationBackend>(); main thread only. Shown by notification_backend_test.cpp.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

using NotificationClock = std::chrono::system_clock;

struct NotificationRequest {
  int id = 0;  // > 0 replaces a pending notification with that id; 0: the back end picks one
  std::string title;
  std::string text;
  std::optional<NotificationClock::time_point> fireAt;  // wins over fireInSeconds when set
  double fireInSeconds = 0;                             // seconds after scheduling
  std::string smallIcon;                                // icon resource names
  std::string largeIcon;

  // When the notification fires if scheduled at `now`.
  NotificationClock::time_point FireTime(NotificationClock::time_point now) const;
};

class INotificationBackend {
 public:
  virtual ~INotificationBackend() = default;

  virtual bool IsAvailable() const = 0;
  virtual bool HasPermission() const = 0;
  // Asks the user; the answer shows in HasPermission() afterwards.
  virtual void RequestPermission() = 0;
  // The notification's id, or -1 when nothing was scheduled.
  virtual int Schedule(const NotificationRequest& request) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace engine
