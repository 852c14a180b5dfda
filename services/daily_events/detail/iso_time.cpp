/*
 * Converts between clock instants and ISO 8601 text. Writing splits off the part below one second
 * and lets the C library supply the local fields and the offset. Reading takes fixed-position
 * fields, then a fraction, then a zone, and refuses leftover characters. As the offset is stored,
 * text written in one time zone reads back as the same instant in another.
 */
#include "services/daily_events/detail/iso_time.h"

#include <ctime>
#include <fmt/format.h>

namespace Quor_common::DailyEvents::detail {

namespace {

using namespace std::chrono;

// Reads exactly count digits, so signs and spaces fail. The bounds check lets callers pass a
// position beyond the end; out may be changed even on failure.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string ToIsoLocal(system_clock::time_point t) {
  // Rounds down so the remainder is never negative: half a second before 1970 becomes second -1
  // plus 5000000 ticks of 100 ns.
  const auto secondsPart = floor<seconds>(t);
  const std::time_t raw = system_clock::to_time_t(secondsPart);
  std::tm local{};
  localtime_r(&raw, &local);
  const long offset = local.tm_gmtoff;  // seconds east of UTC
  const long ticks = static_cast<long>(duration_cast<nanoseconds>(t - secondsPart).count() / 100);
  // The sign is printed separately, so the absolute value is split: -12600 seconds give 210
  // minutes, written -03:30.
  const long offsetMinutes = (offset < 0 ? -offset : offset) / 60;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ticks, offset < 0 ? '-' : '+',
                     offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<system_clock::time_point> FromIso(std::string_view text) {
  int year, month, day, hour, minute, second;
  // The length test comes before the first direct index, so short text is refused without reading
  // past its end.
  if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
      text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
      text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
    return std::nullopt;
  std::size_t at = 19;
  long long nanos = 0;
  if (at < text.size() && text[at] == '.') {
    // The first digit is worth 100 ms in nanoseconds, so ".5" gives 500000000. After nine digits
    // the scale is 0 and further ones add nothing.
    long long scale = 100000000;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      nanos += (text[at] - '0') * scale;
      scale /= 10;
    }
  }
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses dates such as 30 February. Second 60 is accepted and carries into the next
  // minute.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  const auto wall = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + nanoseconds(nanos);
  if (at == text.size()) {
    // No offset: a local time.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out whether summer time applies.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local)) + duration_cast<system_clock::duration>(nanoseconds(nanos));
  }
  int offsetMinutes = 0;
  if (text[at] == 'Z') {
    ++at;
  } else if (text[at] == '+' || text[at] == '-') {
    int oh, om;
    if (!Digits(text, at + 1, 2, oh) || at + 3 >= text.size() || text[at + 3] != ':' || !Digits(text, at + 4, 2, om))
      return std::nullopt;
    offsetMinutes = (oh * 60 + om) * (text[at] == '-' ? -1 : 1);
    // Sign, two hour digits, colon and two minute digits.
    at += 6;
  }
  if (at != text.size()) return std::nullopt;
  // Subtracting the offset gives UTC: 02:00 at +02:00 becomes 00:00.
  return time_point_cast<system_clock::duration>(wall - minutes(offsetMinutes));
}

}  // namespace Quor_common::DailyEvents::detail
