/*
 * Checks the Yandex source and its units against a simulated SDK, with simulated time stepped by
 * hand and the results read from load lists, log texts and callback answers. Tests of formats,
 * app-open requests and banners go through a whole YandexImplementation, while those on failures,
 * missing ids and late notices build a single unit and pass it a player, an executor and the
 * configuration. Delays are tested by reading the load count on both sides of the moment when a
 * reload is due.
 */
#include "ads/yandex/yandex_implementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ads/tests/held_executor.h"
#include "ads/tests/network_fixture.h"
#include "engine/core/time.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using AdsType = Quor_common::AdsService::AdsType;

class YandexTest : public ads_test::NetworkFixture {
 protected:
  explicit YandexTest(std::vector<std::string> device = {}) : NetworkFixture(std::move(device)) {}
  engine::SimulatedYandexAds& sdk() { return ads.sdks().yandex(); }
};

TEST_F(YandexTest, UnitsOfTheAskedFormatsStartOnceTheNetworkIsReachable) {
  // Set before Init, so the source begins its wait without a network.
  ads.SetReachable(false);
  YandexImplementation yandex(container);
  yandex.Init({AdsType::Reward, AdsType::AppOpen});
  ads.StepFor(2.f);
  // All four formats are checked, asked for or not: with no network none may be ready or showing.
  for (AdsType type : {AdsType::Reward, AdsType::Interstitial, AdsType::Banner, AdsType::AppOpen}) {
    EXPECT_FALSE(yandex.IsReadyForShow(type));
    EXPECT_FALSE(yandex.IsExecutionNow(type));
  }
  EXPECT_THAT(sdk().loads(), IsEmpty());
  ads.SetReachable(true);
  ASSERT_TRUE(ads.StepUntil([&] { return yandex.IsReadyForShow(AdsType::Reward); }, 2.f));
  EXPECT_TRUE(ads.StepUntil([&] { return yandex.IsReadyForShow(AdsType::AppOpen); }, 1.f));
  // The exact list also shows that the two formats left out asked the SDK for nothing.
  EXPECT_THAT(sdk().loads(), ElementsAre("y-reward", "y-open"));
  EXPECT_THAT(ads.log().Texts(), Not(Contains("Yandex - Interstitial - Init")));
  EXPECT_EQ(yandex.PriorityId(), "yandex_standalone");
}

class YandexInLandscape : public YandexTest {
 protected:
  YandexInLandscape() : YandexTest({"orientation=landscape", "screen=1920x1080"}) {}
};

TEST_F(YandexInLandscape, LeavesTheAppOpenUnitOut) {
  YandexImplementation yandex(container);
  yandex.Init({AdsType::Reward, AdsType::AppOpen});
  ASSERT_TRUE(ads.StepUntil([&] { return yandex.IsReadyForShow(AdsType::Reward); }, 2.f));
  // The portrait test sees app-open ready within 1 s of the reward, so this extra second would be
  // enough for a load to show up.
  ads.StepFor(1.f);
  EXPECT_FALSE(yandex.IsReadyForShow(AdsType::AppOpen));
  EXPECT_THAT(sdk().loads(), ElementsAre("y-reward"));
}

// Needs no Init: the answer is there when the call returns, and the refusal is an error line in
// the log, where the Unity source throws.
TEST_F(YandexTest, TheRewardedInterstitialIsRefusedWithNoReward) {
  YandexImplementation yandex(container);
  std::vector<bool> answers;
  yandex.ShowRewardedInterstitial([&](bool r) { answers.push_back(r); });
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(ads.log().Errors(), Contains("Yandex cannot support rewardInterstitial"));
}

