/*
 * Runs a small TCP server on one thread of its own. The constructor binds and listens before it
 * starts the thread, so the port is known and connections can queue as soon as it returns. The
 * thread waits on the listening socket and a stop signal together, and the destructor raises that
 * signal to end it.
 */
#include "engine/net/tests/raw_tcp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace engine::testing {

RawTcpServer::RawTcpServer(Handler handler, const std::string& address) : handler_(std::move(handler)) {
  const bool v6 = address.find(':') != std::string::npos;
  // Large enough for either address family and zeroed, so the port is 0 and the kernel picks a
  // free one, read back by getsockname below.
  sockaddr_storage storage{};
  socklen_t len = 0;
  if (v6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    if (::inet_pton(AF_INET6, address.c_str(), &a->sin6_addr) != 1) return;
    len = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    if (::inet_pton(AF_INET, address.c_str(), &a->sin_addr) != 1) return;
    len = sizeof *a;
  }
  int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), len) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &len) != 0) {
    ::close(fd);
    return;
  }
  port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                   : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  // Set before the thread starts, because Loop reads it. The early returns above leave it at -1,
  // which makes `ok()` false and leaves no thread to join.
  listenFd_ = fd;
  thread_ = std::thread([this] { Loop(); });
}

RawTcpServer::~RawTcpServer() {
  // Loop polls without a time-out, so the signal must come before the join. The socket is closed
  // last, when the thread no longer uses it.
  stop_.Raise();
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
}

void RawTcpServer::Loop() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stop_.fd(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents) return;
    int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ++accepted_;
    // Connections are served one at a time. The handler only borrows the descriptor and must not
    // close it, as that happens right after it returns.
    handler_(client);
    ::close(client);
  }
}

void RawTcpServer::SendAll(int fd, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE could
    // end the whole test process. A call may send only part, hence the loop.
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string RawTcpServer::ReadSome(int fd, int ms) {
  std::string data;
  char buffer[4096];
  pollfd p{fd, POLLIN, 0};
  // The first bytes may take `ms` to arrive; after that, 50 ms of silence ends the read.
  while (::poll(&p, 1, data.empty() ? ms : 50) > 0) {
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return data;
}

void RawTcpServer::WaitForClose(int fd, int ms) {
  char buffer[256];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, ms) > 0)
    if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return;
}

}  // namespace engine::testing
