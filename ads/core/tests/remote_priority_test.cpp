/*
 * Drives whole priority runs against a loopback HTTP server and checks the order of sources at
 * each callback, the saved file's bytes and the log. The fixture steps the engine by hand and owns
 * a manual clock for the download's wait, so a test decides when the early answer is due. Two
 * flags shared with the server's thread hold an answer back and show that the request has arrived.
 * A slow-answer test calls Run, WaitUntilHeld and Wait, then releases the answer and steps to the
 * finish.
 */
#include "ads/core/remote_priority.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/core/remote_priority_uri_provider.h"
#include "ads/core/tests/fake_source.h"
#include "ads/tests/ads_test_world.h"
#include "engine/core/time.h"
#include "services/general/global_coroutine_player.h"

namespace QuorSubmodules::QuorCommon::General::Scripts {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Sources = RemotePriorityAndDisabling::Sources;

// Binary mode keeps line ends as they are, so the comparison is byte for byte.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The four networks, a loopback server answering the priority address, and one Process run.
class RemotePriorityTest : public ::testing::Test {
 protected:
  RemotePriorityTest() {
    // Runs on the server's thread. `status` and `body` are read only after `hold` is released, so
    // a test sets them before that.
    server.server().Get("/ads/ads.php", [this](const httplib::Request& req, httplib::Response& res) {
      query = req.get_param_value("id") + "|" + req.get_param_value("store");
      if (hold) {
        held = true;
        while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      res.status = status;
      res.set_content(body, "application/json");
    });
    // Started before the world is built, because the server's host goes into the world's settings.
    server.Start();
    ads = std::make_unique<ads_test::AdsWorld>(ads_test::WorldSettings{.priorityHost = server.Host()});
    player = ads->world().CreateWith<GlobalCoroutinePlayer>("Player");
    RemotePriorityAndDisabling::SetWaitClock(&waitClock);
  }
  ~RemotePriorityTest() override {
    // Released first: a handler still looping on `hold` would keep the server from stopping when
    // the members are destroyed.
    hold = false;
    // The clock pointer outlives the fixture, so it must not keep pointing at this member.
    RemotePriorityAndDisabling::SetWaitClock(nullptr);
  }
  // Seconds of real time for the download's wait, stepped through as frames.
  void Wait(float seconds) {
    // The clock jumps before any frame runs, so the first frame already sees the whole wait.
    waitClock.Advance(seconds);
    ads->StepFor(seconds);
  }

  void Run() {
    // Each callback records the content of `used` at that moment, which shows that the lists were
    // filled before the call.
    RemotePriorityAndDisabling::Inst().Process(all, used, removed, *player, [this] { events.push_back(Ids("timeout")); },
                                               [this] { events.push_back(Ids("finish")); });
  }
  // Gives "finish: Kidoz Admob", or just "finish:" when no source is in use.
  std::string Ids(const std::string& what) const {
    std::string text = what + ":";
    for (const auto& s : *used) text += " " + s->ImplId();
    return text;
  }
  // One frame sends the request; then a real wait, the game clock standing, until the server holds
  // it (stepping meanwhile would eat into the early answer's second on a busy machine).
  bool WaitUntilHeld() {
    // The routine passes one frame before it sends anything, so without this step no request would
    // reach the server.
    ads->world().Step(1.f / 60.f);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!held && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return held;
  }
  // The game clock stands meanwhile: however long the loopback answer takes on a busy machine,
  // the early answer's second never passes.
  void RunToFinish() {
    Run();
    // Waits for a last event that starts with "finish"; rfind from position 0 is a test of the
    // beginning. The time step of 0 lets frames pass without game time.
    ASSERT_TRUE(ads->StepUntilReal([this] { return !events.empty() && events.back().rfind("finish", 0) == 0; },
                                   std::chrono::seconds(30), 0.f));
  }
  std::filesystem::path Saved() const { return ads->data() / "RemotePriority.json"; }
  void Save(const std::string& text) { ads->data().Write("RemotePriority.json", text); }
  std::vector<std::string> Errors() { return ads->log().Errors(); }

  std::unique_ptr<ads_test::AdsWorld> ads;
  GlobalCoroutinePlayer* player = nullptr;
  // The two ids differ on purpose of the checks: documents match by the second, while events and
  // the used and removed log lines show the first.
  std::shared_ptr<FakeSource> admob = std::make_shared<FakeSource>("Admob", "admob");
  std::shared_ptr<FakeSource> yandex = std::make_shared<FakeSource>("Yandex", "yandex_standalone");
  std::shared_ptr<FakeSource> unity = std::make_shared<FakeSource>("UnityAds", "unityads_standalone");
  std::shared_ptr<FakeSource> kidoz = std::make_shared<FakeSource>("Kidoz", "kidoz_standalone");
  Sources all{admob, yandex, unity, kidoz};
  std::shared_ptr<Sources> used = std::make_shared<Sources>();
  std::shared_ptr<Sources> removed = std::make_shared<Sources>();
  std::vector<std::string> events;
  // Names two of the four sources, in the reverse of their order in `all`, so both the sorting and
  // the removal show in the result.
  std::string body = R"({"ads_priority": ["kidoz_standalone", "admob"]})";
  int status = 200;
  std::atomic<bool> hold{false};
  std::atomic<bool> held{false};
  std::string query;
  engine::ManualClock waitClock;
  ads_test::LocalServer server;  // last: stopped before the answer it serves goes
};

TEST_F(RemotePriorityTest, AGoodFastAnswerOrdersTheNetworksAndIsSavedAsItCame) {
  RunToFinish();
  EXPECT_THAT(events, ElementsAre("finish: Kidoz Admob"));
  EXPECT_THAT(*removed, ElementsAre(yandex, unity));
  EXPECT_EQ(query, "com.orbit.quest.morvent|gp");
  EXPECT_EQ(ReadAll(Saved()), body);
  EXPECT_THAT(Errors(), IsEmpty());
  // The ", " before the bracket belongs to the format: ListToString adds it after each element,
  // the last included.
  EXPECT_THAT(ads->log().Texts(), Contains("RemotePriority - APPLY: (2) [kidoz_standalone, admob, ]"));
  EXPECT_THAT(ads->log().Texts(), Contains("RemotePriority - USED: (2) [Kidoz, Admob, ]"));
  EXPECT_THAT(ads->log().Texts(), Contains("RemotePriority - REMOVED: (2) [Yandex, UnityAds, ]"));
  // A leftover here would mean the file was copied or abandoned rather than renamed.
  EXPECT_FALSE(std::filesystem::exists(ads->data() / "RemotePriority.json.tmp"));
}

TEST_F(RemotePriorityTest, ListsOfNamesApplyByFirstPositionAndUnknownNamesAreReported) {
  struct Case {
    const char* body;
    const char* used;
    std::vector<std::string> errors;
  };
  // The repeated admob counts at position 0, ahead of yandex at 1. In the second case the unknown
  // name costs one error and nothing else. The empty list is valid, so it gives an empty order and
  // no error.
  const Case cases[] = {
      {R"({"ads_priority": ["admob", "yandex_standalone", "admob"]})", "finish: Admob Yandex", {}},
      {R"({"ads_priority": ["backfill", "unityads_standalone"]})",
       "finish: UnityAds",
       {"RemotePriority - RemotePriority ERROR: 'backfill' is not finded in implementations!"}},
      {R"({"ads_priority": []})", "finish:", {}},
  };
  for (const Case& c : cases) {
    body = c.body;
    // Without this, RunToFinish would see the last case's finish event and return at once.
    events.clear();
    // Keeps one case's errors out of the next one's exact comparison.
    ads->log().Clear();
    RunToFinish();
    EXPECT_THAT(events, ElementsAre(c.used)) << c.body;
    EXPECT_EQ(Errors(), c.errors) << c.body;
  }
}

// Answers that must not replace the order or the saved file, and the reason each leaves.
struct BadAnswer {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string body;
  int status;
  // A part of the expected log line, not the whole.
  std::string error;
};

class RemotePriorityBadAnswer : public RemotePriorityTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(RemotePriorityBadAnswer, IsRefusedWithItsReasonAndTheLastGoodOrderAndFileStay) {
  const std::string good = R"({"ads_priority": ["yandex_standalone"]})";
  // No answer below names Yandex and the built-in document gives Admob, so "finish: Yandex" can
  // only come from this file.
  Save(good);
  body = GetParam().body;
  status = GetParam().status;
  RunToFinish();
  EXPECT_THAT(events, ElementsAre("finish: Yandex")) << "from the saved file";
  EXPECT_THAT(Errors(), Contains(HasSubstr(GetParam().error)));
  EXPECT_EQ(ReadAll(Saved()), good);
}

// The last two bodies are valid documents: one is refused for its 70000 bytes of padding, over the
// bound of 65536, and the other for its status alone. The earlier ones arrive with status 200 and
// fail in TryParse.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemotePriorityBadAnswer,
    ::testing::Values(
        BadAnswer{"Truncated", R"({"ads_priority": ["adm)", 200,
                  "RemotePriority - Can't parse DOWNLOADED json file '{\"ads_priority\": [\"adm'"},
        BadAnswer{"Malformed", "<html>busy</html>", 200, "RemotePriority - Can't parse DOWNLOADED json file '<html>"},
        BadAnswer{"NotAList", R"({"ads_priority": "admob"})", 200, "Can't parse DOWNLOADED"},
        BadAnswer{"NumbersInTheList", R"({"ads_priority": [1, "admob"]})", 200, "Can't parse DOWNLOADED"},
        BadAnswer{"NoList", R"({"priority": ["admob"]})", 200, "Can't parse DOWNLOADED"},
        BadAnswer{"Null", "null", 200, "Can't parse DOWNLOADED json file 'null'"},
        BadAnswer{"Oversized", R"({"ads_priority": ["admob"], "pad": ")" + std::string(70000, 'x') + "\"}", 200,
                  "RemotePriority - DOWNLOAD ERROR: request.result=TooLarge"},
        BadAnswer{"ServerError", R"({"ads_priority": ["admob"]})", 500,
                  "RemotePriority - DOWNLOAD ERROR: request.result=HttpError"}),
    [](const ::testing::TestParamInfo<BadAnswer>& info) { return std::string(info.param.name); });

