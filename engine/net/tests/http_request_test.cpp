/*
 * Drives `Http::Get` against real sockets on the loopback address and checks what the caller gets
 * back. The fixture starts an HTTP server whose routes provoke different kinds of answer, and
 * `Fetch` sends a request and polls until the callback has delivered its result. Malformed answers
 * come from a raw TCP server instead. Tests about cancelling, shutdown and callback timing keep
 * the request object themselves, since they look at it between start and delivery. The `/stall`
 * route waits on a shared gate, which tells a test that its request is in flight and holds it
 * there.
 */
#include "engine/net/http_request.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "engine/core/current.h"
#include "engine/net/network_service.h"
#include "engine/net/network_status.h"
#include "engine/testing/net_test_support.h"
#include "engine/net/tests/raw_tcp_server.h"
#include "engine/testing/log_capture.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in `engine` and outside
// the anonymous namespace. Failed comparisons then print the status by name.
void PrintTo(HttpStatus status, std::ostream* os) { *os << HttpStatusName(status); }

namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::PollUntil;
using testing::RawTcpServer;

class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = http_.server();
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Quest-Token", "abc");
      res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
      res.set_content("hello", "text/plain");
    });
    s.Get("/echo-headers", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-Api-Key") + "|" + req.get_header_value("Accept-Language"),
                      "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such thing", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server fault", "text/plain");
    });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    // The target scheme is not HTTP, so the client has to stop at the redirect itself instead of
    // following it as it does for `/moved`.
    s.Get("/to-ftp",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/file"); });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "application/octet-stream");
    });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // Sends 4 chunks of 1024 bytes, 4096 in total like `/big`, but without a Content-Length. The
      // client can learn the size only by counting while it reads.
      res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(1024, 'y');
        for (int i = 0; i < 4; ++i) sink.write(chunk.data(), chunk.size());
        sink.done();
        return true;
      });
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      gate_.Hold();
      res.set_content("late", "text/plain");
    });
    http_.Start();
  }
  // Releases a handler still held in `/stall` before the members are destroyed. GoogleTest calls
  // this even when an ASSERT ended the test early.
  void TearDown() override { gate_.Open(); }

  // Runs a request through to its completion callback, as game code would see it.
  HttpResult Fetch(HttpRequestOptions options) {
    std::optional<HttpResult> delivered;
    options.onComplete = [&](const HttpResult& r) { delivered = r; };
    auto request = Http::Get(std::move(options));
    // If the callback does not arrive, this expectation fails and a default result is returned, so
    // callers need not deal with an empty optional.
    EXPECT_TRUE(PollUntil([&] { return delivered.has_value(); }));
    return delivered.value_or(HttpResult{});
  }
  HttpResult FetchPath(std::string_view path) { return Fetch(HttpRequestOptions{http_.Url(path)}); }

  NetworkService service_;
  CurrentScope<NetworkService> serviceScope_{&service_};
  NetworkStatus status_;
  CurrentScope<NetworkStatus> statusScope_{&status_};
  testing::LogCapture log_;
  // Declared before `http_`, whose stall handler uses it: members are destroyed in reverse order,
  // so the server goes first and the gate outlives it. In the same way both scopes end before the
  // objects they point to.
  testing::Gate gate_;
  LocalHttpServer http_;
};

TEST_F(HttpRequestTest, OkAnswerKeepsBodyAndHeaders) {
  HttpResult r = FetchPath("/ok");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.code, 200);
  EXPECT_EQ(r.body, "hello");
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(FindHeader(r, "X-Quest-Token"), "abc");
  EXPECT_EQ(FindHeader(r, "x-quest-token"), "abc");
  // The value contains colons itself, so the header line may be split only at its first colon.
  EXPECT_EQ(FindHeader(r, "date"), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_FALSE(FindHeader(r, "X-Absent").has_value());
  // FindHeader ignores case and so cannot show whether the name was kept as sent. This loop
  // compares the exact spelling.
  bool sentSpelling = false;
  for (const auto& [name, value] : r.headers) sentSpelling |= name == "X-Quest-Token";
  EXPECT_TRUE(sentSpelling);
  EXPECT_TRUE(log_.messages().empty());
}

TEST_F(HttpRequestTest, RequestHeadersReachTheServer) {
  HttpRequestOptions o{http_.Url("/echo-headers")};
  o.headers = {{"X-Api-Key", "k-123"}, {"Accept-Language", "de"}};
  EXPECT_EQ(Fetch(std::move(o)).body, "k-123|de");
}

