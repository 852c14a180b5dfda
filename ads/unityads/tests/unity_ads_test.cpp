/*
 * Drives the Unity Ads source against a simulated SDK, moving simulated time forward by hand and
 * then checking the SDK's load calls, the log texts and the answers given to callbacks. Tests of
 * loading and showing go through StartReward, which takes a whole source from Init to a loaded
 * rewarded ad; the hand-over test builds a UnityAdsReward alone with an executor that holds its
 * work. The start state is static in UnityAdsImplementation, so a test that starts a source needs
 * that state to be NotStarted when it begins.
 */
#include "ads/unityads/unity_ads_implementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ads/tests/held_executor.h"
#include "ads/tests/network_fixture.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using AdsType = Quor_common::AdsService::AdsType;
using engine::unityads::ShowCompletionState;

class UnityAdsTest : public ads_test::NetworkFixture {
 protected:
  explicit UnityAdsTest(std::vector<std::string> device = {}) : NetworkFixture(std::move(device)) {}
  engine::SimulatedUnityAds& sdk() { return ads.sdks().unityAds(); }
  // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, so the
  // calling test runs on with a reward that never loaded.
  void StartReward(UnityAdsImplementation& unity) {
    unity.Init({AdsType::Reward});
    ASSERT_TRUE(ads.StepUntil([&] { return unity.IsReadyForShow(AdsType::Reward); }, 3.f));
  }
};

TEST_F(UnityAdsTest, StartsTheSdkAndTheAskedUnitsOnce) {
  UnityAdsImplementation unity(container);
  StartReward(unity);
  EXPECT_EQ(sdk().initializeCalls(), 1);
  EXPECT_EQ(sdk().gameId(), "u-game");
  EXPECT_TRUE(sdk().testMode());
  EXPECT_EQ(UnityAdsImplementation::state(), InitState::Finished);
  // A repeated notice stops at the _isInitedAready check in Complete, so neither the log line nor
  // the start of the units comes twice.
  unity.OnInitializationComplete();
  EXPECT_EQ(Count("Unity Ads initialization complete."), 1);
  EXPECT_EQ(Count("UnityAds - Reward - Init"), 1) << "the notice and the poll both saw the SDK ready";
  EXPECT_THAT(sdk().loads(), ElementsAre("u-reward"));
  EXPECT_EQ(unity.Description(), "Standalone 4.4.1");
  // The interstitial was not asked for, so its unit was never initialised and its loaded flag
  // stays false.
  EXPECT_FALSE(unity.IsReadyForShow(AdsType::Interstitial));
}

// The second object has its own _isInitedAready but shares the static state, which the first left
// at Finished. InitUnityAds therefore throws, and the test finds the message in the error log
// instead of catching it, since the throw happens in the network wait's callback and not in Init.
TEST_F(UnityAdsTest, ASecondStartInOneRunIsAProgrammingError) {
  UnityAdsImplementation first(container);
  StartReward(first);
  UnityAdsImplementation second(container);
  second.Init({AdsType::Reward});
  ads.StepFor(0.1f);
  EXPECT_THAT(ads.log().Errors(), Contains(HasSubstr("UnityAds init error!")));
}

class UnityAdsFailingInit : public UnityAdsTest {
 protected:
  UnityAdsFailingInit() : UnityAdsTest({"unityads.initfail=1"}) {}
};

TEST_F(UnityAdsFailingInit, IsOnlyLoggedAndTheUnitsNeverStart) {
  UnityAdsImplementation unity(container);
  unity.Init({AdsType::Reward});
  ads.StepFor(3.f);
  EXPECT_THAT(ads.log().Texts(),
              Contains("Unity Ads Initialization Failed: INTERNAL_ERROR - Simulated initialisation failure."));
  // The failure notice writes a log line and leaves the state alone, so it stays at Started and
  // another start in this process would throw.
  EXPECT_EQ(UnityAdsImplementation::state(), InitState::Started);
  EXPECT_THAT(sdk().loads(), IsEmpty());
}