TEST_F(RemotePriorityTest, ASlowAnswerGivesTheSavedOrderEarlyAndTheFreshOneAtTheEnd) {
  Save(R"({"ads_priority": ["unityads_standalone"]})");
  hold = true;
  Run();
  ASSERT_TRUE(WaitUntilHeld());
  // 0.9 s is still under TIMEOUT; the next wait brings the total to 1.1 s and triggers the early
  // answer.
  Wait(0.9f);
  EXPECT_THAT(events, IsEmpty());
  Wait(0.2f);
  EXPECT_THAT(events, ElementsAre("timeout: UnityAds"));
  EXPECT_THAT(Errors(), ElementsAre("RemotePriority - downloading is very long! We must confirm init system! "
                                    "Downloading will be continued and finished!"));
  hold = false;
  ASSERT_TRUE(ads->StepUntilReal([this] { return events.size() == 2; }));
  // The fresh document replaces the early order, and the finish comes as a second event.
  EXPECT_THAT(events, ElementsAre("timeout: UnityAds", "finish: Kidoz Admob"));
  EXPECT_EQ(ReadAll(Saved()), body);
}

TEST_F(RemotePriorityTest, AStalledOrFailedSlowAnswerLeavesTheEarlyOrder) {
  Save(R"({"ads_priority": ["unityads_standalone"]})");
  hold = true;
  status = 503;
  Run();
  ASSERT_TRUE(WaitUntilHeld());
  // Far past the one-second limit, yet there is one timeout event: the early answer is given once
  // per run.
  Wait(5.f);
  EXPECT_THAT(events, ElementsAre("timeout: UnityAds")) << "a stalled answer keeps the early order";
  hold = false;
  ASSERT_TRUE(ads->StepUntilReal([this] { return events.size() == 2; }));
  // The order is unchanged because a failure after the early answer leaves the lists alone;
  // onFinish still comes.
  EXPECT_THAT(events, ElementsAre("timeout: UnityAds", "finish: UnityAds")) << "no second fallback";
  EXPECT_THAT(ReadAll(Saved()), R"({"ads_priority": ["unityads_standalone"]})");
}

