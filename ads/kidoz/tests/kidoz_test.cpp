/*
 * Runs the Kidoz adapter against a simulated SDK in a world whose time moves only when a test
 * steps it. Tests set the simulation's options, start the adapter, step past the expected notices,
 * then check the log texts, the SDK's call counters and the answers gathered by callbacks. Some
 * notices are raised by hand on the SDK's events. An SDK notice acts on a unit only once it has
 * been handed to the main thread, so a step or a run of the executor has to come before the check.
 */
#include "ads/kidoz/kidoz_implementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/tests/held_executor.h"
#include "ads/tests/network_fixture.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using AdsType = Quor_common::AdsService::AdsType;

// Device settings pass through the constructor because the base fixture takes them while it is
// being built, before a test body could change them.
class KidozTest : public ads_test::NetworkFixture {
 protected:
  explicit KidozTest(std::vector<std::string> device = {}) : NetworkFixture(std::move(device)) {}
  engine::SimulatedKidoz& sdk() { return ads.sdks().kidoz(); }
  // Gives the adapter up to 3 seconds to become ready for one type. A failed ASSERT leaves only
  // this helper, so the calling test goes on and fails again at its later checks.
  void Start(KidozImplementation& kidoz, std::vector<AdsType> types, AdsType ready) {
    kidoz.Init(types);
    ASSERT_TRUE(ads.StepUntil([&] { return kidoz.IsReadyForShow(ready); }, 3.f));
  }
};

TEST_F(KidozTest, AnEmptyPublisherIdFailsWithoutCallingTheSdk) {
  Store().Kidoz_publisherId.clear();
  KidozImplementation kidoz(container);
  kidoz.Init({AdsType::Reward, AdsType::Interstitial});
  ads.StepFor(5.f);
  EXPECT_THAT(ads.log().Texts(), Contains("KidozImplementation Init"));
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz Initialization Failed: wrong Kidoz publisherID"));
  EXPECT_EQ(sdk().initCalls(), 0);
  // Banner was not in the Init list, so this covers an unrequested type as well as the two
  // requested ones.
  for (AdsType type : {AdsType::Reward, AdsType::Interstitial, AdsType::Banner}) EXPECT_FALSE(kidoz.IsReadyForShow(type));
}

TEST_F(KidozTest, StartsTheUnitsAtTheSuccessNoticeAndNeverLogsTheToken) {
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Reward}, AdsType::Reward);
  EXPECT_EQ(sdk().developerId(), "k-publisher");
  EXPECT_EQ(KidozImplementation::state(), InitState::Finished);
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz initialization complete. ('success')"));
  // Only the listed types are started: Interstitial was not asked for, so its unit must leave no
  // Init line.
  EXPECT_THAT(ads.log().Texts(), Not(Contains("Kidoz - Interstitial - Init")));
  for (const std::string& line : ads.log().Texts()) EXPECT_THAT(line, Not(HasSubstr("k-secret-token")));
  int closed = 0;
  // App open has no show here: the callback is answered inside the call, with no step needed, and
  // setting the pause leaves the getter at false.
  kidoz.ShowAppOpen([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  kidoz.SetAppOpen_IsPaused(true);
  EXPECT_FALSE(kidoz.AppOpen_IsPaused());
  EXPECT_THROW(kidoz.ShowRewardedInterstitial(nullptr), std::logic_error);
}

class KidozFailingInit : public KidozTest {
 protected:
  KidozFailingInit() : KidozTest({"kidoz.initfail=1"}) {}
};

TEST_F(KidozFailingInit, IsLoggedAndNotRetried) {
  KidozImplementation kidoz(container);
  kidoz.Init({AdsType::Reward});
  // Twenty seconds leave room for a retry to show itself. The load count stays 0 because no unit
  // starts without the success notice.
  ads.StepFor(20.f, 0.1f);
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz Initialization Failed: Simulated initialisation failure."));
  EXPECT_EQ(sdk().initCalls(), 1);
  EXPECT_EQ(sdk().loads(), 0);
}

TEST_F(KidozTest, ALateRewardNoticeStillRewards) {
  sdk().config().rewardLate = 0.1f;
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Reward}, AdsType::Reward);
  std::vector<bool> answers;
  kidoz.ShowReward([&](bool r) { answers.push_back(r); });
  // Readiness drops inside the show call itself, before time moves, so the same ad can't be
  // offered twice.
  EXPECT_FALSE(kidoz.IsReadyForShow(AdsType::Reward));
  // This step ends between the close, which logs that it waits, and the late reward. The next 0.2
  // seconds take in the 0.1 second lateness, and the single answer is true.
  ads.StepFor(2.05f);
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz - Reward - OnClosed: No reward! WAIT!"));
  ads.StepFor(0.2f);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(KidozTest, AFailedRewardedShowAnswersTheFlagAndReloadsAfterTheNormalDelay) {
  sdk().config().showFail = true;
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Reward}, AdsType::Reward);
  // Start has already caused loading, so the reload is measured against this count and not against
  // zero.
  const int loads = sdk().loads();
  std::vector<bool> answers;
  kidoz.ShowReward([&](bool r) { answers.push_back(r); });
  ads.StepFor(0.1f);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz - Reward - FailedToShow Simulated show failure."));
  ads.StepFor(1.f);
  EXPECT_EQ(sdk().loads(), loads + 1);
}

