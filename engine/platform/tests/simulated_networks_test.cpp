/*
 * Tests the simulated Unity Ads, Yandex and Kidoz networks, and what they share with the mobile
 * ads SDK: the SDK thread, the ad panel, the app-state notices and the random generator. Tests
 * subscribe or pass a listener first, then make the request and step the world, since answers
 * arrive during later frames. Thread ids recorded inside the callbacks show where each notice ran.
 * Initialisation answers come on the main thread, ad notices on the SDK thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/context.h"
#include "engine/core/random.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/net/network_system.h"
#include "engine/platform/ad_sdks.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/test_world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

testing::TestWorldOptions WithSdks(DeviceSettings settings = {}) {
  return {.install = [](Context& c) {
            InstallNetwork(c);
            InstallAdSdks(c);
            InstallUi(c);
          },
          .device = std::move(settings)};
}

// Valid only while a TestWorld that installed the ad SDKs is alive, since the slot is dereferenced
// without a check.
AdSdks& Sdks() { return *CurrentSlot<AdSdks>::instance; }

TEST(SimulatedNetworks, EachNetworkReadsItsOwnSettings) {
  // Each network gets only some of its keys. The checks on unset ones, Unity Ads' fill of 1 and
  // Yandex's initFail of false, show that one network's prefix doesn't reach another's config.
  testing::TestWorld world(WithSdks(testing::Settings(
      {"yandex.fill=0", "yandex.latency=2", "unityads.reward=0", "unityads.showtime=0", "kidoz.showfail=1",
       "kidoz.initfail=1", "kidoz.rewardlate=0.3"})));
  EXPECT_EQ(Sdks().yandex().config().fill, 0.f);
  EXPECT_EQ(Sdks().yandex().config().latency, 2.f);
  EXPECT_EQ(Sdks().unityAds().config().fill, 1.f);
  EXPECT_FALSE(Sdks().unityAds().config().reward);
  EXPECT_EQ(Sdks().unityAds().config().showTime, 0.f);
  EXPECT_TRUE(Sdks().kidoz().config().showFail);
  EXPECT_TRUE(Sdks().kidoz().config().initFail);
  EXPECT_FLOAT_EQ(Sdks().kidoz().config().rewardLate, 0.3f);
  EXPECT_FALSE(Sdks().yandex().config().initFail);
}

// Records initialisation answers: a success leaves the id of the thread it came on, a failure
// leaves its text. Initialize takes a raw pointer, so the listener must outlive the wait for the
// answer.
class Listener final : public unityads::IInitializationListener {
 public:
  void OnInitializationComplete() override { threads.push_back(std::this_thread::get_id()); }
  void OnInitializationFailed(unityads::InitializationError error, const std::string& message) override {
    // The error's name and the message are joined by a space, so an empty game id gives
    // "INVALID_ARGUMENT Game id is empty."
    failures.push_back(std::string(unityads::Name(error)) + " " + message);
  }
  std::vector<std::thread::id> threads;
  std::vector<std::string> failures;
};

TEST(SimulatedNetworks, UnityAdsRefusesAnEmptyGameId) {
  testing::TestWorld world(WithSdks());
  Listener listener;
  Sdks().unityAds().Initialize("", true, &listener);
  // Sixty steps of 1/60 s make one second, time for the refusal to arrive and for a wrong success
  // to show up.
  for (int i = 0; i < 60; ++i) world.Step(1.f / 60);
  EXPECT_THAT(listener.failures, ElementsAre("INVALID_ARGUMENT Game id is empty."));
  EXPECT_TRUE(listener.threads.empty());
  EXPECT_FALSE(Sdks().unityAds().isInitialized());
}

// A behaviour whose update tells a waiting SDK notice that the frame has gone on.
class FrameGoesOn final : public Behaviour {
 public:
  // Must be set before the first frame, because Update writes through it unchecked.
  std::atomic<bool>* updated = nullptr;

 protected:
  void Update() override { updated->store(true); }
};

// The notices of the SDK thread run beside the frame, not before it: a notice that waits for
// this frame's update sees it happen; the frame's end still waits for the notice.
TEST(SimulatedNetworks, NoticesRunWhileTheFrameRuns) {
  testing::TestWorld world(WithSdks());
  // All three are atomic because the notice on the SDK thread and the frame on the main thread use
  // them at the same time.
  std::atomic<bool> updated{false}, sawUpdate{false}, done{false};
  detail::SdkThread& thread = Sdks().thread();
  thread.Post(0, [&] {
    // The deadline turns a hang into a failure: if the frame waited for the notice before
    // updating, neither could go on, and the loop would give up after ten seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!updated.load() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    // Read again after the loop, since the loop also ends on the deadline, with the flag still
    // false.
    sawUpdate = updated.load();
    done = true;
  });
  // The pointer is set before the step, so the first Update already has somewhere to write.
  world.CreateObject("Frame")->AddComponent<FrameGoesOn>()->updated = &updated;
  world.Step();
  EXPECT_TRUE(done) << "the frame's end waits for the notice";
  EXPECT_TRUE(sawUpdate);
}

TEST(SimulatedNetworks, InitialisationAnswersComeOnTheMainThreadAndAdNoticesOnTheSdkThread) {
  testing::TestWorld world(WithSdks());
  Listener listener;
  Sdks().unityAds().Initialize("game", false, &listener);
  std::vector<std::thread::id> kidozThreads, yandexThreads;
  Sdks().kidoz().onInitSuccess.Add([&](const kidoz::Text&) { kidozThreads.push_back(std::this_thread::get_id()); });
  Sdks().kidoz().Init("publisher", "token");
  auto loader = Sdks().yandex().CreateLoader(yandex::AdKind::Rewarded);
  // Subscribed before LoadAd, so the notice can't come before there is a handler for it.
  loader->OnAdLoaded.Add([&](std::shared_ptr<yandex::FullScreenAd>) { yandexThreads.push_back(std::this_thread::get_id()); });
  loader->LoadAd({"unit"});
  for (int i = 0; i < 60; ++i) world.Step(1.f / 60);
  EXPECT_THAT(listener.threads, ElementsAre(std::this_thread::get_id()));
  EXPECT_TRUE(Sdks().unityAds().isInitialized());
  EXPECT_THAT(kidozThreads, ElementsAre(std::this_thread::get_id()));
  // The size is asserted first because the next line indexes the vector, which would be out of
  // bounds if no notice had come.
  ASSERT_EQ(yandexThreads.size(), 1u);
  EXPECT_NE(yandexThreads[0], std::this_thread::get_id());
}

TEST(SimulatedNetworks, AShownKidozAdIsThePanelWhoseCloseButtonClosesIt) {
  testing::TestWorld world(WithSdks(testing::Settings({"kidoz.latency=0", "kidoz.showtime=0"})));
  int closed = 0;
  Sdks().kidoz().rewardedClosed.Add([&](const kidoz::Text&) { ++closed; });
  // No LoadRewarded comes first: with a latency of 0, ShowRewarded alone has the panel up after
  // one step.
  Sdks().kidoz().ShowRewarded();
  world.Step();
  SimulatedAdPanel& panel = Sdks().panel();
  ASSERT_TRUE(panel.isShown());
  panel.closeButton()->GetComponent<Button>()->onClick.Invoke();
  world.StepFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panel.isShown());
}

// The window's focus and minimise events are the app's background and foreground for the
// SDKs' app-state notices, each change once.
TEST(SimulatedNetworks, TheWindowSendsTheAppToTheBackgroundAndBackOncePerChange) {
  // Input takes the place of the UI here, since the window events go in through the InputSystem's
  // queue and no panel is shown.
  testing::TestWorld world({.install = [](Context& c) {
    InstallNetwork(c);
    InstallInput(c);
    InstallAdSdks(c);
  }});
  std::vector<AppState> admob;
  std::vector<bool> yandex;
  Sdks().mobileAds().AppStateChanged().Add([&](AppState s) { admob.push_back(s); });
  Sdks().yandex().AppStateChanged().Add([&](bool inBackground) { yandex.push_back(inBackground); });
  // Four events make two changes: FocusLost and Minimized together give one background notice,
  // Restored and FocusGained together one foreground notice.
  for (PlatformEventType type : {PlatformEventType::FocusLost, PlatformEventType::Minimized,
                                 PlatformEventType::Restored, PlatformEventType::FocusGained}) {
    PlatformEvent e;
    e.type = type;
    InputSystem::current()->Queue(e);
    // Each event gets its own frames, so a repeated notice would show up instead of being merged
    // with its neighbour in one frame.
    world.StepFrames(2);
  }
  EXPECT_THAT(admob, ElementsAre(AppState::Background, AppState::Foreground));
  EXPECT_THAT(yandex, ElementsAre(true, false));
}

// The simulated networks draw their fill chances from the device's own generator: loads leave
// the game's random sequence as it was.
TEST(SimulatedNetworks, FillChancesLeaveTheGamesRandomSequenceAlone) {
  // A fill of 0.5 leaves each load to chance, so the networks have a reason to draw random
  // numbers.
  testing::TestWorld world(WithSdks(testing::Settings({"yandex.fill=0.5", "ads.fill=0.5", "kidoz.fill=0.5"})));
  Random::InitState(7);
  const float expected[] = {Random::value(), Random::value()};
  // Seeding with 7 again rewinds the sequence; a single draw from the game's generator during the
  // loads would shift the values compared at the end.
  Random::InitState(7);
  auto loader = Sdks().yandex().CreateLoader(yandex::AdKind::Rewarded);
  // Four rounds over three networks make twelve loads, whose results don't matter; the null
  // callback ignores one of them.
  for (int i = 0; i < 4; ++i) {
    loader->LoadAd({"unit"});
    Sdks().mobileAds().Load(AdFormat::Rewarded, "unit", {}, nullptr);
    Sdks().kidoz().LoadRewarded(false);
  }
  // Runs the loads to their answers before comparing, so a draw made late, when a load is
  // answered, would be noticed too.
  world.StepFrames(60);
  EXPECT_EQ(Random::value(), expected[0]);
  EXPECT_EQ(Random::value(), expected[1]);
}

}  // namespace
}  // namespace engine
