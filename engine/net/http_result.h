// HttpResult: the outcome of an HTTP GET. Success only for a 2xx answer whose body fit the
// limit; every other outcome is a failure with its reason in `error` (a time-out is never an
// empty success). Header names keep the server's spelling; FindHeader ignores case.
// Shown by http_request_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpStatus {
  Success,           // 2xx
  HttpError,         // any other status code: `code` and `body` are set
  Timeout,           // total or connect time-out
  ConnectionFailed,  // refused, name not resolved, TLS failure, or the request was not sendable
  TooLarge,          // body over the limit: transfer aborted
  BadResponse,       // malformed status line or headers, protocol error, bad redirect
  Cancelled,         // HttpRequest::Cancel or network service shut down
  Unreachable,       // the device reports no network
};

std::string_view HttpStatusName(HttpStatus status);

struct HttpResult {
  HttpStatus status = HttpStatus::Cancelled;
  long code = 0;     // HTTP status code of the last response, 0 when none arrived
  std::string body;  // Success and HttpError only
  std::vector<std::pair<std::string, std::string>> headers;  // Success and HttpError only
  std::string error;                                         // empty on Success

  bool ok() const { return status == HttpStatus::Success; }
};

// The first header named `name` (case-insensitive), or none.
std::optional<std::string> FindHeader(const HttpResult& result, std::string_view name);

}  // namespace engine
