// DailyEventOrdersData: the calendar: one order per reward of the table and the local date and
// time of day 0. Elapsed days (minutes in minute mode) decide which orders are due. It is saved
// as compact JSON ("_orders", "_firstDayDateTime"); FromJson rejects a malformed record.
// Shown by tests/daily_events_service_test.cpp.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "services/daily_events/daily_event.h"
#include "services/daily_events/daily_events_data.h"

namespace Quor_common::DailyEvents {
class IDailyEventsService;
}

namespace QuorSubmodules::QuorCommon::DailyEvents {

using Quor_common::DailyEvents::DailyEventOrder;
using QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData;

class DailyEventOrdersData {
 public:
  DailyEventOrdersData() = default;
  explicit DailyEventOrdersData(Quor_common::DailyEvents::IDailyEventsService* service) : _dailyEventsService(service) {}

  void SetDailyEventsServices(Quor_common::DailyEvents::IDailyEventsService* service) { _dailyEventsService = service; }

  bool AllEventsExecuted() const;
  std::vector<DailyEventOrder>& GetAllOrders() { return _orders; }
  const std::vector<DailyEventOrder>& GetAllOrders() const { return _orders; }
  // Whole days since day 0; in minute mode the minutes part (0 to 59) instead.
  int ElapsedDays() const;
  // "{days} {hours}:{minutes}:{seconds}", in minute mode "{minutes}:{seconds}", no leading zeros.
  std::string ElapsedTime() const;
  // Day 0 = now; one unrewarded order per reward of the table.
  void FirstInit(const DailyEventsData& dailyRewardsData);
  std::vector<DailyEventOrder*> GetAvailiableForDistributionRewardsOrders();

  std::chrono::system_clock::time_point firstDayDateTime() const { return _firstDayDateTime; }
  void SetFirstDayDateTime(std::chrono::system_clock::time_point t) { _firstDayDateTime = t; }

  std::string ToJson() const;
  static std::optional<DailyEventOrdersData> FromJson(const std::string& text);

 private:
  std::chrono::system_clock::duration Span() const;
  const DailyEventsData* Data() const;

  std::vector<DailyEventOrder> _orders;
  std::chrono::system_clock::time_point _firstDayDateTime;
  Quor_common::DailyEvents::IDailyEventsService* _dailyEventsService = nullptr;  // not saved
};

}  // namespace QuorSubmodules::QuorCommon::DailyEvents
