#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/context.h"
#include "engine/net/network_system.h"
#include "engine/platform/ad_sdks.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/test_world.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

testing::TestWorldOptions WithSdks(DeviceSettings settings = {}) {
  return {.install = [](Context& c) {
            InstallNetwork(c);
            InstallAdSdks(c);
          },
          .device = std::move(settings)};
}

AdSdks& Sdks() { return *CurrentSlot<AdSdks>::instance; }

TEST(SimulatedNetworks, EachNetworkReadsItsOwnSettings) {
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

class Listener final : public unityads::IInitializationListener {
 public:
  void OnInitializationComplete() override { threads.push_back(std::this_thread::get_id()); }
  void OnInitializationFailed(unityads::InitializationError, const std::string&) override {}
  std::vector<std::thread::id> threads;
};

TEST(SimulatedNetworks, InitialisationAnswersComeOnTheMainThreadAndAdNoticesOnTheSdkThread) {
  testing::TestWorld world(WithSdks());
  Listener listener;
  Sdks().unityAds().Initialize("game", false, &listener);
  std::vector<std::thread::id> kidozThreads, yandexThreads;
  Sdks().kidoz().onInitSuccess.Add([&](const kidoz::Text&) { kidozThreads.push_back(std::this_thread::get_id()); });
  Sdks().kidoz().Init("publisher", "token");
  auto loader = Sdks().yandex().CreateLoader(yandex::AdKind::Rewarded);
  loader->OnAdLoaded.Add([&](std::shared_ptr<yandex::FullScreenAd>) { yandexThreads.push_back(std::this_thread::get_id()); });
  loader->LoadAd({"unit"});
  for (int i = 0; i < 60; ++i) world.Step(1.f / 60);
  EXPECT_THAT(listener.threads, ElementsAre(std::this_thread::get_id()));
  EXPECT_TRUE(Sdks().unityAds().isInitialized());
  EXPECT_THAT(kidozThreads, ElementsAre(std::this_thread::get_id()));
  ASSERT_EQ(yandexThreads.size(), 1u);
  EXPECT_NE(yandexThreads[0], std::this_thread::get_id());
}

TEST(SimulatedNetworks, AShownKidozAdIsThePanelWhoseCloseButtonClosesIt) {
  testing::TestWorld world(WithSdks(testing::Settings({"kidoz.latency=0", "kidoz.showtime=0"})));
  int closed = 0;
  Sdks().kidoz().rewardedClosed.Add([&](const kidoz::Text&) { ++closed; });
  Sdks().kidoz().ShowRewarded();
  world.Step();
  SimulatedAdPanel& panel = Sdks().panel();
  ASSERT_TRUE(panel.isShown());
  panel.closeButton()->GetComponent<Button>()->onClick.Invoke();
  world.StepFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panel.isShown());
}

}  // namespace
}  // namespace engine
