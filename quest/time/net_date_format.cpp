/*
 * Turns two network date texts into UTC seconds and formats local times. Both parsers cut the text
 * into fixed pieces, read them with ReadNumber and let Compose check the calendar and clock
 * ranges, so malformed input ends as an empty optional, not an exception. ToLocal then shifts UTC
 * by the zone's offset.
 */
#include "quest/time/net_date_format.h"

#include <fmt/format.h>
#include <strings.h>

#include <array>
#include <ctime>
#include <vector>

namespace NetDateFormat {
namespace {

using namespace std::chrono;

// Sunday comes first because the index is compared with std::chrono::weekday, which counts Sunday
// as 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Decimal digits only, at most `maxDigits` of them.
std::optional<int> ReadNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
  // The length limit also keeps the sum below from overflowing: callers allow at most four digits.
  // Signs and spaces fail the digit test.
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Ignores case and returns -1 for an unknown name. Sizes are compared first because the views
// aren't null-terminated.
int IndexOfName(std::string_view name, auto const& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name.size() == names[i].size() && strncasecmp(name.data(), names[i].data(), name.size()) == 0)
      return static_cast<int>(i);
  return -1;
}

std::optional<sys_seconds> Compose(int y, int mo, int d, int h, int mi, int s) {
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Building the date checks nothing, so ok() is what rejects 30 February. A leap second, written
  // as 60, is refused too.
  if (y < 1 || y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // Neighbouring separators give an empty piece, and an empty text gives one empty piece, so
    // piece numbers depend on exact spacing.
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// Three numbers joined by `separator`, each of 1 to `maxDigits` digits.
std::optional<std::array<int, 3>> ReadTriple(std::string_view text, char separator, std::size_t maxDigits) {
  const auto parts = Split(text, separator);
  if (parts.size() != 3) return std::nullopt;
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto v = ReadNumber(parts[i], 1, maxDigits);
    if (!v) return std::nullopt;
    values[i] = *v;
  }
  return values;
}

}  // namespace

std::optional<sys_seconds> ParseHttpDate(std::string_view t) {
  // 0123456789012345678901234567 8
  // Sun, 06 Nov 1994 08:49:37 GMT
  if (t.size() != 29 || t.substr(3, 2) != ", " || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' ||
      t[19] != ':' || t[22] != ':' || t.substr(25) != " GMT")
    return std::nullopt;
  // The size check above makes all these fixed offsets valid.
  const int weekday = IndexOfName(t.substr(0, 3), kDays);
  const int monthIndex = IndexOfName(t.substr(8, 3), kMonths);
  const auto d = ReadNumber(t.substr(5, 2), 2, 2);
  const auto y = ReadNumber(t.substr(12, 4), 4, 4);
  const auto h = ReadNumber(t.substr(17, 2), 2, 2);
  const auto mi = ReadNumber(t.substr(20, 2), 2, 2);
  const auto s = ReadNumber(t.substr(23, 2), 2, 2);
  if (weekday < 0 || monthIndex < 0 || !d || !y || !h || !mi || !s) return std::nullopt;
  const auto utc = Compose(*y, monthIndex + 1, *d, *h, *mi, *s);
  // 6 November 1994 was a Sunday, so "Mon, 06 Nov 1994 08:49:37 GMT" is refused.
  if (!utc || std::chrono::weekday{floor<days>(*utc)} != std::chrono::weekday{static_cast<unsigned>(weekday)})
    return std::nullopt;
  return utc;
}

std::optional<sys_seconds> ParseDaytimeAnswer(std::string_view text) {
  const auto pieces = Split(text, ' ');
  // In "60000 23-02-25 12:34:56 00 0 0 50.0 UTC(NIST) *" piece 5 is the second lone 0, and the
  // result is 2023-02-25 12:34:56. Piece 0 isn't examined, so a line break before it does no harm.
  if (pieces.size() < 6 || pieces[5] != "0") return std::nullopt;
  const auto date = ReadTriple(pieces[1], '-', 2);
  const auto time = ReadTriple(pieces[2], ':', 2);
  if (!date || !time) return std::nullopt;
  return Compose(2000 + (*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]);
}

local_seconds ToLocal(sys_seconds utc) {
  const std::time_t t = utc.time_since_epoch().count();
  std::tm parts{};
  // If the conversion fails, the UTC value is returned unshifted.
  if (!localtime_r(&t, &parts)) return local_seconds{utc.time_since_epoch()};
  // The offset is in seconds east of UTC and includes daylight saving at that instant: with 7200,
  // 08:49:37 becomes 10:49:37.
  return local_seconds{utc.time_since_epoch() + seconds{parts.tm_gmtoff}};
}

std::string ToString(local_seconds time) {
  // Rounding down keeps the clock part non-negative before 1970: one second before the epoch gives
  // "12/31/1969 23:59:59".
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

}  // namespace NetDateFormat
