// The text forms of network dates: the HTTP "date" header (RFC 1123, universal time), the
// Daytime answer of a time server (NIST format, two-digit year, health code "0"), the
// conversion to the device's local time and the default text form of a local date.
// A text that is not exactly the form gives none. Shown by tests/net_date_format_test.cpp.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace NetDateFormat {

// "ddd, dd MMM yyyy HH:mm:ss 'GMT'", e.g. "Sun, 06 Nov 1994 08:49:37 GMT"; the day name must
// match the date.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

// Split at every single space: at least six pieces, piece 5 exactly "0", piece 1
// "yy-mm-dd", piece 2 "hh:mm:ss" (decimal digits only); the year is 2000 + yy.
std::optional<std::chrono::sys_seconds> ParseDaytimeAnswer(std::string_view text);

// The device's local time at `utc` (the process time zone).
std::chrono::local_seconds ToLocal(std::chrono::sys_seconds utc);

// "MM/dd/yyyy HH:mm:ss".
std::string ToString(std::chrono::local_seconds time);

}  // namespace NetDateFormat
