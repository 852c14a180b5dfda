// The daily calendar's records: a reward (DailyEvent: id, count, the day it becomes due, optional
// data) and an order for it (DailyEventOrder: whether it was handed out). Plain values.
// Shown by tests/daily_events_service_test.cpp.
#pragma once

#include <optional>
#include <string>

namespace QuorSubmodules_Data::QuorCommon::DailyEvents {

enum class DailyEventId : int { None = 0, CoinReward = 1 };

}  // namespace QuorSubmodules_Data::QuorCommon::DailyEvents

namespace Quor_common::DailyEvents {

using EventId = QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventId;

class DailyEvent {
 public:
  DailyEvent() = default;
  DailyEvent(EventId id, int count, int days) : _eventId(id), _count(count), _daysExpiration(days) {}
  DailyEvent(EventId id, int count, int days, std::string data)
      : _eventId(id), _count(count), _daysExpiration(days), _optionalyData(std::move(data)) {}

  EventId DailyEventId() const { return _eventId; }
  int Count() const { return _count; }
  // The day, counted from day 0, on which the reward becomes due.
  int DaysExpiration() const { return _daysExpiration; }
  const std::optional<std::string>& OptionalyData() const { return _optionalyData; }

 private:
  friend struct DailyEventJson;  // reads and writes the fields
  EventId _eventId = EventId::None;
  int _count = 0;
  int _daysExpiration = 0;
  std::optional<std::string> _optionalyData;  // none unless given
};

struct DailyEventOrder {
  bool Rewarded = false;
  Quor_common::DailyEvents::DailyEvent DailyEvent;
};

}  // namespace Quor_common::DailyEvents