// The reward comes 0.1 s late. At 0.05 s after the close the unit is still waiting and counts as
// showing; by 0.25 s the reward has come, the answer is true and the show is over.
TEST_F(YandexTest, ALateRewardCountsAndTheUnitShowsUntilTheCloseHandling) {
  sdk().config().rewardLate = 0.1f;
  sdk().config().showTime = 0.f;
  YandexImplementation yandex(container);
  yandex.Init({AdsType::Reward});
  ASSERT_TRUE(ads.StepUntil([&] { return yandex.IsReadyForShow(AdsType::Reward); }, 2.f));
  std::vector<bool> answers;
  yandex.ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_TRUE(yandex.IsExecutionNow(AdsType::Reward)) << "from the show call";
  ads.StepFor(0.5f);
  ASSERT_TRUE(sdk().CloseShownAd());
  ads.StepFor(0.05f);
  EXPECT_TRUE(yandex.IsExecutionNow(AdsType::Reward)) << "waiting for the reward";
  EXPECT_THAT(answers, IsEmpty());
  ads.StepFor(0.2f);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(yandex.IsExecutionNow(AdsType::Reward));
  EXPECT_THAT(ads.log().Texts(), Contains("Yandex - Reward - Ad Dismissed: No reward! WAIT!"));
  EXPECT_THAT(ads.log().Texts(), Contains("Yandex - Reward - HandleOnClose: gain=True"));
}

TEST_F(YandexTest, AnInterstitialThatFailsToShowAnswersAndReloadsAfterTheNormalDelay) {
  sdk().config().showFail = true;
  YandexInterstitial unit;
  unit.Init(Player(), Executor(), provider->config);
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 2.f));
  int closed = 0;
  unit.Show([&] { ++closed; });
  ads.StepFor(0.05f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(unit.IsReadyToShow());
  // The ad that failed to show is destroyed, not kept for another try.
  EXPECT_EQ(sdk().destroyed(), 1);
  // Together with the 0.05 s above this makes 1.15 s, just past the normal delay of 1 s.
  ads.StepFor(1.1f);
  EXPECT_EQ(sdk().loads().size(), 2u) << "reloaded after 1 s, not 15";
}

TEST_F(YandexTest, AFailedRewardedShowAnswersFalseAndReloadsAfterTheErrorDelay) {
  sdk().config().showFail = true;
  YandexReward unit;
  unit.Init(Player(), Executor(), provider->config);
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 2.f));
  std::vector<bool> answers;
  unit.ShowReward([&](bool r) { answers.push_back(r); });
  // Past the normal delay of 1 s, so a count of one rules that delay out. The next 14 s bring the
  // total to 16, past the error delay of 15 s.
  ads.StepFor(2.f);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(sdk().loads().size(), 1u);
  ads.StepFor(14.f);
  EXPECT_EQ(sdk().loads().size(), 2u);
}

TEST_F(YandexTest, AnAppOpenUnitWithoutAnIdNeverLoads) {
  // Cleared before Init, so the unit meets the empty id on its first load.
  Store().Yandex_idAppOpen.clear();
  YandexAppOpen unit;
  unit.Init(Player(), Executor(), provider->config);
  // Longer than both reload delays, so a retry would have been seen too.
  ads.StepFor(20.f);
  EXPECT_THAT(sdk().loads(), IsEmpty());
  EXPECT_FALSE(unit.IsReadyToShow());
}

// Three changes of app state are raised: to the background, to the foreground while paused, and to
// the foreground after the pause. Only the last asks for a show, so the list holds the source
// once.
TEST_F(YandexTest, ComingBackToTheForegroundWithAnAdAsksToBeShownUnlessPaused) {
  YandexImplementation yandex(container);
  std::vector<IAdsImplementation*> requests;
  container.Resolve<IAppOpenEventDispatcher>()->OnOnAppOpenRequestToShow().Add(
      [&](IAdsImplementation* source) { requests.push_back(source); });
  yandex.Init({AdsType::AppOpen});
  ASSERT_TRUE(ads.StepUntil([&] { return yandex.IsReadyForShow(AdsType::AppOpen); }, 2.f));
  sdk().RaiseAppState(true);
  yandex.SetAppOpen_IsPaused(true);
  sdk().RaiseAppState(false);
  // Lets the notice be handled while the pause still holds, before the next line lifts it.
  ads.StepFor(0.1f);
  yandex.SetAppOpen_IsPaused(false);
  sdk().RaiseAppState(false);
  ads.StepFor(0.1f);
  EXPECT_THAT(requests, ElementsAre(&yandex));
  EXPECT_THAT(ads.log().Texts(), Contains("Yandex - AppOpen - App State is 'Background' - no actions"));
  EXPECT_THAT(ads.log().Texts(), Contains("Yandex - AppOpen - App State is 'Foreground' - PAUSED!"));
  EXPECT_THAT(ads.log().Texts(), Contains("Yandex - AppOpen - App State is 'Foreground' - SHOW Request!"));
}