TEST_F(UnityAdsTest, AppOpenAnswersAtOnceAndIsNeverPaused) {
  UnityAdsImplementation unity(container);
  int closed = 0;
  unity.ShowAppOpen([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  unity.SetAppOpen_IsPaused(true);
  EXPECT_FALSE(unity.AppOpen_IsPaused());
  EXPECT_THROW(unity.ShowRewardedInterstitial([](bool) {}), std::logic_error);
}

// Three shows end as SKIPPED, UNKNOWN and, left to finish by itself, COMPLETED, which gives the
// answers false, false, true. Each round must wait for a new load, because Show clears the loaded
// flag before it calls the SDK.
TEST_F(UnityAdsTest, AShowIsNotReadyUntilTheNextLoadAndOnlyACompletedShowRewards) {
  UnityAdsImplementation unity(container);
  StartReward(unity);
  std::vector<bool> answers;
  unity.ShowReward([&](bool r) { answers.push_back(r); });
  EXPECT_FALSE(unity.IsReadyForShow(AdsType::Reward)) << "even while the ad is on screen";
  ads.StepFor(0.1f);
  EXPECT_TRUE(unity.IsExecutionNow(AdsType::Reward));
  ASSERT_TRUE(sdk().CloseShownAd(ShowCompletionState::SKIPPED));
  // Gives the handed-over completion time to run, so that the wait below starts from a closed ad.
  ads.StepFor(0.05f);
  ASSERT_TRUE(ads.StepUntil([&] { return unity.IsReadyForShow(AdsType::Reward); }, 3.f));
  unity.ShowReward([&](bool r) { answers.push_back(r); });
  ads.StepFor(0.1f);
  ASSERT_TRUE(sdk().CloseShownAd(ShowCompletionState::UNKNOWN));
  ads.StepFor(0.05f);
  ASSERT_TRUE(ads.StepUntil([&] { return unity.IsReadyForShow(AdsType::Reward); }, 3.f));
  unity.ShowReward([&](bool r) { answers.push_back(r); });
  // Nothing closes this ad by hand: 2.5 s is enough for the simulated show to run out and
  // complete.
  ads.StepFor(2.5f);
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(UnityAdsTest, ALoadWhileLoadedDoesNothing) {
  UnityAdsImplementation unity(container);
  StartReward(unity);
  const std::size_t loads = sdk().loads().size();
  unity.reward().LoadAd();
  EXPECT_EQ(sdk().loads().size(), loads);
}

// The load count is read about 1 s and 16 s after the show: still one at first, so the error delay
// is being kept, then two.
TEST_F(UnityAdsTest, AShowFailureAnswersFalseAndReloadsAfterTheErrorDelay) {
  sdk().config().showFail = true;
  UnityAdsImplementation unity(container);
  StartReward(unity);
  std::vector<bool> answers;
  unity.ShowReward([&](bool r) { answers.push_back(r); });
  ads.StepFor(1.f);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(ads.log().Texts(),
              Contains("UnityAds - Reward - OnFailedToOpen: 'u-reward - VIDEO_PLAYER_ERROR - Simulated show failure.'"));
  EXPECT_EQ(sdk().loads().size(), 1u);
  ads.StepFor(15.f);
  EXPECT_EQ(sdk().loads().size(), 2u);
}

class UnityAdsTablet : public UnityAdsTest {
 protected:
  // About 7 inches at 320 dpi.
  UnityAdsTablet() : UnityAdsTest({"screen=1200x1920", "dpi=320", "unityads.fill=0"}) {}
};

TEST_F(UnityAdsTablet, ABannerWhoseFirstLoadFailsIsNeverReadyAndSizesFollowTheDiagonal) {
  UnityAdsImplementation unity(container);
  unity.Init({AdsType::Banner});
  // Longer than the error delay after which a full-screen unit would load again, so a count of one
  // shows that the banner does not retry.
  ads.StepFor(30.f, 0.1f);
  EXPECT_FALSE(unity.IsReadyForShow(AdsType::Banner));
  EXPECT_EQ(sdk().loads().size(), 1u) << "never reloaded";
  EXPECT_THAT(ads.log().Texts(), Contains("UnityAds - Banner - OnLoadFailed: 'No fill.'"));
  EXPECT_EQ(unity.GetBannerSize(), (engine::Vector2{0, 0}));
  EXPECT_GT(UnityAdsBanner::DeviceDiagonalInInches(), 6.5f);
  // At 320 dpi one dp is 2 pixels: 90 dp gives 180 above 6.5 inches, 50 dp gives 100 below. The
  // width is the screen's in both cases.
  EXPECT_EQ(UnityAdsBanner::BannerSizeFor(true, 7.f), (engine::Vector2{1200, 180}));
  EXPECT_EQ(UnityAdsBanner::BannerSizeFor(true, 5.f), (engine::Vector2{1200, 100}));
}

// Nothing of an SDK notice reaches the unit before the hand-over to the main thread runs.
TEST_F(UnityAdsTest, SdkNoticesChangeNothingUntilTheMainThreadRunsThem) {
  // A lone unit does not start the SDK, so the test does it, with no listener to notify.
  sdk().Initialize("u-game", true, nullptr);
  ads.StepFor(1.f);
  ASSERT_TRUE(sdk().isInitialized());
  auto held = std::make_shared<ads_test::HeldExecutor>();
  UnityAdsReward unit;
  unit.Init(Player(), held, provider->config);
  ads.StepFor(1.f);
  ASSERT_EQ(held->threads().size(), 1u) << "the load answer was handed over";
  // The SDK answers on a thread of its own, which is why the units may not touch their flags
  // directly in a notice.
  EXPECT_NE(held->threads()[0], std::this_thread::get_id());
  EXPECT_FALSE(unit.IsReadyToShow());
  held->RunAll();
  EXPECT_TRUE(unit.IsReadyToShow());
}

TEST_F(UnityAdsTest, AShowIsAnsweredOnceHoweverOftenTheSdkCompletesIt) {
  UnityAdsImplementation unity(container);
  StartReward(unity);
  std::vector<bool> answers;
  unity.ShowReward([&](bool r) { answers.push_back(r); });
  ads.StepFor(0.1f);
  // The listener methods are called directly to imitate an SDK that reports one show three times.
  // The first report uses up the callback, so neither the skip nor the failure adds a false.
  unity.reward().OnShowComplete("u-reward", ShowCompletionState::COMPLETED);
  unity.reward().OnShowComplete("u-reward", ShowCompletionState::SKIPPED);
  unity.reward().OnShowFailure("u-reward", engine::unityads::ShowError::INTERNAL_ERROR, "late");
  ads.StepFor(0.1f);
  EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds
