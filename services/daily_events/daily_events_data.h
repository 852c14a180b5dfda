// DailyEventsData: the seven-day reward table (100, 150, 200, 300, 400, 500 and 1000 coins on
// days 0 to 6), always circular and reset when a day is skipped; minute mode counts minutes
// instead of days, for testing. `now` gives the local date and time (the system clock unless a
// test sets it). Shown by tests/daily_events_service_test.cpp.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "services/daily_events/daily_event.h"

namespace QuorSubmodules_Data::QuorCommon::DailyEvents {

class DailyEventsData {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  DailyEventsData();

  bool IsCircularReward() const { return true; }
  bool ResetIfSkippedAnyReward() const { return true; }
  bool DebugMinuteModeActivated() const { return debugMinuteModeActivated_; }
  void SetDebugMode(bool state) { debugMinuteModeActivated_ = state; }
  const std::vector<Quor_common::DailyEvents::DailyEvent>& DailyRewardList() const { return dailyRewardList_; }

  Clock now = [] { return std::chrono::system_clock::now(); };

 private:
  bool debugMinuteModeActivated_ = false;
  std::vector<Quor_common::DailyEvents::DailyEvent> dailyRewardList_;
};

}  // namespace QuorSubmodules_Data::QuorCommon::DailyEvents