TEST_F(HttpRequestTest, OutcomeFollowsTheServerAnswer) {
  struct Case {
    const char* path;
    HttpStatus status;
    long code;
    const char* body;
  };
  // `/moved` is followed, so code and body are those of `/ok`. `/to-ftp` is not, so the 302 stays
  // visible with an empty body. Error answers from the server keep both their code and their body.
  const Case cases[] = {
      {"/missing", HttpStatus::HttpError, 404, "no such thing"},
      {"/broken", HttpStatus::HttpError, 500, "server fault"},
      {"/moved", HttpStatus::Success, 200, "hello"},
      {"/to-ftp", HttpStatus::BadResponse, 302, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResult r = FetchPath(c.path);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.body, c.body);
    // The error text is empty exactly when the status is Success; an HTTP error with a readable
    // body still carries one.
    EXPECT_EQ(r.error.empty(), c.status == HttpStatus::Success);
  }
}

TEST_F(HttpRequestTest, FailureIsLoggedWithoutQueryString) {
  FetchPath("/missing?token=secret");
  // Comparing the whole list also proves that there is just one warning. The logged URL ends at
  // `/missing`, with the query cut off.
  EXPECT_EQ(log_.Texts(LogType::Warning),
            std::vector<std::string>{"HTTP: GET " + http_.Url("/missing") + " failed (HttpError): HTTP 404"});
}

TEST_F(HttpRequestTest, BodyOverLimitIsTooLarge) {
  struct Case {
    const char* path;
    std::size_t limit;
    HttpStatus status;
  };
  const Case cases[] = {
      {"/big", 4096, HttpStatus::Success},   // exactly at the limit
      {"/big", 1000, HttpStatus::TooLarge},  // length announced up front
      {"/big-chunked", 4096, HttpStatus::Success},
      {"/big-chunked", 1000, HttpStatus::TooLarge},  // found out while reading
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
    HttpRequestOptions o{http_.Url(c.path)};
    o.maxBodyBytes = c.limit;
    HttpResult r = Fetch(std::move(o));
    EXPECT_EQ(r.status, c.status) << r.error;
    // A body over the limit is dropped whole, not cut: with a limit of 1000 the size is 0, not
    // 1000.
    EXPECT_EQ(r.body.size(), c.status == HttpStatus::Success ? 4096u : 0u);
  }
}

