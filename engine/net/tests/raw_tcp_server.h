// RawTcpServer: a listening socket on a loopback address with an ephemeral port; each accepted
// connection is handed to the handler on the server thread, then closed. For peers that
// misbehave in ways an HTTP server library never would.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/detail/stop_signal.h"

namespace engine::testing {

class RawTcpServer {
 public:
  using Handler = std::function<void(int fd)>;

  // `address` is "127.0.0.1" or "::1"; ok() is false when it cannot be bound.
  explicit RawTcpServer(Handler handler, const std::string& address = "127.0.0.1");
  ~RawTcpServer();
  RawTcpServer(const RawTcpServer&) = delete;
  RawTcpServer& operator=(const RawTcpServer&) = delete;

  bool ok() const { return listenFd_ >= 0; }
  std::uint16_t port() const { return port_; }
  int accepted() const { return accepted_; }

  // Handler helpers.
  static void SendAll(int fd, const std::string& bytes);
  // Reads what arrives within `ms` (up to the first pause), as a request would be read.
  static std::string ReadSome(int fd, int ms = 1000);
  // Waits until the client closes, or `ms` passes.
  static void WaitForClose(int fd, int ms = 5000);

 private:
  void Loop();

  Handler handler_;
  int listenFd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<int> accepted_{0};
  detail::StopSignal stop_;
  std::thread thread_;
};

}  // namespace engine::testing
