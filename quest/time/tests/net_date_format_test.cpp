/*
 * Holds the date parsers to tables of accepted and refused texts, then checks the shift to local
 * time and its printed form. A parser gives a time in UTC seconds or an empty optional, so each
 * row pairs a text with exactly the value to expect. No network is used.
 */
#include "quest/time/net_date_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

// Returns an optional so that a date can stand beside nullopt in the tables and be compared
// directly with a parser's result.
std::optional<sys_seconds> Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

TEST(NetDateFormat, ReadsOnlyTheExactHttpDate) {
  struct Case {
    const char* text;
    std::optional<sys_seconds> utc;
  };
  // The second row shows that letter case in names doesn't matter. 31 February 2026 would roll
  // over to 3 March, which is a Tuesday, so the day name agrees and only a check of the date
  // itself refuses that row.
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"sat, 26 dec 2026 23:59:59 GMT", Utc(2026, 12, 26, 23, 59, 59)},
      {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},   // the day name does not match the date
      {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},    // one-digit day
      {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},  // RFC 850 form
      {"Sun Nov  6 08:49:37 1994", std::nullopt},        // asctime form
      {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
      {"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
      {"Tue, 31 Feb 2026 08:49:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:60:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:60 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 +8:49:37 GMT", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NetDateFormat::ParseHttpDate(c.text), c.utc) << c.text;
}

TEST(NetDateFormat, ReadsADaytimeAnswerOnlyWhenHealthyAndWellFormed) {
  struct Case {
    const char* text;
    std::optional<sys_seconds> utc;
  };
  // The second row shows what is ignored: the first, fourth and fifth pieces may hold anything,
  // and one-digit numbers are accepted, with year 1 read as 2001. The sixth piece must be exactly
  // 0, so 00 is refused.
  const Case cases[] = {
      {"\n61035 26-12-26 23:50:07 00 0 0 753.0 UTC(NIST) * \n", Utc(2026, 12, 26, 23, 50, 7)},
      {"x 1-2-3 4:5:6 x x 0", Utc(2001, 2, 3, 4, 5, 6)},
      {"\n61035 26-12-26 23:50:07 00 0 1 753.0 UTC(NIST) * \n", std::nullopt},  // not healthy
      {"\n61035 26-12-26 23:50:07 00 0 00 753.0", std::nullopt},
      {"\n61035 26-12-26 23:50:07 00 0", std::nullopt},  // five pieces
      {"\n61035  26-12-26 23:50:07 00 0 0", std::nullopt},  // a double space shifts the pieces
      {"\n61035 26-12 23:50:07 00 0 0", std::nullopt},
      {"\n61035 26-12-26-1 23:50:07 00 0 0", std::nullopt},
      {"\n61035 26-12-26 23:50 00 0 0", std::nullopt},
      {"\n61035 2026-12-26 23:50:07 00 0 0", std::nullopt},
      {"\n61035 26-13-26 23:50:07 00 0 0", std::nullopt},
      {"\n61035 26-02-30 23:50:07 00 0 0", std::nullopt},
      {"\n61035 26-12-26 24:50:07 00 0 0", std::nullopt},
      {"\n61035 26-12-26 23:50:-7 00 0 0", std::nullopt},
      {"\n61035 26-12-26 23:5a:07 00 0 0", std::nullopt},
      {"\n61035 26-12- 23:50:07 00 0 0", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NetDateFormat::ParseDaytimeAnswer(c.text), c.utc) << c.text;
}

TEST(NetDateFormat, ConvertsToTheDeviceTimeZoneAndWritesTheDefaultForm) {
  const char* saved = std::getenv("TZ");
  // Copied before setenv can change the text; after that, saved only tells whether the variable
  // was set.
  const std::string previous = saved ? saved : "";
  setenv("TZ", "UTC-1", 1);  // one hour east of universal time
  tzset();
  const auto local = NetDateFormat::ToLocal(*Utc(1994, 11, 6, 8, 49, 37));
  EXPECT_EQ(NetDateFormat::ToString(local), "11/06/1994 09:49:37");
  if (saved) setenv("TZ", previous.c_str(), 1); else unsetenv("TZ");
  tzset();
}

}  // namespace
