#include "engine/platform/notification_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Longer delays are clamped so the sum stays inside the clock's range.
constexpr double kMaxDelaySeconds = 100.0 * 365 * 24 * 3600;
}  // namespace

NotificationClock::time_point NotificationRequest::FireTime(NotificationClock::time_point now) const {
  if (fireAt) return *fireAt;
  if (!std::isfinite(fireInSeconds) || fireInSeconds <= 0) return now;
  std::chrono::duration<double> delay(std::min(fireInSeconds, kMaxDelaySeconds));
  return now + std::chrono::duration_cast<NotificationClock::duration>(delay);
}

}  // namespace engine