TEST_F(HttpRequestTest, StallingServerTimesOut) {
  HttpRequestOptions o{http_.Url("/stall")};
  // The gate stays shut until TearDown, so the handler cannot answer and only this time-out can
  // end the request.
  o.timeout = 300ms;
  HttpResult r = Fetch(std::move(o));
  EXPECT_EQ(r.status, HttpStatus::Timeout);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpRequestTest, RefusedConnectionFails) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  // The port is left at 0, so the kernel picks a free one at bind; getsockname then reads back
  // which.
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), len), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
  ::close(fd);  // bound once, never listened: nothing accepts on that port now
  HttpResult r = Fetch({"http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/"});
  EXPECT_EQ(r.status, HttpStatus::ConnectionFailed);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpRequestTest, MalformedAnswerIsBadResponse) {
  // In order: no status line, a header line without a colon, a space inside a header name, a body
  // shorter than the announced 100 bytes, and a connection closed without a single byte.
  const char* answers[] = {
      "garbage without any status line\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nthis line has no colon\r\n\r\nhi",
      "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nBad Name: x\r\n\r\nhi",
      "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a few bytes",
      "",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    RawTcpServer raw([&](int fd) {
      // The request is read before answering, because closing a socket with unread input can send
      // a reset, and the client might then lose the answer.
      RawTcpServer::ReadSome(fd);
      RawTcpServer::SendAll(fd, answer);
    });
    ASSERT_TRUE(raw.ok());
    HttpResult r = Fetch({"http://127.0.0.1:" + std::to_string(raw.port()) + "/"});
    EXPECT_EQ(r.status, HttpStatus::BadResponse) << r.error;
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(HttpRequestTest, CancelAbortsARunningRequest) {
  bool called = false;
  HttpRequestOptions o{http_.Url("/stall")};
  o.onComplete = [&](const HttpResult& r) {
    called = true;
    EXPECT_EQ(r.status, HttpStatus::Cancelled);
  };
  auto request = Http::Get(std::move(o));
  // Waits until the server is inside the handler, so that Cancel meets a request in flight and not
  // one that has yet to start.
  ASSERT_TRUE(PollUntil([&] { return gate_.entered(); }));
  EXPECT_FALSE(request->isDone());
  request->Cancel();
  // Cancelling does not suppress the callback: it still arrives through polling, with the status
  // Cancelled.
  ASSERT_TRUE(PollUntil([&] { return called; }));
  EXPECT_EQ(request->result().status, HttpStatus::Cancelled);
  // A cancelled request is not logged as a failure, unlike a 404.
  EXPECT_TRUE(log_.messages().empty());
}

TEST_F(HttpRequestTest, StalledRequestDoesNotHoldUpOthers) {
  auto slow = Http::Get(HttpRequestOptions{http_.Url("/stall")});
  // The second request may start only when the first is known to be stuck in its handler;
  // otherwise the test could pass without the two ever overlapping.
  ASSERT_TRUE(PollUntil([&] { return gate_.entered(); }));
  EXPECT_TRUE(FetchPath("/ok").ok());
  EXPECT_FALSE(slow->isDone());
}

TEST_F(HttpRequestTest, CallbackRunsOnlyInPollOnTheCallingThread) {
  int calls = 0;
  std::thread::id where;
  HttpRequestOptions o{http_.Url("/ok")};
  o.onComplete = [&](const HttpResult&) {
    ++calls;
    where = std::this_thread::get_id();
  };
  auto request = Http::Get(std::move(o));
  // Sleeps instead of using PollUntil, since polling would deliver the callback. The test needs to
  // see the request done while its callback is still pending.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!request->isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(PollUntil([&] { return calls > 0; }));
  // One more poll shows that the callback is not delivered a second time.
  Network::Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(HttpRequestTest, UnreachableNetworkFinishesWithoutContactingServer) {
  std::atomic<int> served{0};
  // httplib calls the logger for requests it has handled, on its own threads, hence the atomic
  // counter. It stays at 0 if nothing was sent.
  http_.server().set_logger([&](const httplib::Request&, const httplib::Response&) { ++served; });
  status_.SetReachability(NetworkReachability::NotReachable);
  bool called = false;
  HttpRequestOptions o{http_.Url("/ok")};
  o.onComplete = [&](const HttpResult&) { called = true; };
  auto request = Http::Get(std::move(o));
  // The request is already done when Get returns, yet the callback waits for the next poll, so
  // `onComplete` does not run inside the call to Get.
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(called);
  EXPECT_EQ(request->result().status, HttpStatus::Unreachable);
  EXPECT_EQ(request->result().error, "not reachable");
  Network::Poll();
  EXPECT_TRUE(called);
  EXPECT_EQ(served, 0);
}

TEST_F(HttpRequestTest, UnsafeRequestIsNeverSent) {
  std::atomic<int> served{0};
  http_.server().set_logger([&](const httplib::Request&, const httplib::Response&) { ++served; });
  // Two foreign schemes, a URL without a scheme, a header value with a line break, which would
  // turn into a second header line, and a header name with a space. The first, third and last two
  // name the running server, so a request sent by mistake would raise `served`.
  std::vector<HttpRequestOptions> requests{
      {"ftp://127.0.0.1:" + std::to_string(http_.port()) + "/ok"},
      {"file:///etc/passwd"},
      {"127.0.0.1:" + std::to_string(http_.port()) + "/ok"},
      {http_.Url("/ok"), {{"X-Api-Key", "k\r\nX-Injected: 1"}}},
      {http_.Url("/ok"), {{"Bad Name", "v"}}},
  };
  for (HttpRequestOptions& o : requests) {
    SCOPED_TRACE(o.url);
    HttpResult r = Fetch(std::move(o));
    EXPECT_EQ(r.status, HttpStatus::ConnectionFailed);
    // The prefix tells these refusals apart from a real connection failure, which has the same
    // status.
    EXPECT_TRUE(r.error.starts_with("not sent:")) << r.error;
  }
  EXPECT_EQ(served, 0);
}

TEST_F(HttpRequestTest, ServiceShutdownCancelsRunningRequests) {
  auto own = std::make_unique<NetworkService>(1);
  std::shared_ptr<HttpRequest> request;
  {
    // Ends before `own` is reset, so the current service is not left pointing at a destroyed
    // object.
    CurrentScope<NetworkService> scope(own.get());
    request = Http::Get(HttpRequestOptions{http_.Url("/stall")});
    ASSERT_TRUE(PollUntil([&] { return gate_.entered(); }));
  }
  own.reset();
  // No poll in between: destroying the service must itself have brought the request to its final
  // state.
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->result().status, HttpStatus::Cancelled);
  request->Cancel();  // after the service is gone: harmless
}

}  // namespace
}  // namespace engine
