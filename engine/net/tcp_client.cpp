/*
 * Checks reachability on the calling thread, then runs the blocking exchange as a background task
 * whose return value is the result.
 */
#include "engine/net/tcp_client.h"

#include <fmt/format.h>

#include <utility>

#include "engine/net/detail/tcp_exchange.h"
#include "engine/net/network_status.h"

namespace engine {

std::shared_ptr<BackgroundTask<TcpResult>> TcpClient::Query(TcpRequestOptions options) {
  if (!Current<NetworkStatus>().isReachable()) {
    if (options.logFailure) Debug::LogWarning(fmt::format("TCP: {} failed: not reachable", detail::PeerName(options)));
    return Tasks::FromResult(TcpResult{false, {}, "not reachable"});
  }
  NetworkService& service = Current<NetworkService>();
  return Tasks::Run(service, [&service, options = std::move(options)] {
    TcpResult result = detail::ExchangeTcp(options, service.stopFd());
    // The text is built on the worker, so the posted completion owns all it needs and does not
    // refer to the task's options or result.
    if (!result.ok && options.logFailure)
      service.PostCompletion([text = fmt::format("TCP: {} failed: {}", detail::PeerName(options),
                                                 result.error)] { Debug::LogWarning(text); });
    return result;
  });
}

}  // namespace engine