TEST_F(RemotePriorityTest, ASavedFileThatDoesNotParseGivesWayToTheBuiltInDocumentAndStays) {
  // Present but not JSON, so the fallback must go on to the built-in document, which names Admob.
  Save("{broken");
  hold = true;
  Run();
  ASSERT_TRUE(WaitUntilHeld());
  Wait(1.2f);
  EXPECT_THAT(events, ElementsAre("timeout: Admob")) << "the built-in default";
  EXPECT_THAT(Errors(), Contains("RemotePriority - Can't parse SAVED json file '{broken'"));
  EXPECT_EQ(ReadAll(Saved()), "{broken");
  hold = false;
}

// The wait is real time: neither a standing game clock nor a fast fixed step moves it.
TEST_F(RemotePriorityTest, TheEarlyAnswerComesAfterASecondOfRealTimeWhateverTheGameClockDoes) {
  hold = true;
  engine::Time::SetTimeScale(0);
  Run();
  ASSERT_TRUE(WaitUntilHeld());
  // Steps frames without advancing the wait's clock, so the elapsed time stays 0.
  ads->StepFor(3.f);
  EXPECT_THAT(events, IsEmpty()) << "three seconds of game time in no real time";
  Wait(1.1f);
  EXPECT_THAT(events, ElementsAre("timeout: Admob")) << "at time scale 0 too";
  hold = false;
  ASSERT_TRUE(ads->StepUntilReal([this] { return events.size() == 2; }));
  EXPECT_THAT(events, ElementsAre("timeout: Admob", "finish: Kidoz Admob"));
  // The time scale is set for the whole engine, so it goes back to normal for the tests that
  // follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(RemotePriorityTest, ASavedFileOverTheDownloadBoundIsNotReadAndStays) {
  // Valid JSON apart from its size: if it were read, the early order would be UnityAds.
  const std::string oversized = R"({"ads_priority": ["unityads_standalone"], "pad": ")" + std::string(70000, 'x') + "\"}";
  Save(oversized);
  hold = true;
  Run();
  ASSERT_TRUE(WaitUntilHeld());
  Wait(1.2f);
  EXPECT_THAT(events, ElementsAre("timeout: Admob")) << "the built-in default";
  EXPECT_THAT(Errors(), Contains("RemotePriority - Can't read SAVED json file '" + Saved().string() +
                                 "': larger than 65536 bytes"));
  EXPECT_EQ(ReadAll(Saved()), oversized);
  hold = false;
}

