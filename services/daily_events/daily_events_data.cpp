/*
 * Fills the reward table in day order, pairing coins[day] with its due day, so day 3 gives 300
 * coins.
 */
#include "services/daily_events/daily_events_data.h"

namespace QuorSubmodules_Data::QuorCommon::DailyEvents {

DailyEventsData::DailyEventsData() {
  using Quor_common::DailyEvents::DailyEvent;
  const int coins[] = {100, 150, 200, 300, 400, 500, 1000};
  for (int day = 0; day < 7; ++day) dailyRewardList_.emplace_back(DailyEventId::CoinReward, coins[day], day);
}

}  // namespace QuorSubmodules_Data::QuorCommon::DailyEvents
