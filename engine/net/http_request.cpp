/*
 * Starts GETs and hands their results back. Http::Get links a new request to the worker, then
 * either submits it or finishes it at once as Unreachable, so both paths report through the
 * worker. Deliver later logs a failure and runs the callback.
 */
#include "engine/net/http_request.h"

#include <fmt/format.h>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/net/detail/http_worker.h"
#include "engine/net/network_service.h"
#include "engine/net/network_status.h"

namespace engine {

namespace {

// Query strings may carry tokens; logs show the address without them.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

HttpRequest::HttpRequest(HttpRequestOptions options)
    : options_(std::move(options)), onComplete_(std::move(options_.onComplete)) {
  options_.onComplete = nullptr;
}

const HttpResult& HttpRequest::result() const {
  static const HttpResult pending{HttpStatus::Cancelled, 0, {}, {}, "not finished"};
  if (!ENGINE_ASSERT(isDone(), "HttpRequest::result read before the request is done")) return pending;
  return result_;
}

void HttpRequest::Cancel() {
  if (isDone()) return;
  // The flag is set before the wake, so the woken loop can see it. The weak pointer lets Cancel
  // outlive the worker: with no worker left, only the flag is set.
  cancelled_.store(true, std::memory_order_release);
  if (std::shared_ptr<detail::HttpWorker> worker = worker_.lock()) worker->Wake();
}

void HttpRequest::Deliver() {
  // A cancelled request is not logged as a failure, since ending it early was asked for.
  if (result_.status != HttpStatus::Success && result_.status != HttpStatus::Cancelled && options_.logFailure)
    Debug::LogWarning(fmt::format("HTTP: GET {} failed ({}): {}", WithoutQuery(options_.url),
                                  HttpStatusName(result_.status), result_.error));
  if (!onComplete_) return;
  // Moved out before the call, so the callback runs at most once and whatever it captured is
  // released when it returns.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  callback(result_);
}

std::shared_ptr<HttpRequest> Http::Get(HttpRequestOptions options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(options)));
  NetworkService& service = Current<NetworkService>();
  const std::shared_ptr<detail::HttpWorker>& worker = service.http();
  request->worker_ = worker;
  if (!Current<NetworkStatus>().isReachable()) {
    HttpResult unreachable;
    unreachable.status = HttpStatus::Unreachable;
    unreachable.error = "not reachable";
    worker->Finish(request, std::move(unreachable));
  } else {
    worker->Submit(request);
  }
  return request;
}

}  // namespace engine
