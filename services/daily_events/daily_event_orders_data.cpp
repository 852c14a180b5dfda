/*
 * Decides which rewards of a calendar are due, and turns the calendar into JSON text and back.
 * Elapsed time is the present minus the stored day 0. The present and the minute mode come from
 * the service's reward table, so a calendar read by FromJson needs SetDailyEventsServices before
 * it follows either. The due list points into the same orders that ToJson writes, so marking an
 * order through it changes what is saved next.
 */
#include "services/daily_events/daily_event_orders_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "foundation/extensions/ienumerable_extensions.h"
#include "services/daily_events/daily_events_service.h"
#include "services/daily_events/detail/iso_time.h"

namespace Quor_common::DailyEvents {

// Being a friend of DailyEvent, it can fill the private fields, which have no setters. Saved
// calendars depend on these key names.
struct DailyEventJson {
  static nlohmann::json Write(const DailyEvent& e) {
    return {{"_eventId", static_cast<int>(e._eventId)},
            {"_count", e._count},
            {"_daysExpiration", e._daysExpiration},
            {"_optionalyData", e._optionalyData ? nlohmann::json(*e._optionalyData) : nlohmann::json(nullptr)}};
  }
  static DailyEvent Read(const nlohmann::json& j) {
    DailyEvent e;
    e._eventId = static_cast<EventId>(j.at("_eventId").get<int>());
    e._count = j.at("_count").get<int>();
    e._daysExpiration = j.at("_daysExpiration").get<int>();
    // A missing key and a null both leave the data unset. The three fields above are required:
    // at() throws without them, and FromJson turns that into an empty result.
    if (auto it = j.find("_optionalyData"); it != j.end() && !it->is_null()) e._optionalyData = it->get<std::string>();
    return e;
  }
};

}  // namespace Quor_common::DailyEvents

namespace QuorSubmodules::QuorCommon::DailyEvents {

using namespace std::chrono;

const DailyEventsData* DailyEventOrdersData::Data() const {
  // Null while no service is set; callers then use the system clock and count days.
  return _dailyEventsService ? &_dailyEventsService->DailyEventsData() : nullptr;
}

system_clock::duration DailyEventOrdersData::Span() const {
  const DailyEventsData* data = Data();
  const system_clock::time_point now = data ? data->now() : system_clock::now();
  return now - _firstDayDateTime;
}

bool DailyEventOrdersData::AllEventsExecuted() const {
  return IEnumerableExtensions::Count(_orders, [](const DailyEventOrder& o) { return !o.Rewarded; }) == 0;
}

int DailyEventOrdersData::ElapsedDays() const {
  const auto span = Span();
  const DailyEventsData* data = Data();
  // Just the minutes part counts, so 65 minutes give 5 and the count falls back to 0 at each full
  // hour.
  if (data && data->DebugMinuteModeActivated()) return static_cast<int>(duration_cast<minutes>(span).count() % 60);
  // Full 24-hour spans since day 0, not midnights passed: 25 hours give 1, 23 hours give 0.
  return static_cast<int>(duration_cast<days>(span).count());
}

std::string DailyEventOrdersData::ElapsedTime() const {
  const auto span = Span();
  const long long totalSeconds = duration_cast<seconds>(span).count();
  // For example 183845 seconds give 2 days, 51 % 24 = 3 hours, 3064 % 60 = 4 minutes and 5
  // seconds.
  const long long d = totalSeconds / 86400, h = totalSeconds / 3600 % 24, m = totalSeconds / 60 % 60,
                  s = totalSeconds % 60;
  const DailyEventsData* data = Data();
  if (data && data->DebugMinuteModeActivated()) return fmt::format("{}:{}", m, s);
  return fmt::format("{} {}:{}:{}", d, h, m, s);
}

void DailyEventOrdersData::FirstInit(const DailyEventsData& dailyRewardsData) {
  _firstDayDateTime = dailyRewardsData.now();
  // Appends without clearing, so it belongs on a newly made calendar; a second call would double
  // the orders.
  for (const auto& reward : dailyRewardsData.DailyRewardList()) _orders.push_back({false, reward});
}

std::vector<DailyEventOrder*> DailyEventOrdersData::GetAvailiableForDistributionRewardsOrders() {
  const int elapsed = ElapsedDays();
  std::vector<DailyEventOrder*> due;
  // Untaken orders of earlier days stay due, which is how a skipped day shows up as two entries.
  // The pointers hold until _orders is replaced or grows.
  for (DailyEventOrder& order : _orders)
    if (!order.Rewarded && order.DailyEvent.DaysExpiration() <= elapsed) due.push_back(&order);
  return due;
}

std::string DailyEventOrdersData::ToJson() const {
  nlohmann::json orders = nlohmann::json::array();
  for (const DailyEventOrder& order : _orders)
    orders.push_back({{"Rewarded", order.Rewarded},
                      {"DailyEvent", Quor_common::DailyEvents::DailyEventJson::Write(order.DailyEvent)}});
  // The ordered type keeps _orders first; plain json would sort _firstDayDateTime ahead of it.
  nlohmann::ordered_json out;
  out["_orders"] = orders;
  out["_firstDayDateTime"] = Quor_common::DailyEvents::detail::ToIsoLocal(_firstDayDateTime);
  return out.dump();
}

std::optional<DailyEventOrdersData> DailyEventOrdersData::FromJson(const std::string& text) {
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    DailyEventOrdersData data;
    for (const nlohmann::json& order : j.at("_orders"))
      data._orders.push_back({order.at("Rewarded").get<bool>(),
                              Quor_common::DailyEvents::DailyEventJson::Read(order.at("DailyEvent"))});
    const auto first = Quor_common::DailyEvents::detail::FromIso(j.at("_firstDayDateTime").get<std::string>());
    // A bad date is reported by an empty optional, not an exception, so the catch below would not
    // see it.
    if (!first) return std::nullopt;
    data._firstDayDateTime = *first;
    return data;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace QuorSubmodules::QuorCommon::DailyEvents