TEST_F(YandexTest, ABannerHiddenPastItsRefreshIsReplacedWhenShownAgainButNotWhileTimeStands) {
  YandexImplementation yandex(container);
  yandex.Init({AdsType::Banner});
  ASSERT_TRUE(ads.StepUntil([&] { return yandex.IsReadyForShow(AdsType::Banner); }, 2.f));
  const engine::Vector2 size = yandex.GetBannerSize();
  // The width is that of the safe area, where the Unity banner takes the whole screen.
  EXPECT_EQ(size.x, engine::Screen::safeArea().width);
  // The cast cuts off the fraction: at 420 dpi, 50 x 420 / 160 = 131.25 becomes 131.
  EXPECT_EQ(size.y, static_cast<int>(50 * engine::Screen::dpi() / 160.f)) << "a phone under 6.5 inches";
  engine::Time::SetTimeScale(0.f);
  // With the time scale at 0 these 70 s add no game time, so the refresh does not come nearer.
  ads.StepFor(70.f, 0.1f);
  EXPECT_EQ(sdk().loads().size(), 1u) << "the refresh counts game time";
  engine::Time::SetTimeScale(1.f);
  // Now game time does pass and the refresh falls due, but a hidden banner is not replaced until
  // ShowBanner below.
  ads.StepFor(61.f, 0.1f);
  EXPECT_EQ(sdk().loads().size(), 1u) << "waits until the banner is wanted";
  yandex.ShowBanner();
  ads.StepFor(0.1f);
  EXPECT_EQ(sdk().loads().size(), 2u);
  EXPECT_TRUE(yandex.IsReadyForShow(AdsType::Banner)) << "still counted as loaded";
  EXPECT_THAT(ads.log().Texts(), Contains("Yandex - Banner - Updating exist banner"));
  yandex.HideBanner();
  EXPECT_EQ(yandex.GetBannerSize(), size) << "the stored size, also while hidden";
}

// Nothing of an SDK notice reaches the unit before the hand-over to the main thread runs.
TEST_F(YandexTest, SdkNoticesChangeNothingUntilTheMainThreadRunsThem) {
  // Keeps handed-over work until RunAll, which makes the gap between the SDK's answer and its
  // handling visible.
  auto held = std::make_shared<ads_test::HeldExecutor>();
  YandexReward unit;
  unit.Init(Player(), held, provider->config);
  ads.StepFor(1.f);
  ASSERT_EQ(held->threads().size(), 1u) << "the load answer was handed over";
  EXPECT_NE(held->threads()[0], std::this_thread::get_id());
  EXPECT_FALSE(unit.IsReadyToShow());
  // Even the log line belongs to the handed-over work, so it is missing until RunAll.
  EXPECT_THAT(ads.log().Texts(), Not(Contains("Yandex - Reward - Loaded")));
  held->RunAll();
  EXPECT_TRUE(unit.IsReadyToShow());
}

// A reward that comes after its ad was answered and let go pays no later ad.
TEST_F(YandexTest, ARewardThatComesAfterTheWaitIsNotCountedForTheNextAd) {
  // Longer than the unit waits after a close, so the first ad is answered false before its reward
  // arrives.
  sdk().config().rewardLate = 2.5f;
  sdk().config().showTime = 0.f;
  YandexReward unit;
  unit.Init(Player(), Executor(), provider->config);
  std::vector<bool> answers;
  for (int round = 0; round < 2; ++round) {
    // Up to 20 s leaves room for the reload between the rounds, even after the longer error delay.
    ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 20.f)) << round;
    unit.ShowReward([&](bool r) { answers.push_back(r); });
    // One step lets the show begin, so that CloseShownAd finds an ad to close.
    ads.world().Step();
    if (round == 1) {
      ads.StepFor(1.f);  // the first ad's late reward arrives while the second one shows
      // The second ad gets no reward of its own, so a true in its answer could only come from the
      // first ad's late one.
      sdk().config().reward = false;
    }
    ASSERT_TRUE(sdk().CloseShownAd()) << round;
    ads.StepFor(0.5f);
  }
  // Gives the second wait time to end, so that both answers are in before they are compared.
  ads.StepFor(2.f);
  EXPECT_THAT(answers, ElementsAre(false, false));
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