TEST_F(RemotePriorityTest, ALongUnparsableAnswerIsLoggedCutWithItsLength) {
  // Below the download bound, so the answer is accepted and fails only in parsing. Its length is 6
  // + 60000 + 7 = 60013 bytes, and the logged 256 are the 6 of "<html>" and 250 of the padding.
  body = "<html>" + std::string(60000, 'x') + "</html>";
  RunToFinish();
  // Stops the test here when there is no error, as the next line takes the first element.
  ASSERT_FALSE(Errors().empty());
  EXPECT_EQ(Errors()[0], "RemotePriority - Can't parse DOWNLOADED json file '<html>" + std::string(250, 'x') +
                             "'... (60013 bytes)");
}

TEST_F(RemotePriorityTest, OfflineNothingIsAskedOrAnsweredUntilTheNetworkComes) {
  ads->SetReachable(false);
  Run();
  ads->StepFor(5.f);
  EXPECT_THAT(events, IsEmpty());
  // The server fills `query` on each request, so an empty one shows that none was sent.
  EXPECT_TRUE(query.empty());
  EXPECT_THAT(Errors(), IsEmpty());
  ads->SetReachable(true);
  // No second Run is needed: the first one's routine is still waiting for the network.
  ASSERT_TRUE(ads->StepUntilReal([this] { return !events.empty(); }));
  EXPECT_THAT(events, ElementsAre("finish: Kidoz Admob"));
}

TEST(RemotePriorityUriProvider, AddressAndFileNamesFollowTheStoreAlias) {
  using StoreId = RemotePriorityUriProvider::StoreId;
  // GetLink reads the current device settings, so it needs a world; no host is set in this one,
  // and the default applies.
  engine::testing::TestWorld world;
  EXPECT_EQ(RemotePriorityUriProvider::GetLink(StoreId::STORE_GOOGLEPLAY),
            "https://ads.quor-games.example/ads/ads.php?id=com.orbit.quest.morvent&store=gp");
  EXPECT_EQ(RemotePriorityUriProvider::GetFileNameWithoutXtFor(StoreId::STORE_YANDEX), "remotePriority__yandex");
  EXPECT_EQ(RemotePriorityUriProvider::GetFileNameFor(StoreId::STORE_HUAWEI), "remotePriority_huawei.json");
  EXPECT_EQ(RemotePriorityAndDisabling::ResourcesFilePath(), "RemotePriority/remotePriority_gp");
  // A store without an entry in the alias table gives none, not an empty text.
  EXPECT_EQ(RemotePriorityUriProvider::StoreAlias(StoreId::STORE_AMAZON), std::nullopt);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::General::Scripts
