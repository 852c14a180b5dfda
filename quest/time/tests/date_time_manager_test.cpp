/*
 * Runs the network date lookup against loopback servers. The fixture points the static settings of
 * DateTimeManager at local ports, a test starts the lookup as a coroutine on a component of the
 * test world, and frames are stepped until the callback has stored its result or a real-time limit
 * ends the wait. The web site comes first, then the time servers, and an empty date stands for
 * failure. The time zone is fixed one hour east of universal time, so the expected dates are one
 * hour ahead of what the servers send.
 */
#include "quest/time/date_time_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/current.h"
#include "engine/net/network_service.h"
#include "engine/net/network_status.h"
#include "engine/net/network_system.h"
#include "quest/tests/quest_test_world.h"
#include "quest/time/date_time_manager_debugger.h"
#include "quest/time/net_date_format.h"
#include "quest/time/tests/loopback_server.h"

namespace {

using namespace std::chrono;
using time_test::LoopbackServer;
using ::testing::Optional;

// The sixth piece, 0, is the health value that lets the answer count. 26 December 2026 23:50:07
// universal time is 27 December 00:50:07 in the fixture's zone, so the conversion crosses midnight
// as well.
constexpr const char* kDaytimeAnswer = "\n61035 26-12-26 23:50:07 00 0 0 753.0 UTC(NIST) * \n";

// The numbers are taken as local wall-clock time already; no zone is applied here, so a test
// writes the hour after the shift.
DateTimeManager::DateTime Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return local_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

engine::testing::TestWorldOptions WithNetwork() {
  engine::testing::TestWorldOptions options = quest_test::Options();
  // The closure holds a copy of the earlier install step, taken before options.install is
  // overwritten, so both steps run. Calling options.install from inside would only call the new
  // function again.
  options.install = [audio = options.install](engine::Context& context) {
    audio(context);
    engine::InstallNetwork(context);
  };
  return options;
}

// Members are destroyed in reverse order: the world goes first, then the scope that points at the
// network service, and the service last, so it outlives both.
class DateTimeManagerTest : public ::testing::Test {
 protected:
  DateTimeManagerTest() {
    const char* tz = std::getenv("TZ");
    // The text is copied because setenv may change the storage that getenv points to. hadTz_ keeps
    // an unset variable apart from an empty one.
    if (tz) savedTz_ = tz;
    hadTz_ = tz != nullptr;
    // The POSIX sign is what must be added to local time to reach universal time, so UTC-1 turns
    // 08:49:37 universal time into 09:49:37 local.
    setenv("TZ", "UTC-1", 1);  // one hour east of universal time
    tzset();
    // A guard only: a loopback answer never needs it, however busy the machine; tests of a
    // stalled server shorten it.
    DateTimeManager::requestsTimeoutMs = 10000;
    // With nothing listening on this port the web site step fails quickly, so a test that sets no
    // site of its own leaves the result to the time servers it adds.
    DateTimeManager::webSiteUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/";
    DateTimeManager::timeServers.clear();
  }
  ~DateTimeManagerTest() override {
    if (hadTz_) setenv("TZ", savedTz_.c_str(), 1); else unsetenv("TZ");
    tzset();
  }

  void UseWebSite(const LoopbackServer& server) {
    DateTimeManager::webSiteUrl = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
  }
  void AddTimeServer(std::uint16_t port) { DateTimeManager::timeServers.push_back({"127.0.0.1", port}); }

  // An empty date alone can't tell a failed lookup from a callback that never ran; called
  // separates the two.
  struct Outcome {
    bool called = false;
    std::optional<DateTimeManager::DateTime> date;
    bool onMainThread = false;
    int framesBefore = 0;
  };

