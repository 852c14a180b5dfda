/*
 * Runs one blocking TCP exchange on the calling thread: ExchangeTcp resolves the host, connects to
 * the first address that accepts, sends the request and reads until the peer closes. Sockets are
 * non-blocking, so whenever a call would block, WaitFor polls the socket together with the stop
 * descriptor until a deadline. Its Wait result decides whether the exchange goes on, and
 * WaitFailure turns the other outcomes into error text. Connecting has one deadline; sending and
 * receiving share a second one.
 */
#include "engine/net/detail/tcp_exchange.h"

#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace engine::detail {

namespace {

using Clock = std::chrono::steady_clock;

enum class Wait { Ready, TimedOut, Stopped, Failed };

class Socket {
 public:
  explicit Socket(int fd = -1) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  // Swapping hands the old descriptor to `other`, whose destructor closes it, so neither
  // descriptor leaks or is closed twice.
  Socket& operator=(Socket&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Relies on the GNU strerror_r, which returns the text and may leave the buffer unused; the return
// value must be read, not the buffer.
std::string ErrorText(int error) {
  char buffer[128];
  return ::strerror_r(error, buffer, sizeof buffer);
}

TcpResult Failure(std::string error) { return TcpResult{false, {}, std::move(error)}; }

// Waits until the socket has an event, the stop descriptor has one or the deadline passes. The
// time left is computed afresh on each round, so interrupted polls do not extend the wait. A
// negative stopFd leaves only the socket polled.
Wait WaitFor(int fd, short events, Clock::time_point deadline, int stopFd) {
  for (;;) {
    // Rounding up keeps poll from getting 0 while time remains: 0.4 ms left becomes 1 ms, not a
    // busy loop or an early time-out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Wait::TimedOut;
    pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
    const int n = ::poll(fds, stopFd >= 0 ? 2 : 1, static_cast<int>(left.count()));
    if (n < 0 && errno != EINTR) return Wait::Failed;
    if (n <= 0) continue;
    // Stop is checked first, so it wins when both descriptors are ready.
    if (stopFd >= 0 && fds[1].revents != 0) return Wait::Stopped;
    // Errors and hang-ups count as ready too; the caller's next socket call then reports the
    // actual cause.
    if (fds[0].revents != 0) return Wait::Ready;
  }
}

// Ready with `out` connected, or the reason in `error`.
Wait Connect(const addrinfo& ai, Clock::time_point deadline, int stopFd, Socket& out, std::string& error) {
  Socket s(::socket(ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol));
  if (s.fd() < 0) {
    error = "no socket: " + ErrorText(errno);
    return Wait::Failed;
  }
  if (::connect(s.fd(), ai.ai_addr, ai.ai_addrlen) != 0) {
    if (errno != EINPROGRESS) {
      error = "connection failed: " + ErrorText(errno);
      return Wait::Failed;
    }
    // EINPROGRESS means the handshake goes on in the background; the socket turns writable when it
    // has succeeded or failed.
    if (const Wait w = WaitFor(s.fd(), POLLOUT, deadline, stopFd); w != Wait::Ready) return w;
    // Writable alone does not prove a connection, so SO_ERROR tells the two apart: 0 is connected,
    // anything else is the reason for the failure.
    int soError = 0;
    socklen_t len = sizeof soError;
    if (::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &soError, &len) != 0) soError = errno;
    if (soError != 0) {
      error = "connection failed: " + ErrorText(soError);
      return Wait::Failed;
    }
  }
  out = std::move(s);
  return Wait::Ready;
}

// Reads errno for a failed poll, so call it straight after WaitFor, before another call can
// overwrite it.
TcpResult WaitFailure(Wait w, const char* timedOut, std::chrono::milliseconds timeout) {
  if (w == Wait::Stopped) return Failure("cancelled: network service shut down");
  if (w == Wait::Failed) return Failure("poll failed: " + ErrorText(errno));
  return Failure(fmt::format("{} within {} ms", timedOut, timeout.count()));
}

}  // namespace

std::string PeerName(const TcpRequestOptions& options) {
  // Without brackets the port would blend into an IPv6 address: "::1" with port 13 becomes
  // "[::1]:13".
  if (options.host.find(':') != std::string::npos) return fmt::format("[{}]:{}", options.host, options.port);
  return fmt::format("{}:{}", options.host, options.port);
}

TcpResult ExchangeTcp(const TcpRequestOptions& options, int stopFd) {
  if (options.host.empty() || options.port == 0)
    return Failure("invalid address: host and port are required");
  // Set once before the loop over addresses, so they share it: if the first uses 3000 of 5000 ms,
  // the next has at most 2000 left.
  const auto connectDeadline = Clock::now() + options.connectTimeout;

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(options.port);
  if (const int rc = ::getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found); rc != 0)
    return Failure(fmt::format("cannot resolve host: {}", ::gai_strerror(rc)));
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);

  Socket socket;
  std::string error = "no address";
  Wait connected = Wait::Failed;
  // Only Failed moves on to the next address. A time-out or a stop ends the loop, since neither
  // leaves time for another attempt.
  for (const addrinfo* ai = addresses.get(); ai && connected == Wait::Failed; ai = ai->ai_next)
    connected = Connect(*ai, connectDeadline, stopFd, socket, error);
  if (connected == Wait::Failed) return Failure(error);
  if (connected != Wait::Ready) return WaitFailure(connected, "not connected", options.connectTimeout);

  const auto readDeadline = Clock::now() + options.readTimeout;
  // A send may take only part of the data: if 4 of 10 bytes go out, the next call starts at offset
  // 4. Empty data skips the loop.
  for (std::size_t sent = 0; sent < options.send.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a SIGPIPE
    // that could end the process.
    const ssize_t n =
        ::send(socket.fd(), options.send.data() + sent, options.send.size() - sent, MSG_NOSIGNAL);
    if (n >= 0) {
      sent += static_cast<std::size_t>(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (Wait w = WaitFor(socket.fd(), POLLOUT, readDeadline, stopFd); w != Wait::Ready)
        return WaitFailure(w, "not sent", options.readTimeout);
    } else if (errno != EINTR) {
      return Failure("send failed: " + ErrorText(errno));
    }
  }

  std::string data;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::recv(socket.fd(), buffer, sizeof buffer, 0);
    if (n == 0) break;
    if (n > 0) {
      // Checked before appending, so data never exceeds the limit: with 65536, a reply of exactly
      // 65536 bytes passes and one more byte fails.
      if (data.size() + static_cast<std::size_t>(n) > options.maxBytes)
        return Failure(fmt::format("reply longer than {} bytes", options.maxBytes));
      data.append(buffer, static_cast<std::size_t>(n));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (Wait w = WaitFor(socket.fd(), POLLIN, readDeadline, stopFd); w != Wait::Ready)
        return WaitFailure(w, data.empty() ? "no reply" : "peer did not close", options.readTimeout);
    } else if (errno != EINTR) {
      return Failure("receive failed: " + ErrorText(errno));
    }
  }
  if (data.empty()) return Failure("peer closed the connection without sending data");
  return TcpResult{true, std::move(data), {}};
}

}  // namespace engine::detail