TEST_F(KidozTest, AnInterstitialWhoseLoadFailsLoadsAgainAfterTheErrorDelay) {
  // With a fill of 0 the load is answered by 'No offers.'.
  sdk().config().fill = 0.f;
  KidozImplementation kidoz(container);
  kidoz.Init({AdsType::Interstitial});
  ads.StepFor(2.f);
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz - Interstitial - OnLoadFail: 'No offers.'"));
  EXPECT_EQ(sdk().loads(), 1);
  // The first load fails within 2 seconds. By 17 seconds exactly one more has been made, so the
  // error delay must outlast the first check and leave no time for a third load.
  ads.StepFor(15.f, 0.1f);
  EXPECT_EQ(sdk().loads(), 2);
}

TEST_F(KidozTest, ANoneTextReadsEmpty) {
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Interstitial}, AdsType::Interstitial);
  // The error text is optional. A notice without one must still be logged, with nothing between
  // the quotes.
  sdk().interstitialLoadFailed.Invoke(std::nullopt);
  ads.StepFor(0.05f);
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz - Interstitial - OnLoadFail: ''"));
}

TEST_F(KidozTest, TheBannerIsNotReloadedAfterShowOrCloseAndStaysNominallyShown) {
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Banner}, AdsType::Banner);
  kidoz.ShowBanner();
  EXPECT_TRUE(sdk().bannerVisible());
  // The close comes from the SDK's side. The adapter logs it but goes on counting the banner as
  // showing, and 20 seconds later there is still only the first load.
  sdk().CloseBanner();
  ads.StepFor(20.f, 0.1f);
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz - Banner - OnClose"));
  EXPECT_TRUE(kidoz.IsExecutionNow(AdsType::Banner));
  EXPECT_EQ(sdk().loads(), 1);
  EXPECT_GT(kidoz.GetBannerSize().y, 0.f);
  kidoz.HideBanner();
  EXPECT_FALSE(kidoz.IsExecutionNow(AdsType::Banner));
  EXPECT_EQ(kidoz.GetBannerSize(), (engine::Vector2{0, 0}));
  // A second hide finds nothing to hide and only logs that.
  kidoz.HideBanner();
  EXPECT_THAT(ads.log().Texts(), Contains("Kidoz - Banner - Can't Hide: False"));
}

TEST_F(KidozTest, DisposedUnitsNoLongerHearTheSdk) {
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Interstitial}, AdsType::Interstitial);
  kidoz.Dispose();
  // Cleared after Dispose, so that any text found below could come only from the late notice.
  ads.log().Clear();
  sdk().interstitialLoadFailed.Invoke(std::string("late"));
  ads.StepFor(0.05f);
  EXPECT_THAT(ads.log().Texts(), IsEmpty());
}

// Nothing of an SDK notice reaches the unit before the hand-over to the main thread runs.
TEST_F(KidozTest, SdkNoticesChangeNothingUntilTheMainThreadRunsThem) {
  // The unit is used here without the adapter, so the test has to start the SDK itself before the
  // unit can load.
  sdk().Init("k-publisher", "k-secret-token");
  ads.StepFor(1.f);
  auto held = std::make_shared<ads_test::HeldExecutor>();
  KidozReward unit;
  unit.Init(Player(), held, provider->config);
  ads.StepFor(1.f);
  ASSERT_EQ(held->threads().size(), 1u) << "the load answer was handed over";
  // The hand-over comes from a thread other than the test's. The unit stays not ready until RunAll
  // carries out the held action on this one.
  EXPECT_NE(held->threads()[0], std::this_thread::get_id());
  EXPECT_FALSE(unit.IsReadyToShow());
  held->RunAll();
  EXPECT_TRUE(unit.IsReadyToShow());
  unit.Dispose();
}

// The SDK's notices name no ad: a close or a failed show that comes when no show is out belongs
// to one already answered, and no caller hears twice.
TEST_F(KidozTest, ACloseForAnAnsweredShowChangesNothing) {
  sdk().config().reward = false;
  KidozImplementation kidoz(container);
  Start(kidoz, {AdsType::Reward}, AdsType::Reward);
  std::vector<bool> answers;
  kidoz.ShowReward([&](bool r) { answers.push_back(r); });
  // Long enough for the show to close and for the wait for a late reward to run out, which gives
  // the answer false.
  ads.StepFor(2.5f);
  ASSERT_THAT(answers, ElementsAre(false));
  const int loads = sdk().loads();
  sdk().rewardedClosed.Invoke(std::string("again"));
  sdk().rewardedShowFailed.Invoke(std::string("late"));
  ads.StepFor(2.f);
  EXPECT_THAT(answers, ElementsAre(false)) << "answered once";
  EXPECT_EQ(Count("Kidoz - Reward - HandleOnClose: gain=False"), 1);
  // The normal reload after the first show may fall before or after the count was taken, so one
  // more load is allowed but a second is not.
  EXPECT_LE(sdk().loads(), loads + 1);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz
