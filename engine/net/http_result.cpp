/*
 * Gives statuses their log names and looks up response headers by scanning them in order.
 */
#include "engine/net/http_result.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view HttpStatusName(HttpStatus status) {
  switch (status) {
    case HttpStatus::Success:
      return "Success";
    case HttpStatus::HttpError:
      return "HttpError";
    case HttpStatus::Timeout:
      return "Timeout";
    case HttpStatus::ConnectionFailed:
      return "ConnectionFailed";
    case HttpStatus::TooLarge:
      return "TooLarge";
    case HttpStatus::BadResponse:
      return "BadResponse";
    case HttpStatus::Cancelled:
      return "Cancelled";
    case HttpStatus::Unreachable:
      return "Unreachable";
  }
  // Reached only by a value outside the enumerators.
  return "Unknown";
}

std::optional<std::string> FindHeader(const HttpResult& result, std::string_view name) {
  // Takes unsigned char because std::tolower is undefined for negative values other than EOF,
  // which a plain char may hold.
  auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // Lengths must match too: "content-type" finds "Content-Type", but "content" does not.
  for (const auto& [key, value] : result.headers)
    if (std::ranges::equal(key, name, same)) return value;
  return std::nullopt;
}

}  // namespace engine
