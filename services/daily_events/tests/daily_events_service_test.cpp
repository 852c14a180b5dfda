/*
 * Runs the service on a clock the tests move by hand, and checks both the coins handed out and the
 * JSON left in Prefs. Start builds a new service over the same Prefs, so calling it twice within a
 * test acts as a restart. The handler belongs to the fixture and keeps its list across such
 * restarts.
 */
#include "services/daily_events/daily_events_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "engine/testing/test_world.h"
#include "services/daily_events/detail/iso_time.h"

namespace {

using namespace std::chrono;
using QuorSubmodules::QuorCommon::DailyEvents::DailyEventsService;
using Quor_common::DailyEvents::DailyEvent;
using Quor_common::DailyEvents::DailyEventOrdersHolder;

// Repeats the holder's key as a literal, so a changed key would no longer find the record here.
constexpr const char* kKey = "DailyReward.Orders.Data";

class CoinCounter final : public Quor_common::DailyEvents::IOrderHandler {
 public:
  // Coin counts in the order they were handed out.
  std::vector<int> handed;
  void Handle(const DailyEvent& e) override { handed.push_back(e.Count()); }
};

class DailyEventsTest : public ::testing::Test {
 protected:
  // A service as the container makes it: constructed, injected, initialised.
  std::unique_ptr<DailyEventsService> Start(bool minuteMode = false) {
    auto service = std::make_unique<DailyEventsService>();
    // Set before Initialize, which reads the clock for day 0. The lambda reads the fixture's now
    // at each call, so later changes reach a running service; the service must not outlive the
    // fixture.
    service->DailyEventsData().now = [this] { return now; };
    service->DailyEventsData().SetDebugMode(minuteMode);
    service->Construct(handler);
    service->Initialize();
    return service;
  }
  // Parses what was saved, not the calendar in memory, so a missing Save shows up.
  nlohmann::json Stored() const { return nlohmann::json::parse(engine::Prefs::GetString(kKey)); }
  std::vector<bool> Rewarded() const {
    std::vector<bool> out;
    const nlohmann::json stored = Stored();
    for (const auto& order : stored.at("_orders")) out.push_back(order.at("Rewarded").get<bool>());
    return out;
  }

