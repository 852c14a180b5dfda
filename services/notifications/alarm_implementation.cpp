/*
 * Translates between wall-clock reminders with string ids and the engine back-end, which takes
 * system-clock fire times and integer ids. AddAlarmPush turns the back-end's id into text, and
 * RemoveAlarmPush parses that text back, so an id can be stored between runs. No state is held
 * here except the last id.
 */
#include "services/notifications/alarm_implementation.h"

#include <charconv>
#include <ctime>

#include "engine/core/current.h"
#include "engine/platform/notification_backend.h"

namespace Quor_common::AlarmNotifications::Implementations {

namespace {

engine::INotificationBackend& Backend() { return engine::Current<engine::INotificationBackend>(); }

}  // namespace

LocalTime LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // tm_year counts from 1900 and tm_mon from 0, hence the + 1900 and + 1 below; January arrives as
  // 0 and becomes month 1.
  std::tm local{};
  localtime_r(&now, &local);
  const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                         std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                         std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return std::chrono::local_days(date) + std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
         std::chrono::seconds(local.tm_sec);
}

std::string AndroidAlarmImplementation::AddAlarmPush(const std::string& title, const std::string& body, LocalTime callTime,
                                                     const std::string&) {
  engine::NotificationRequest request;
  request.title = title;
  request.text = body;
  // callTime is a local reading, so only its distance from the local clock is used: at 07:00 a
  // callTime of 19:00 gives system now + 12 h.
  request.fireAt = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::system_clock::now() + (callTime - LocalNow()));
  const int id = Backend().Schedule(request);
  // A negative id means nothing was scheduled and becomes the empty string; 0 is a valid id.
  lastAlarmPush_ = id < 0 ? std::string() : std::to_string(id);
  return lastAlarmPush_;
}

void AndroidAlarmImplementation::RemoveAllAlarmPushes() { Backend().CancelAll(); }

void AndroidAlarmImplementation::RemoveAlarmPush(const std::string& pushId) {
  int id = 0;
  const char* end = pushId.data() + pushId.size();
  const auto parsed = std::from_chars(pushId.data(), end, id);
  // The whole text must be a number: "12" cancels 12, while "", "n1" and "12x" are ignored.
  if (parsed.ec == std::errc() && parsed.ptr == end) Backend().Cancel(id);
}

bool AndroidAlarmImplementation::IsAvailiableForCurrentPlatform() const { return Backend().IsAvailable(); }
bool AndroidAlarmImplementation::IsUserConfirmed() const { return Backend().HasPermission(); }
void AndroidAlarmImplementation::TryToConfirmPushNotification() { Backend().RequestPermission(); }

}  // namespace Quor_common::AlarmNotifications::Implementations
