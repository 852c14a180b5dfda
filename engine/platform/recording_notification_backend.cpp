/*
 * Keeps pending notifications in a list that stands in for the system's scheduler. Schedule checks
 * permission, settles the id and fire time, then replaces or appends an entry; the cancel calls
 * remove entries and log their ids. Ids chosen here come from FreshId, which consults the same
 * list.
 */
#include "engine/platform/recording_notification_backend.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace engine {

// An empty `now` is replaced by the system clock, so Schedule can call now_ without checking it.
RecordingNotificationBackend::RecordingNotificationBackend(bool available, bool permitted, Now now)
    : now_(now ? std::move(now) : Now([] { return NotificationClock::now(); })),
      available_(available),
      permitted_(permitted) {}

std::unique_ptr<RecordingNotificationBackend> RecordingNotificationBackend::FromSettings(
    const DeviceSettings& settings) {
  auto backend = std::make_unique<RecordingNotificationBackend>(settings.GetBool("notifications", false),
                                                                settings.GetBool("notifications.permission", false));
  backend->SetGrantOnRequest(settings.GetBool("notifications.grant", false));
  return backend;
}

void RecordingNotificationBackend::RequestPermission() {
  ++permissionRequests_;
  // A request made while unavailable is still counted but grants nothing.
  if (available_ && grantOnRequest_) permitted_ = true;
}

int RecordingNotificationBackend::Schedule(const NotificationRequest& request) {
  if (!ENGINE_ASSERT(request.id >= 0, "NOTIFICATIONS: negative id " + std::to_string(request.id))) return -1;
  if (!HasPermission()) {
    Debug::Log(std::string("NOTIFICATIONS: '") + request.title + "' not scheduled: " +
               (available_ ? "no permission" : "not available"));
    return -1;
  }
  int id = request.id > 0 ? request.id : FreshId();
  ScheduledNotification entry{id, request, request.FireTime(now_())};
  // The stored copy gets the final id, so an entry requested with id 0 agrees with the id returned
  // to the caller.
  entry.request.id = id;
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const auto& s) { return s.id == id; });
  if (it != scheduled_.end())
    *it = std::move(entry);
  else
    scheduled_.push_back(std::move(entry));
  return id;
}

void RecordingNotificationBackend::Cancel(int id) {
  cancelled_.push_back(id);
  std::erase_if(scheduled_, [id](const ScheduledNotification& s) { return s.id == id; });
}

void RecordingNotificationBackend::CancelAll() {
  // The ids must be copied out before the list is cleared.
  for (const ScheduledNotification& s : scheduled_) cancelled_.push_back(s.id);
  scheduled_.clear();
}

int RecordingNotificationBackend::FreshId() {
  do {
    // Wraps from the largest int to 1, so it never yields 0 or a negative id. With 4 picked last
    // and 5 pending, the loop skips to 6.
    lastFreshId_ = lastFreshId_ == std::numeric_limits<int>::max() ? 1 : lastFreshId_ + 1;
  } while (Find(lastFreshId_));
  return lastFreshId_;
}

// The pointer aims into the vector, so a later Schedule or cancel can invalidate it.
const ScheduledNotification* RecordingNotificationBackend::Find(int id) const {
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const auto& s) { return s.id == id; });
  return it == scheduled_.end() ? nullptr : &*it;
}

}  // namespace engine
