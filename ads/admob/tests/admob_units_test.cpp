/*
 * Drives the ad units against a simulated ads SDK in a stepped test world, so waits of many
 * seconds are walked through frame by frame. The fixture creates the coroutine player and the
 * dispatcher that each unit's Init takes, and Init sends the first load request. A typical test
 * then steps until the unit is ready, shows the ad, closes it through the simulator and checks the
 * callback answers, the number of loads and the log. Simulator settings are changed between these
 * steps, so the order of a setting and the step it should affect matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ads/admob/admob_banner.h"
#include "ads/admob/admob_interstitial.h"
#include "ads/admob/admob_request_creator.h"
#include "ads/admob/admob_reward.h"
#include "ads/tests/ads_test_world.h"
#include "ads/tests/held_executor.h"
#include "engine/core/time.h"
#include "services/bootstrap/service_objects.h"
#include "services/general/main_thread_dispatcher.h"

namespace QuorSubmodules::QuorAds {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using General = QuorCommon::General::GlobalCoroutinePlayer;

using ads_test::HeldExecutor;

// The two delays are far apart by default, 1 s and 15 s, so the load count at a given moment tells
// which of them a unit waited for.
QuorCommon::App::AppConfig Config(int normal = 1, int error = 15) {
  QuorCommon::App::AppConfig config;
  QuorCommon::App::MobileStoreConfig& gp = config.MobileStoreConfigs[QuorCommon::App::StoreId::STORE_GOOGLEPLAY];
  gp.Admob_idReward = "unit-reward";
  gp.Admob_idInterstitial = "unit-inter";
  gp.Admob_idRewardInterstitial = "unit-ri";
  gp.Admob_idBanner = "unit-banner";
  gp.Admob_waitLoadAfterNormalSeconds = normal;
  gp.Admob_waitLoadAfterErrorSeconds = error;
  return config;
}

class AdmobUnits : public ::testing::Test {
 protected:
  // Both objects must exist before Start, since Init receives them. The latency of 0.5 s is what
  // the step lengths below are built around: 0.4 s falls before an answer and 1 s after it.
  AdmobUnits() {
    player = QuorCommon::General::Installers::Unowned(ads.world().CreateWith<General>("Player"));
    dispatcher = QuorCommon::General::Installers::Unowned(
        ads.world().CreateWith<QuorCommon::General::MainThreadDispatcher>("Dispatcher"));
    ads.ads().config().latency = 0.5f;
  }

  // A template because the units are used as separate types that take the same Init arguments; no
  // common base is needed here.
  template <class Unit>
  void Start(Unit& unit, const QuorCommon::App::AppConfig& config = Config()) {
    unit.Init(player, dispatcher, config);
  }
  // Counts load requests, not loaded ads, so a request that ended in a failure is included and a
  // retry shows up as one more.
  std::size_t Loads() { return ads.ads().loads().size(); }
  // A failed ASSERT returns from this helper only; the calling test carries on and is still
  // reported as failed.
  void CloseShownAd() { ASSERT_TRUE(ads.ads().CloseShownAd()); }

  // Declared first so that it is destroyed last, after the two pointers to objects created in its
  // world.
  ads_test::AdsWorld ads;
  std::shared_ptr<General> player;
  std::shared_ptr<QuorCommon::General::MainThreadDispatcher> dispatcher;
};

TEST_F(AdmobUnits, LoadsOneAdAheadAndIsReadyOnlyOnceTheAnswerReachedTheMainThread) {
  AdmobReward unit;
  Start(unit);
  EXPECT_THAT(ads.log().Texts(), ElementsAre("Admob - Reward - Init", "Admob - Reward - LoadAd"));
  ASSERT_EQ(Loads(), 1u);
  EXPECT_EQ(ads.ads().loads()[0].unitId, "unit-reward");
  EXPECT_FALSE(unit.IsReadyToShow());
  ads.StepFor(0.4f);
  EXPECT_FALSE(unit.IsReadyToShow()) << "the SDK answers after its latency";
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - Reward - OnLoaded"));
  // Five seconds is well past the normal delay of 1 s, so a reload wrongly started by the load
  // itself would raise the count.
  ads.StepFor(5.f);
  EXPECT_EQ(Loads(), 1u) << "one ad is kept until shown";
}

TEST_F(AdmobUnits, SdkNoticesArriveOnAnotherThreadAndChangeNothingUntilTheMainThreadRunsThem) {
  // Takes the dispatcher's place and keeps the work handed to it until RunAll, which opens a gap
  // between the SDK's answer and its handling in which the unit can be inspected.
  auto held = std::make_shared<HeldExecutor>();
  AdmobReward unit;
  unit.Init(player, held, Config());
  ads.StepFor(1.f);
  ASSERT_EQ(held->threads().size(), 1u) << "the load answer was handed over";
  EXPECT_NE(held->threads()[0], std::this_thread::get_id());
  EXPECT_FALSE(unit.IsReadyToShow()) << "no state was touched on the SDK thread";
  EXPECT_THAT(ads.log().Texts(), ::testing::Not(Contains("Admob - Reward - OnLoaded")));
  held->RunAll();
  EXPECT_TRUE(unit.IsReadyToShow());
}

// Show is tried both before Init and while the first load is under way. The 3 s that follow let
// that load finish, which proves that a refused Show is dropped and not kept for when the ad
// arrives.
TEST_F(AdmobUnits, ShowWhileNotReadyDoesNothingAndNeverCallsBack) {
  AdmobReward reward;
  AdmobInterstitial inter;
  int calls = 0;
  reward.Show([&](bool) { ++calls; });
  inter.Show([&] { ++calls; });
  Start(reward);
  reward.Show([&](bool) { ++calls; });
  ads.StepFor(3.f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ads.ads().shownAd(), nullptr);
}

// When the reward notice comes relative to the close, and what the caller hears when.
struct RewardCase {
  const char* name;
  bool reward;
  float rewardLate;          // seconds after the close; 0: before it
  // Can differ from reward: a reward that comes too late is still answered with false.
  bool expected;
  float answeredWithin;      // seconds after the close
  bool showingAfterClose;    // still counted as showing in the frame after the close
};

class AdmobRewardTiming : public AdmobUnits, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdmobRewardTiming, ReportsTheRewardOnceWithTheLateWait) {
  const RewardCase c = GetParam();
  ads.ads().config().reward = c.reward;
  ads.ads().config().rewardLate = c.rewardLate;
  ads.ads().config().showTime = 0;
  AdmobReward unit;
  Start(unit);
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  std::vector<bool> answers;
  unit.Show([&](bool r) { answers.push_back(r); });
  // The ad is still up after these frames, so the test itself picks the moment of the close.
  ads.world().StepFrames(2);  // a notice reaches the main thread by the next frame
  EXPECT_TRUE(unit.IsExecutingNow());
  CloseShownAd();
  const double closedAt = engine::Time::realtimeSinceStartupAsDouble();
  ads.world().StepFrames(2);
  // Still true while the unit waits for a late reward; false at once when the reward was known
  // before the close.
  EXPECT_EQ(unit.IsExecutingNow(), c.showingAfterClose);
  ASSERT_TRUE(ads.StepUntil([&] { return !answers.empty(); }, 1.f));
  EXPECT_LE(engine::Time::realtimeSinceStartupAsDouble() - closedAt, c.answeredWithin + 1e-3);
  // Runs past the latest reward, 1 s after the close, so that a late notice has its chance to
  // produce a second answer.
  ads.StepFor(2.f);
  EXPECT_THAT(answers, ElementsAre(c.expected)) << "one answer only";
  EXPECT_FALSE(unit.IsExecutingNow());
}

// The last two cases fix the end of the wait: with no reward, or one due after 1 s, the answer is
// false within 0.30 s. A reward after 0.1 s is still counted and answered by 0.15 s. The names
// become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdmobRewardTiming,
    ::testing::Values(RewardCase{"BeforeTheClose", true, 0.f, true, 0.05f, false},
                      RewardCase{"ATenthAfterTheClose", true, 0.1f, true, 0.15f, true},
                      RewardCase{"Never", false, 0.f, false, 0.30f, true},
                      RewardCase{"AfterTheWait", true, 1.f, false, 0.30f, true}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// The first ad's reward is due 1 s after its close, when false has been answered already but the
// second ad is not yet ready: that takes the 1 s delay and 0.5 s of latency. A reward kept from
// then would turn the second answer into true.
TEST_F(AdmobUnits, ARewardThatComesAfterTheWaitIsNotCountedForTheNextAd) {
  ads.ads().config().rewardLate = 1.f;
  ads.ads().config().showTime = 0;
  AdmobReward unit;
  Start(unit);
  std::vector<bool> answers;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 5.f)) << round;
    unit.Show([&](bool r) { answers.push_back(r); });
    ads.world().Step();
    // The second ad gives no reward of its own, so a true in round 1 could come only from the
    // first ad.
    if (round == 1) ads.ads().config().reward = false;
    CloseShownAd();
    ads.StepFor(0.5f);
  }
  ads.StepFor(2.f);
  EXPECT_THAT(answers, ElementsAre(false, false));
}

// Two frames after the close are enough here, whereas AdmobReward in the same situation still
// counts as showing because it waits for a late reward.
TEST_F(AdmobUnits, RewardedInterstitialClosedWithoutTheRewardAnswersFalseAtOnce) {
  ads.ads().config().reward = false;
  ads.ads().config().showTime = 0;
  AdmobRewardedInterstitial unit;
  Start(unit);
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  std::vector<bool> answers;
  unit.Show([&](bool r) { answers.push_back(r); });
  ads.world().Step();
  CloseShownAd();
  ads.world().StepFrames(2);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - RewardedInterstitial - OnClosed: gain=False"));
}

TEST_F(AdmobUnits, ReloadsAfterTheNormalDelayWhenUsedAndAfterTheErrorDelayWhenAShowFails) {
  ads.ads().config().showTime = 0;
  AdmobInterstitial unit;
  Start(unit);
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  int closes = 0;
  unit.Show([&] { ++closes; });
  ads.world().Step();
  CloseShownAd();
  ads.world().StepFrames(2);  // a notice reaches the main thread by the next frame
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Loads(), 1u);
  // Just past the 1 s delay, which had not run out when the count was still 1 above.
  ads.StepFor(1.05f);
  EXPECT_EQ(Loads(), 2u) << "after the normal delay of 1 s";

  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  ads.ads().config().showFailCode = 7;
  unit.Show([&] { ++closes; });
  ads.world().StepFrames(2);
  EXPECT_EQ(closes, 2) << "a failure to open answers the caller";
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - Interstitial - OnFailedToOpen: 'Simulated ad failed to show.'"));
  // The two steps bracket the error delay: 14.5 s is too early, and 15.1 s in total is past it.
  ads.StepFor(14.5f);
  EXPECT_EQ(Loads(), 2u);
  ads.StepFor(0.6f);
  EXPECT_EQ(Loads(), 3u) << "after the error delay of 15 s";
}

// Times from Init: the load fails at about 0.5 s, so the retries come near 15.5 s and 31 s. The
// checks at 16.5 s and 32 s therefore see 2 and 3 loads.
TEST_F(AdmobUnits, AFailedLoadIsRetriedAfterTheErrorDelayForeverAndTheUnitRecovers) {
  ads.ads().config().fill = 0;
  AdmobReward unit;
  Start(unit);
  ads.StepFor(1.f);
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - Reward - OnLoadFail: 'No fill.'"));
  ads.StepFor(15.5f);
  EXPECT_EQ(Loads(), 2u);
  ads.StepFor(15.5f);
  EXPECT_EQ(Loads(), 3u);
  // The third load has already failed by now, near 31.5 s. The next one starts near 46.5 s and
  // answers 0.5 s later, which is inside the 16 s limit.
  ads.ads().config().fill = 1;
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 16.f));
}

TEST_F(AdmobUnits, ASecondReloadRequestWhileOneIsPendingStartsNoSecondWait) {
  AdmobReward unit;
  Start(unit, Config(1, 3));
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  unit.RequestNewAdAfter(3.f);
  EXPECT_FALSE(unit.IsReadyToShow()) << "the kept ad is destroyed";
  ads.StepFor(1.f);
  // Had this request replaced the first, the load would come 2 s after the first request. The
  // checks at 2.5 s and 3.1 s show that it comes at 3 s instead.
  unit.RequestNewAdAfter(1.f);
  ads.StepFor(1.5f);
  EXPECT_EQ(Loads(), 1u) << "the first wait and its delay stand";
  ads.StepFor(0.6f);
  EXPECT_EQ(Loads(), 2u);
  ads.StepFor(5.f);
  EXPECT_EQ(Loads(), 2u);
}

TEST_F(AdmobUnits, ReloadAndLateRewardWaitsRunInRealTimeAtTimeScaleZero) {
  ads.ads().config().reward = false;
  ads.ads().config().showTime = 0;
  // Waits in scaled time would not advance at all at scale 0, so the answer and the second load
  // prove that both waits use real time.
  engine::Time::SetTimeScale(0);
  AdmobReward unit;
  Start(unit);
  ASSERT_TRUE(ads.StepUntil([&] { return unit.IsReadyToShow(); }, 1.f));
  std::vector<bool> answers;
  unit.Show([&](bool r) { answers.push_back(r); });
  ads.world().Step();
  CloseShownAd();
  ads.StepFor(0.5f);
  EXPECT_THAT(answers, ElementsAre(false));
  ads.StepFor(1.f);
  EXPECT_EQ(Loads(), 2u);
  // The scale is set through a static call and not through the fixture, so it is put back for the
  // tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(AdmobUnits, BannerLoadsHiddenShowsAndReportsItsHeightWith25More) {
  AdmobBanner banner;
  Start(banner);
  // Comes before the load has answered, so there is no banner to hide yet and the call ends in a
  // log line.
  banner.Hide();
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - Banner - Can't Hide: False"));
  ASSERT_TRUE(ads.StepUntil([&] { return banner.IsReadyToShow(); }, 1.f));
  EXPECT_EQ(banner.GetBannerSize(), engine::Vector2(0, 0)) << "loaded but hidden";
  banner.Show();
  EXPECT_TRUE(banner.IsExecutingNow());
  // Only the height gets the extra 25, giving 115; the width is reported as it is.
  EXPECT_EQ(banner.GetBannerSize(), engine::Vector2(1080, 90 + 25));
  banner.Show();
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - Banner - Can't Show: True, False"));
}

// Needs no ad unit and so no fixture, just a world of its own whose log can be read.
TEST(AdmobRequestCreator, ExtrasFollowTheStoreFlagsAndTestDevicesAreCopiedAndLogged) {
  engine::testing::TestWorld world;
  struct Case {
    bool npa, ratingG;
    std::map<std::string, std::string> extras;
  };
  for (const Case& c : {Case{false, false, {}}, Case{true, false, {{"npa", "1"}}},
                        Case{true, true, {{"npa", "1"}, {"max_ad_content_rating", "G"}}}}) {
    QuorCommon::App::MobileStoreConfig config;
    config.Admob_useNpa = c.npa;
    config.Admob_useMaxContentRatingG = c.ratingG;
    EXPECT_EQ(AdmobRequestCreator::Inst().CreateAdRequest(config).extras, c.extras);
  }
  QuorCommon::App::MobileStoreConfig config;
  std::optional<engine::RequestConfiguration> none = AdmobRequestCreator::Inst().CreateRequestConfiguration(config);
  ASSERT_TRUE(none.has_value());
  // Tags that no flag asks for stay unset, which is a different state from an explicit false.
  EXPECT_FALSE(none->tagForUnderAgeOfConsent.has_value());
  EXPECT_FALSE(none->tagForChildDirectedTreatment.has_value());
  EXPECT_THAT(none->testDeviceIds, IsEmpty());
  EXPECT_THAT(world.log().Texts(), Contains("AdMob: mobileStoreConfig.Admob_testDevicesCnt = 0"));
  config.Admob_useSetTagForChildDirectedTreatmentTrue = true;
  config.Admob_testDevices = {"dev-1"};
  std::optional<engine::RequestConfiguration> some = AdmobRequestCreator::Inst().CreateRequestConfiguration(config);
  EXPECT_EQ(some->tagForUnderAgeOfConsent, true);
  EXPECT_FALSE(some->tagForChildDirectedTreatment.has_value());
  EXPECT_THAT(some->testDeviceIds, ElementsAre("dev-1"));
}

}  // namespace
}  // namespace QuorSubmodules::QuorAds
