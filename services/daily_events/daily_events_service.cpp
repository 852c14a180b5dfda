/*
 * Keeps one calendar in Prefs and hands out at most one reward per call. Initialize has to run
 * first, since without a calendar TryToDistributeReward returns with nothing done. Each attempt
 * corrects the calendar, takes the first due order, marks and saves it, and then calls the
 * handler.
 */
#include "services/daily_events/daily_events_service.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace Quor_common::DailyEvents {

void DailyEventOrdersHolder::Init(const QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& dailyEventsData,
                                  IDailyEventsService* dailyEventsService) {
  // Set before StartNew can run, because the new calendar is given this pointer.
  _dailyEventsService = dailyEventsService;
  if (engine::Prefs::HasKey(DAILY_EVENT_ORDERS_PREFS_KEY)) {
    _dailyEventOrdersData = DailyEventOrdersData::FromJson(engine::Prefs::GetString(DAILY_EVENT_ORDERS_PREFS_KEY));
    if (_dailyEventOrdersData) {
      // The saved text holds no service, so a loaded calendar is connected here; otherwise it
      // would ignore the table's clock and minute mode.
      _dailyEventOrdersData->SetDailyEventsServices(_dailyEventsService);
    } else {
      engine::Debug::LogError(std::string("DailyEventOrdersHolder: the record under \"") +
                              DAILY_EVENT_ORDERS_PREFS_KEY + "\" is unreadable; a new calendar starts");
      StartNew(dailyEventsData);
    }
  } else {
    StartNew(dailyEventsData);
  }
  DataOrdersCorrection(dailyEventsData);
}

void DailyEventOrdersHolder::StartNew(const QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& data) {
  // Destroys the previous calendar, so order pointers taken from it must not be used afterwards.
  _dailyEventOrdersData.emplace(_dailyEventsService);
  _dailyEventOrdersData->FirstInit(data);
  Save();
}

void DailyEventOrdersHolder::DataOrdersCorrection(
    const QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& dailyEventsData) {
  if (!_dailyEventOrdersData) return;
  // Two due orders mean a day was missed: with day 0 taken, 49 hours make days 1 and 2 due, and
  // the calendar restarts.
  if ((dailyEventsData.ResetIfSkippedAnyReward() && OneMoreDailyRewardAvailiable()) ||
      (dailyEventsData.IsCircularReward() && _dailyEventOrdersData->AllEventsExecuted()))
    StartNew(dailyEventsData);
}

bool DailyEventOrdersHolder::IsAnyRewardAvailiableForDistribute() {
  return _dailyEventOrdersData && !_dailyEventOrdersData->GetAvailiableForDistributionRewardsOrders().empty();
}

bool DailyEventOrdersHolder::OneMoreDailyRewardAvailiable() {
  return _dailyEventOrdersData && _dailyEventOrdersData->GetAvailiableForDistributionRewardsOrders().size() > 1;
}

DailyEventOrder* DailyEventOrdersHolder::GetAvailiableForDistributionEventOrNull() {
  if (!_dailyEventOrdersData) return nullptr;
  auto due = _dailyEventOrdersData->GetAvailiableForDistributionRewardsOrders();
  return due.empty() ? nullptr : due.front();
}

void DailyEventOrdersHolder::MarkAsRecievedAndSave(DailyEventOrder& order) {
  // The order must belong to the held calendar, as Save writes that calendar and not the argument.
  order.Rewarded = true;
  Save();
}

void DailyEventOrdersHolder::Save() {
  if (_dailyEventOrdersData) engine::Prefs::SetString(DAILY_EVENT_ORDERS_PREFS_KEY, _dailyEventOrdersData->ToJson());
}

}  // namespace Quor_common::DailyEvents

namespace QuorSubmodules::QuorCommon::DailyEvents {

void DailyEventsService::TryToDistributeReward() {
  // Has to precede the lookup, since a restart would invalidate the order pointer.
  _dailyEventOrdersHolder.DataOrdersCorrection(_dailyEventsData);
  Quor_common::DailyEvents::DailyEventOrder* order = _dailyEventOrdersHolder.GetAvailiableForDistributionEventOrNull();
  if (!order) return;
  // Marked and saved before the handler runs, so a handler that throws does not get the same order
  // again. Without a handler the order is still marked.
  _dailyEventOrdersHolder.MarkAsRecievedAndSave(*order);
  if (_ordersHandler) _ordersHandler->Handle(order->DailyEvent);
}

}  // namespace QuorSubmodules::QuorCommon::DailyEvents
