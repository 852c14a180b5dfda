// Dates as the framework's JSON records hold them: ISO 8601 local date and time with seven
// fraction digits and the local offset ("2026-03-01T19:05:00.0000000+01:00"). Parsing accepts
// any fraction, "Z" or an offset. Shown by ../tests/daily_events_service_test.cpp.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Quor_common::DailyEvents::detail {

std::string ToIsoLocal(std::chrono::system_clock::time_point t);
std::optional<std::chrono::system_clock::time_point> FromIso(std::string_view text);

}  // namespace Quor_common::DailyEvents::detail
