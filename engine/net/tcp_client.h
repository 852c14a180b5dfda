// TcpClient: a short TCP exchange (connect, send, read until the peer closes), as for a
// Daytime query on port 13. It runs as a background task on the network service's worker pool
// and always ends within the connect plus read time-outs; a failure carries its reason and is
// logged on the main thread in Network::Poll(). Shown by tcp_client_test.cpp.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/background_task.h"

namespace engine {

struct TcpRequestOptions {
  std::string host;  // name, IPv4 or IPv6 address
  std::uint16_t port = 0;
  std::string send;                                // bytes sent once connected; may be empty
  std::chrono::milliseconds connectTimeout{5000};  // for all addresses of the host together
  std::chrono::milliseconds readTimeout{5000};     // from connected until the peer closes
  std::size_t maxBytes = 64 * 1024;                // a longer reply is a failure
  bool logFailure = true;                          // false: a failure is left to the caller to report
};

struct TcpResult {
  bool ok = false;
  std::string data;   // the whole reply when ok
  std::string error;  // the reason when not ok
};

struct TcpClient {
  // Main thread; returns at once. Not reachable: a completed task with error "not reachable".
  static std::shared_ptr<BackgroundTask<TcpResult>> Query(TcpRequestOptions options);
};

}  // namespace engine
