/*
 * Checks the two notification backends and the request they share. The empty backend refuses
 * everything, while the recording one keeps scheduled requests, cancelled ids and a count of
 * permission requests for tests to read. Schedule needs the backend to be available and permitted;
 * it then settles the id and the fire time and returns the id, or -1 on refusal. A fixed clock
 * makes the fire times exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/platform/empty_notification_backend.h"
#include "engine/platform/recording_notification_backend.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fixed moment well after the epoch, so that expected times can be compared for equality and
// times before it stay positive.
const NotificationClock::time_point kNow = NotificationClock::time_point{} + 1000h;

// An id of 0 asks the backend to choose one; a positive id is used as given.
NotificationRequest Request(int id, std::string title = "Come back") {
  NotificationRequest r;
  r.id = id;
  r.title = std::move(title);
  return r;
}

TEST(EmptyNotificationBackend, DoesNothing) {
  EmptyNotificationBackend backend;
  backend.RequestPermission();
  EXPECT_FALSE(backend.IsAvailable());
  EXPECT_FALSE(backend.HasPermission());
  EXPECT_EQ(backend.Schedule(Request(3)), -1);
  backend.Cancel(3);
  backend.CancelAll();
}

TEST(NotificationRequest, FireTime) {
  const struct {
    const char* name;
    std::optional<NotificationClock::time_point> at;
    double seconds;
    NotificationClock::time_point expected;
  } cases[] = {
      {"absolute time wins", kNow - 5s, 60, kNow - 5s},
      {"seconds from now", std::nullopt, 90, kNow + 90s},
      {"fraction", std::nullopt, 0.5, kNow + 500ms},
      {"zero is now", std::nullopt, 0, kNow},
      {"past is now", std::nullopt, -10, kNow},
      {"not a number is now", std::nullopt, std::numeric_limits<double>::quiet_NaN(), kNow},
      {"huge is clamped", std::nullopt, 1e300, kNow + std::chrono::seconds(100LL * 365 * 24 * 3600)},
  };
  // An absolute time is taken as it is, even 5 s in the past, and the 60 s beside it are ignored.
  // Relative seconds that are negative or not a number mean now. A delay of 1e300 s wouldn't fit
  // the clock's type, so it is cut to 100 years of 365 days.
  for (const auto& c : cases) {
    NotificationRequest r;
    r.fireAt = c.at;
    r.fireInSeconds = c.seconds;
    EXPECT_EQ(r.FireTime(kNow), c.expected) << c.name;
  }
}

class RecordingBackendTest : public ::testing::Test {
 protected:
  testing::LogCapture log;
  // Available, permitted, and with a clock stopped at kNow.
  RecordingNotificationBackend backend{true, true, [] { return kNow; }};
};

TEST_F(RecordingBackendTest, ScheduleNeedsAvailabilityAndPermission) {
  const struct {
    bool available, permitted;
    int expectedId;
    const char* expectedLog;
  } cases[] = {
      {true, true, 1, nullptr},
      {true, false, -1, "NOTIFICATIONS: 'Come back' not scheduled: no permission"},
      {false, true, -1, "NOTIFICATIONS: 'Come back' not scheduled: not available"},
      {false, false, -1, "NOTIFICATIONS: 'Come back' not scheduled: not available"},
  };
  // Availability is checked before permission: with both missing, the log names "not available".
  // HasPermission also needs both, so a permitted but unavailable backend reports false.
  for (const auto& c : cases) {
    RecordingNotificationBackend b(c.available, c.permitted);
    log.Clear();
    EXPECT_EQ(b.HasPermission(), c.available && c.permitted);
    EXPECT_EQ(b.Schedule(Request(0)), c.expectedId);
    EXPECT_EQ(b.scheduled().size(), c.expectedId > 0 ? 1u : 0u);
    if (c.expectedLog)
      EXPECT_THAT(log.Texts(), ElementsAre(c.expectedLog));
    else
      EXPECT_THAT(log.Texts(), IsEmpty());
  }
}

TEST_F(RecordingBackendTest, RecordsTheRequestWithItsResolvedFireTime) {
  NotificationRequest r = Request(0, "Daily bonus");
  r.text = "Your chest is ready";
  r.fireInSeconds = 3600;
  r.smallIcon = "icon_small";
  r.largeIcon = "icon_large";
  int id = backend.Schedule(r);
  const ScheduledNotification* s = backend.Find(id);
  ASSERT_NE(s, nullptr);
  // The stored request carries the id that was handed out, not the 0 that was passed in. The 3600
  // seconds are resolved once, at scheduling, to kNow + 1h.
  EXPECT_EQ(s->request.id, id);
  EXPECT_EQ(s->request.title, "Daily bonus");
  EXPECT_EQ(s->request.text, "Your chest is ready");
  EXPECT_EQ(s->request.smallIcon, "icon_small");
  EXPECT_EQ(s->request.largeIcon, "icon_large");
  EXPECT_EQ(s->fireTime, kNow + 1h);
}

TEST_F(RecordingBackendTest, FreshIdsSkipPendingOnesAndAGivenIdReplaces) {
  // With 2 taken by hand, the first fresh id is 1; the next candidate, 2, is still pending and is
  // skipped, giving 3. Scheduling 2 again replaces that entry in its old place, so it stays at
  // index 0 and the size stays 3.
  EXPECT_EQ(backend.Schedule(Request(2, "two")), 2);
  EXPECT_EQ(backend.Schedule(Request(0, "a")), 1);
  EXPECT_EQ(backend.Schedule(Request(0, "b")), 3);
  EXPECT_EQ(backend.Schedule(Request(2, "two again")), 2);
  ASSERT_EQ(backend.scheduled().size(), 3u);
  EXPECT_EQ(backend.scheduled()[0].id, 2);
  EXPECT_EQ(backend.scheduled()[0].request.title, "two again");

  // The largest int, given by hand, doesn't move the search for fresh ids, which goes on with 4
  // instead of overflowing.
  EXPECT_EQ(backend.Schedule(Request(std::numeric_limits<int>::max(), "last")), std::numeric_limits<int>::max());
  EXPECT_EQ(backend.Schedule(Request(0, "after last")), 4);
}

TEST_F(RecordingBackendTest, NegativeIdIsAsserted) {
  EXPECT_EQ(backend.Schedule(Request(-4)), -1);
  EXPECT_THAT(backend.scheduled(), IsEmpty());
  EXPECT_EQ(log.Texts(LogType::Assert).size(), 1u);
}

TEST_F(RecordingBackendTest, CancelRecordsIdsAndRemovesPendingOnes) {
  backend.Schedule(Request(5));
  backend.Schedule(Request(6));
  backend.Schedule(Request(7));
  backend.Cancel(6);
  // Id 42 was never scheduled, yet its cancellation is recorded. CancelAll then adds the ids still
  // pending, 5 and 7, in the order they were scheduled; 6 is already gone and isn't listed twice.
  backend.Cancel(42);
  EXPECT_EQ(backend.Find(6), nullptr);
  backend.CancelAll();
  EXPECT_THAT(backend.cancelled(), ElementsAre(6, 42, 5, 7));
  EXPECT_THAT(backend.scheduled(), IsEmpty());
}

TEST_F(RecordingBackendTest, PermissionRequestIsAnsweredAsScripted) {
  const struct {
    bool available, grantOnRequest, expected;
  } cases[] = {
      {true, true, true},
      {true, false, false},
      {false, true, false},
  };
  // A request is counted even when it can't succeed. Granting on request doesn't help an
  // unavailable backend, as the last row shows.
  for (const auto& c : cases) {
    RecordingNotificationBackend b(c.available, false);
    b.SetGrantOnRequest(c.grantOnRequest);
    b.RequestPermission();
    EXPECT_EQ(b.permissionRequests(), 1);
    EXPECT_EQ(b.HasPermission(), c.expected) << c.available << c.grantOnRequest;
  }
}

TEST(RecordingNotificationBackend, FromSettings) {
  const struct {
    DeviceSettings settings;
    bool available, permitted, permittedAfterRequest;
  } cases[] = {
      {testing::Settings({}), false, false, false},
      {testing::Settings({"notifications=1"}), true, false, false},
      {testing::Settings({"notifications=1", "notifications.permission=1"}), true, true, true},
      {testing::Settings({"notifications=1", "notifications.grant=1"}), true, false, true},
      {testing::Settings({"notifications=0", "notifications.permission=1"}), false, false, false},
  };
  // Without notifications=1 a permission setting has no effect. The grant setting changes nothing
  // until RequestPermission is called, so that row goes from false to true.
  for (const auto& c : cases) {
    auto b = RecordingNotificationBackend::FromSettings(c.settings);
    EXPECT_EQ(b->IsAvailable(), c.available);
    EXPECT_EQ(b->HasPermission(), c.permitted);
    b->RequestPermission();
    EXPECT_EQ(b->HasPermission(), c.permittedAfterRequest);
  }
}

}  // namespace
}  // namespace engine
