/*
 * Runs `TcpClient::Query` against peers on the loopback address and checks the result or the exact
 * error text. A query sends its bytes, if it has any, and takes what the peer sends until the peer
 * closes; time-outs and a size limit bound the wait. Network failures come back as a completed
 * task whose result is not ok, not as a faulted task, and `Run` relies on that. The scripted peers
 * are raw TCP servers, while the two connection failures use bare sockets.
 */
#include "engine/net/tcp_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/current.h"
#include "engine/net/network_service.h"
#include "engine/net/network_status.h"
#include "engine/testing/net_test_support.h"
#include "engine/net/tests/raw_tcp_server.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::PollUntil;
using testing::RawTcpServer;

class TcpClientTest : public ::testing::Test {
 protected:
  TcpResult Run(TcpRequestOptions options) {
    auto task = TcpClient::Query(std::move(options));
    EXPECT_TRUE(PollUntil([&] { return task->isCompleted(); }));
    EXPECT_FALSE(task->isFaulted()) << task->error();
    Network::Poll();  // the failure log line is posted before the task completes
    // Asking an unfinished task for its result would log an error of its own, so a default result
    // is returned instead.
    return task->isCompleted() && !task->isFaulted() ? task->result() : TcpResult{};
  }

  NetworkService service_;
  CurrentScope<NetworkService> serviceScope_{&service_};
  NetworkStatus status_;
  CurrentScope<NetworkStatus> statusScope_{&status_};
  testing::LogCapture log_;
};

TEST_F(TcpClientTest, PeerBehaviourDecidesTheOutcome) {
  // 38 bytes long, which fits under the limit of 64 set below.
  const std::string line = "Sunday, January 5, 2025 10:11:12-UTC\r\n";
  struct Case {
    const char* name;
    std::function<void(int)> peer;
    std::string send;
    bool ok;
    std::string expected;  // data when ok, error otherwise
  };
  // The peer's close marks the end of a reply, so "never closes" fails although the whole line
  // arrived. The echo peer answers after ReadSome's 50 ms of silence, inside the 200 ms read
  // time-out. The last peer sends 100 bytes against a limit of 64.
  const Case cases[] = {
      {"daytime line", [&](int fd) { RawTcpServer::SendAll(fd, line); }, "", true, line},
      {"echo of the sent bytes", [](int fd) { RawTcpServer::SendAll(fd, RawTcpServer::ReadSome(fd)); },
       "ping\n", true, "ping\n"},
      {"closes at once", [](int) {}, "", false, "peer closed the connection without sending data"},
      {"never sends", [](int fd) { RawTcpServer::WaitForClose(fd); }, "", false, "no reply within 200 ms"},
      {"never closes",
       [&](int fd) {
         RawTcpServer::SendAll(fd, line);
         RawTcpServer::WaitForClose(fd);
       },
       "", false, "peer did not close within 200 ms"},
      {"more than the limit", [](int fd) { RawTcpServer::SendAll(fd, std::string(100, 'g')); }, "", false,
       "reply longer than 64 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawTcpServer server(c.peer);
    ASSERT_TRUE(server.ok());
    // The log is shared by the cases, so a warning from an earlier one would spoil the check for
    // an empty log.
    log_.Clear();
    TcpRequestOptions o{"127.0.0.1", server.port(), c.send};
    o.readTimeout = 200ms;
    o.maxBytes = 64;
    TcpResult r = Run(o);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(c.ok ? r.data : r.error, c.expected);
    if (c.ok) {
      EXPECT_TRUE(log_.messages().empty());
    } else {
      // Data received before the failure is not handed out: "never closes" got 38 bytes, yet
      // `data` is empty.
      EXPECT_TRUE(r.data.empty());
      EXPECT_TRUE(
          log_.Contains("TCP: 127.0.0.1:" + std::to_string(server.port()) + " failed: " + c.expected));
    }
  }
}

TEST_F(TcpClientTest, ReachesAnIpv6Peer) {
  RawTcpServer server([](int fd) { RawTcpServer::SendAll(fd, "v6\n"); }, "::1");
  // Without an IPv6 loopback address the bind fails, which says nothing about the client, so the
  // test is skipped.
  if (!server.ok()) GTEST_SKIP() << "no IPv6 loopback here";
  TcpResult r = Run({"::1", server.port()});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.data, "v6\n");
}

TEST_F(TcpClientTest, RefusedConnectionFails) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), len), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
  ::close(fd);
  TcpResult r = Run({"127.0.0.1", ntohs(a.sin_port)});
  EXPECT_FALSE(r.ok);
  // The part after the colon is the system's text for ECONNREFUSED.
  EXPECT_EQ(r.error, "connection failed: Connection refused");
}

TEST_F(TcpClientTest, ConnectTimesOutWhenTheListenQueueIsFull) {
  // A listener that never accepts, with a backlog of 0: once one connection waits in its queue,
  // the kernel drops further connection attempts, which then hang until their time-out.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), len), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len), 0);
  int filler = ::socket(AF_INET, SOCK_STREAM, 0);
  // Succeeds although nothing accepts, because the kernel completes the handshake by itself.
  // `filler` has to stay open until the query is over, or its place in the queue might become
  // free.
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&a), len), 0);

  TcpRequestOptions o{"127.0.0.1", ntohs(a.sin_port)};
  o.connectTimeout = 200ms;
  TcpResult r = Run(o);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "not connected within 200 ms");
  ::close(filler);
  ::close(listener);
}

TEST_F(TcpClientTest, UnreachableNetworkFailsWithoutConnecting) {
  RawTcpServer server([](int fd) { RawTcpServer::SendAll(fd, "x"); });
  status_.SetReachability(NetworkReachability::NotReachable);
  auto task = TcpClient::Query({"127.0.0.1", server.port()});
  // Complete as soon as Query returns, without any polling, since no work had to wait for the
  // network.
  ASSERT_TRUE(task->isCompleted());
  EXPECT_FALSE(task->result().ok);
  EXPECT_EQ(task->result().error, "not reachable");
  EXPECT_EQ(server.accepted(), 0);
}

TEST_F(TcpClientTest, ServiceShutdownEndsAWaitingQuery) {
  RawTcpServer server([](int fd) { RawTcpServer::WaitForClose(fd); });
  auto own = std::make_unique<NetworkService>(1);
  std::shared_ptr<BackgroundTask<TcpResult>> task;
  {
    CurrentScope<NetworkService> scope(own.get());
    TcpRequestOptions o{"127.0.0.1", server.port()};
    // Much longer than the test should take, so that the shutdown ends the wait and not this
    // time-out.
    o.readTimeout = 10s;
    task = TcpClient::Query(o);
    // Makes sure the query has connected before the service goes away; otherwise it could still be
    // in the queue and would fault instead of returning a result.
    ASSERT_TRUE(PollUntil([&] { return server.accepted() == 1; }));
  }
  own.reset();
  ASSERT_TRUE(task->isCompleted());
  // The running query is told to stop and still finishes normally, with the reason in its result.
  EXPECT_EQ(task->result().error, "cancelled: network service shut down");
}

}  // namespace
}  // namespace engine