  // Runs GetDateTimeFromNet on a component, stepping frames until the callback ran.
  Outcome Query() {
    // Shared with the callback, since the coroutine may still hold it after StepUntil has given up
    // and this function has returned.
    auto outcome = std::make_shared<Outcome>();
    auto* host = world_.CreateWith<DateTimeManagerDebugger>("Host");
    const auto mainThread = std::this_thread::get_id();
    host->StartCoroutine(DateTimeManager::GetDateTimeFromNet([outcome, mainThread](auto date) {
      outcome->called = true;
      outcome->date = date;
      outcome->onMainThread = std::this_thread::get_id() == mainThread;
    }));
    StepUntil([&] { return outcome->called; }, outcome.get());
    return *outcome;
  }

  template <class Pred>
  void StepUntil(Pred done, Outcome* outcome = nullptr) {
    // The limit is real time on a clock that is never set back, so a lookup that hangs fails the
    // test and doesn't block the run.
    const auto deadline = steady_clock::now() + seconds(20);
    while (!done() && steady_clock::now() < deadline) {
      world_.Step();
      if (outcome && !done()) ++outcome->framesBefore;
      std::this_thread::sleep_for(milliseconds(1));
    }
    // A failed assertion leaves only this helper. The calling test goes on, and its own
    // expectations then see whatever was stored so far.
    ASSERT_TRUE(done()) << "no answer within 20 s";
  }