  engine::testing::TestWorld world;
  // Midnight UTC on a whole second, which is why the stored fraction is seven zeros.
  system_clock::time_point now = system_clock::from_time_t(1767225600);  // 2026-01-01
  std::shared_ptr<CoinCounter> handler = std::make_shared<CoinCounter>();
};

TEST_F(DailyEventsTest, AFreshInstallWritesSevenOrdersAndHandsOutDayZeroAtOnce) {
  auto service = Start();
  const auto stored = Stored();
  ASSERT_EQ(stored.at("_orders").size(), 7u);
  // The last order holds the day 6 reward; unset data is written as an explicit null.
  EXPECT_EQ(stored.at("_orders")[6].at("DailyEvent"),
            (nlohmann::json{{"_eventId", 1}, {"_count", 1000}, {"_daysExpiration", 6}, {"_optionalyData", nullptr}}));
  EXPECT_THAT(Rewarded(), ::testing::Each(false));
  service->TryToDistributeReward();
  EXPECT_THAT(handler->handed, ::testing::ElementsAre(100));
  EXPECT_TRUE(Rewarded()[0]);
  // The clock has not moved, so no order is due and the handler is not called.
  service->TryToDistributeReward();
  EXPECT_THAT(handler->handed, ::testing::ElementsAre(100)) << "day 1 is not due yet";
}

TEST_F(DailyEventsTest, TheNextDayHandsOutTheNextRewardAcrossARestart) {
  Start()->TryToDistributeReward();
  // 25 hours are one whole day: day 1 is due, day 2 is not, and the calendar does not restart.
  now += hours(25);
  Start()->TryToDistributeReward();
  EXPECT_THAT(handler->handed, ::testing::ElementsAre(100, 150));
  EXPECT_THAT(Rewarded(), ::testing::ElementsAre(true, true, false, false, false, false, false));
}

TEST_F(DailyEventsTest, ASkippedDayOrAFullWeekStartsTheCalendarAgain) {
  auto service = Start();
  service->TryToDistributeReward();
  now += hours(49);  // days 1 and 2 both due
  service->TryToDistributeReward();
  // The second 100 is day 0 of the restarted calendar; days 1 and 2 of the old one are never paid.
  EXPECT_THAT(handler->handed, ::testing::ElementsAre(100, 100));
  EXPECT_EQ(service->DailyEventOrdersHolder().DailyEventOrdersData()->firstDayDateTime(), now);
  // Exact 24-hour steps make one more order due each time, so no restart interrupts the week.
  for (int day = 1; day < 7; ++day) {
    now += hours(24);
    service->TryToDistributeReward();
  }
  EXPECT_THAT(handler->handed, ::testing::ElementsAre(100, 100, 150, 200, 300, 400, 500, 1000));
  // All seven orders are rewarded by now, so the correction starts a new calendar before looking
  // for a due order.
  now += hours(24);
  service->TryToDistributeReward();
  EXPECT_EQ(handler->handed.back(), 100) << "after all seven, day 0 again";
}

TEST_F(DailyEventsTest, MinuteModeCountsTheMinutesPartAndElapsedTimeHasNoLeadingZeros) {
  auto service = Start(true);
  auto* data = service->DailyEventOrdersHolder().DailyEventOrdersData();
  // 65 minutes in all; both results drop the hour and keep 5 minutes.
  now += hours(1) + minutes(5);
  EXPECT_EQ(data->ElapsedDays(), 5);
  EXPECT_EQ(data->ElapsedTime(), "5:0");
  // The calendar asks the table for the mode at each call, so the switch needs no reload.
  service->DailyEventsData().SetDebugMode(false);
  now = data->firstDayDateTime() + days(2) + hours(3) + minutes(4) + seconds(5);
  EXPECT_EQ(data->ElapsedDays(), 2);
  EXPECT_EQ(data->ElapsedTime(), "2 3:4:5");
}

TEST_F(DailyEventsTest, TheDateIsWrittenAsIsoTextWithTheLocalOffsetAndReadBack) {
  Start();
  const std::string text = Stored().at("_firstDayDateTime").get<std::string>();
  // The hour and offset depend on the machine's time zone, so the pattern checks their shape and
  // the next line checks the instant.
  EXPECT_THAT(text, ::testing::MatchesRegex(R"(2026-01-0[12]T[0-9:]{8}\.0000000[+-][0-9]{2}:[0-9]{2})")) << text;
  EXPECT_EQ(Quor_common::DailyEvents::detail::FromIso(text), now);
  EXPECT_EQ(Quor_common::DailyEvents::detail::FromIso("2026-01-01T00:00:00Z"), now);
  // 02:00 at +02:00 is midnight UTC, and the one-digit fraction adds 500 ms.
  EXPECT_EQ(Quor_common::DailyEvents::detail::FromIso("2026-01-01T02:00:00.5+02:00"), now + milliseconds(500));
  EXPECT_FALSE(Quor_common::DailyEvents::detail::FromIso("yesterday"));
}

TEST_F(DailyEventsTest, AnUnreadableRecordIsLoggedAndReplacedByANewCalendar) {
  // Cut off in the middle of a value, so parsing throws and FromJson returns nothing.
  engine::Prefs::SetString(kKey, R"({"_orders": [{"Rewarded": tru)");
  auto service = Start();
  EXPECT_EQ(world.log().Errors().size(), 1u);
  // The replacement is saved during Initialize, before any reward is handed out.
  EXPECT_EQ(Stored().at("_orders").size(), 7u);
  service->TryToDistributeReward();
  EXPECT_THAT(handler->handed, ::testing::ElementsAre(100));
}

}  // namespace
