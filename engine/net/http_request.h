// Http::Get starts an HTTP(S) GET on the network service's worker and returns at once; the
// game polls HttpRequest::isDone() once per frame, or passes onComplete, which Network::Poll()
// calls on the main thread. Only http and https are spoken (redirects from https stay on
// https) and TLS peers are always verified. Shown by http_request_test.cpp.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_result.h"

namespace engine {

namespace detail {
class HttpWorker;
}

struct HttpRequestOptions {
  std::string url;                                           // http:// or https://
  std::vector<std::pair<std::string, std::string>> headers;  // request headers, in order
  std::chrono::milliseconds timeout{30000};                  // whole request, > 0
  std::chrono::milliseconds connectTimeout{10000};           // connection set-up, > 0
  std::size_t maxBodyBytes = 16 * 1024 * 1024;               // a larger body fails as TooLarge
  std::function<void(const HttpResult&)> onComplete;         // main thread, in Network::Poll()
  bool logFailure = true;                                    // false: a failure is left to the caller
};

class HttpRequest {
 public:
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Any thread. Once true, result() is final.
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Valid only when done.
  const HttpResult& result() const;
  // Fixed at start; onComplete is moved out.
  const HttpRequestOptions& options() const { return options_; }

  // Aborts a running transfer promptly; it finishes as Cancelled. No effect once done.
  void Cancel();
  bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }

 private:
  friend struct Http;
  friend class detail::HttpWorker;

  explicit HttpRequest(HttpRequestOptions options);
  // Main thread: logs a failure, then runs onComplete.
  void Deliver();

  HttpRequestOptions options_;
  std::function<void(const HttpResult&)> onComplete_;
  std::weak_ptr<detail::HttpWorker> worker_;
  HttpResult result_;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancelled_{false};
};

struct Http {
  // Main thread. Never blocks and never throws: every outcome, an unreachable network
  // included, arrives as a finished request.
  static std::shared_ptr<HttpRequest> Get(HttpRequestOptions options);
};

}  // namespace engine