  engine::NetworkService service_{2};
  engine::CurrentScope<engine::NetworkService> serviceScope_{&service_};
  engine::testing::TestWorld world_{WithNetwork()};
  std::string savedTz_;
  bool hadTz_ = false;
};

// Both servers give a usable answer but with different years, so the 1994 result and the two
// connection counts show which one was used.
TEST_F(DateTimeManagerTest, TheWebSiteDateDecidesAndNoTimeServerIsAsked) {
  LoopbackServer site(LoopbackServer::Http("200 OK", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"));
  LoopbackServer daytime(LoopbackServer::Answer(kDaytimeAnswer));
  UseWebSite(site);
  AddTimeServer(daytime.port());

  const Outcome outcome = Query();
  EXPECT_THAT(outcome.date, Optional(Local(1994, 11, 6, 9, 49, 37)));
  EXPECT_EQ(site.accepted(), 1);
  EXPECT_EQ(daytime.accepted(), 0);
}

TEST_F(DateTimeManagerTest, AFailingWebSiteFallsBackToATimeServer) {
  struct Case {
    const char* name;
    LoopbackServer::Handler site;
  };
  // The error status comes with a well-formed date, so that case passes only if the status is
  // checked too. The stalled site has to end by the request time-out, which must stay below the 20
  // s of StepUntil.
  const Case cases[] = {
      {"error status", LoopbackServer::Http("500 Internal Server Error", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n")},
      {"no date header", LoopbackServer::Http("200 OK", "")},
      {"malformed date", LoopbackServer::Http("200 OK", "Date: Sunday, 06-Nov-94 08:49:37 GMT\r\n")},
      {"garbage", LoopbackServer::Answer("not http at all\r\n\r\n", true)},
      {"stalled", LoopbackServer::Stall()},
  };
  // One time server does for every case, as it takes connections one after another; the site is
  // built anew in each pass.
  LoopbackServer daytime(LoopbackServer::Answer(kDaytimeAnswer));
  AddTimeServer(daytime.port());
  for (const Case& c : cases) {
    LoopbackServer site(c.site);
    UseWebSite(site);
    EXPECT_THAT(Query().date, Optional(Local(2026, 12, 27, 0, 50, 7))) << c.name;
  }
  {
    SCOPED_TRACE("refused");
    DateTimeManager::webSiteUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/";
    EXPECT_THAT(Query().date, Optional(Local(2026, 12, 27, 0, 50, 7)));
  }
}

// The connection count matters as much as the empty date: it shows that the server was reached
// once and its answer turned down, not that the lookup never got there.
TEST_F(DateTimeManagerTest, ABadTimeServerNeverCountsAsADate) {
  DateTimeManager::requestsTimeoutMs = 300;  // the stalled server's wait
  struct Case {
    const char* name;
    LoopbackServer::Handler server;
  };
  // Read whole, this has six well-formed pieces and a health value of 0 and would give a date, so
  // only its length can rule it out.
  const std::string tooLong = std::string(2000, '0') + " 26-12-26 23:50:07 00 0 0";
  const Case cases[] = {
      {"unhealthy", LoopbackServer::Answer("\n61035 26-12-26 23:50:07 00 0 2 753.0 UTC(NIST) * \n")},
      {"five pieces", LoopbackServer::Answer("\n61035 26-12-26 23:50:07 00 0")},
      {"malformed numbers", LoopbackServer::Answer("\n61035 26-1x-26 23:50:07 00 0 0 753.0 UTC(NIST) * \n")},
      {"empty", LoopbackServer::Answer("")},
      {"too long", LoopbackServer::Answer(tooLong)},
      {"stalled", LoopbackServer::Stall()},
  };
  for (const Case& c : cases) {
    LoopbackServer server(c.server);
    // The list is replaced, not added to, so each case has a single server and no good one can
    // hide a wrong result.
    DateTimeManager::timeServers = {{"127.0.0.1", server.port()}};
    EXPECT_EQ(Query().date, std::nullopt) << c.name;
    EXPECT_EQ(server.accepted(), 1) << c.name;
  }
}

TEST_F(DateTimeManagerTest, TheNextServerIsTriedAfterABadOne) {
  // The date is well formed but the health value is 1. A result in 2020 would mean that this
  // answer was taken.
  LoopbackServer bad(LoopbackServer::Answer("\n61035 20-01-01 00:00:00 00 0 1 753.0 UTC(NIST) * \n"));
  LoopbackServer good(LoopbackServer::Answer(kDaytimeAnswer));
  AddTimeServer(bad.port());
  AddTimeServer(LoopbackServer::RefusedPort());
  AddTimeServer(good.port());
  EXPECT_THAT(Query().date, Optional(Local(2026, 12, 27, 0, 50, 7)));
  EXPECT_EQ(good.accepted(), 1);
}

TEST_F(DateTimeManagerTest, OnlyFiveOfTheServersAreAskedAndTheCallbackGetsNone) {
  // LoopbackServer can be neither copied nor moved, so the vector holds pointers.
  std::vector<std::unique_ptr<LoopbackServer>> servers;
  for (int i = 0; i < 10; ++i) {
    servers.push_back(std::make_unique<LoopbackServer>(LoopbackServer::Answer("busy")));
    AddTimeServer(servers.back()->port());
  }
  const Outcome outcome = Query();
  EXPECT_TRUE(outcome.called);
  EXPECT_EQ(outcome.date, std::nullopt);
  int asked = 0;
  // The test fixes how many servers are asked, not which, so the counts of all ten are added up.
  for (const auto& server : servers) asked += server->accepted();
  EXPECT_EQ(asked, 5);
}

TEST_F(DateTimeManagerTest, TheCallbackRunsOnTheMainThreadAfterFramesOfPolling) {
  // The site holds its answer until frames have run with the request out, so no machine is too
  // slow for the frames to come first.
  std::atomic<bool> asked{false}, answer{false};
  // The two flags are declared before the site and so outlive its thread, which uses them by
  // reference. The wait also watches stopping; without that, the site's destructor would wait
  // forever for its thread if the test ended before answer was set.
  LoopbackServer site([&, http = LoopbackServer::Http("200 OK", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n")](
                          int fd, const std::atomic<bool>& stopping) {
    asked = true;
    while (!answer && !stopping) std::this_thread::sleep_for(milliseconds(1));
    http(fd, stopping);
  });
  UseWebSite(site);
  DateTimeManager::requestsTimeoutMs = 60000;  // held on purpose: no time-out meanwhile
  auto outcome = std::make_shared<Outcome>();
  const auto mainThread = std::this_thread::get_id();
  auto* polling = world_.CreateWith<DateTimeManagerDebugger>("Polling");
  polling->StartCoroutine(DateTimeManager::GetDateTimeFromNet([outcome, mainThread](auto date) {
    outcome->called = true;
    outcome->date = date;
    outcome->onMainThread = std::this_thread::get_id() == mainThread;
  }));
  // asked is set by the handler, after the connection was accepted, so the three frames that
  // follow run with the request still open.
  StepUntil([&] { return asked.load(); });
  world_.StepFrames(3);
  EXPECT_FALSE(outcome->called) << "answered before the site did";
  answer = true;
  StepUntil([&] { return outcome->called; });
  EXPECT_TRUE(outcome->onMainThread);
  EXPECT_THAT(outcome->date, Optional(Local(1994, 11, 6, 9, 49, 37)));

  auto* host = world_.CreateWith<DateTimeManagerDebugger>("Without callback");
  host->StartCoroutine(DateTimeManager::GetDateTimeFromNet({}));
  // Without a callback the second connection is the only visible sign that the lookup ran. answer
  // is still true, so the site no longer holds back its reply.
  StepUntil([&] { return site.accepted() == 2; });
}

TEST_F(DateTimeManagerTest, WithTheNetworkOffNothingIsAskedAndTheAnswerIsNone) {
  LoopbackServer site(LoopbackServer::Http("200 OK", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"));
  LoopbackServer daytime(LoopbackServer::Answer(kDaytimeAnswer));
  UseWebSite(site);
  AddTimeServer(daytime.port());
  // Either server would give a date, so the empty result and the zero connections come from this
  // setting alone.
  engine::Current<engine::NetworkStatus>().SetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Query().date, std::nullopt);
  EXPECT_EQ(site.accepted() + daytime.accepted(), 0);
}

TEST_F(DateTimeManagerTest, FailedLookupsLogNothing) {
  DateTimeManager::requestsTimeoutMs = 300;  // the stalled server's wait
  LoopbackServer unhealthy(LoopbackServer::Answer("\n61035 26-12-26 23:50:07 00 0 2 753.0 UTC(NIST) * \n"));
  LoopbackServer stalled(LoopbackServer::Stall());
  AddTimeServer(LoopbackServer::RefusedPort());
  AddTimeServer(unhealthy.port());
  AddTimeServer(stalled.port());
  // The first pass meets a refused port, an unhealthy answer and a stalled server; the second
  // fails because the network is off.
  for (const bool reachable : {true, false}) {
    engine::Current<engine::NetworkStatus>().SetReachability(
        reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Query().date, std::nullopt) << reachable;
    world_.StepFrames(3);  // completions posted late by the workers
    EXPECT_THAT(world_.log().Texts(), ::testing::IsEmpty()) << reachable;
  }
}

TEST_F(DateTimeManagerTest, TheDebuggerLogsTheLocalDateOrTheFailure) {
  auto* debugger = world_.CreateWith<DateTimeManagerDebugger>("Debugger");
  // The fixture's site refuses connections and its server list is empty, so this lookup has to
  // fail. The later one finds a site, and its text differs, so the first message can't end the
  // second wait.
  debugger->LogDateTime();
  StepUntil([&] { return world_.log().Contains("FAILED TO REQUEST DATE!"); });

  LoopbackServer site(LoopbackServer::Http("200 OK", "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"));
  UseWebSite(site);
  debugger->LogDateTime();
  StepUntil([&] { return world_.log().Contains("11/06/1994 09:49:37"); });
}

// Runs without the fixture, as no network or world is needed. The settings changed first differ
// from the expected ones, so the checks pass only after a real reset.
TEST(DateTimeManagerSettings, TheBuildValuesComeBackAfterATest) {
  DateTimeManager::requestsTimeoutMs = 1;
  DateTimeManager::timeServers.clear();
  DateTimeManager::ResetSettings();
  EXPECT_EQ(DateTimeManager::requestsTimeoutMs, 5000);
  EXPECT_EQ(DateTimeManager::timeServers.size(), 10u);
  for (const TimeServer& server : DateTimeManager::timeServers) EXPECT_EQ(server.port, 13);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(DateTimeManager::webSiteUrl.rfind("http://", 0), 0u);
}

}  // namespace
