/*
 * Checks the adapter's start-up order, a rewarded show from start to answer, and the rule of a
 * single SDK start, all against a simulated ads world whose time the tests advance by hand. The
 * network and consent are switched by each test, and results are read from SDK call counts, unit
 * states and logged text.
 */
#include "ads/admob/admob_implementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ads/tests/ads_test_world.h"
#include "ads/tests/service_container.h"

namespace QuorSubmodules::QuorAds {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using AdsType = Quor_common::AdsService::AdsType;

class AdmobImplementationTest : public ::testing::Test {
 protected:
  AdmobImplementationTest() {
    // Each test starts offline, so the adapter's first wait holds until the test turns the network
    // on.
    ads.SetReachable(false);
    ads_test::BindServices(container);
    container.Build();
  }
  // The consent SDK answers, so that it lets ads be requested when consent is not required.
  void SettleConsent() {
    ads.consent().Update({}, {});
    ads.StepFor(0.5f);
  }

  // Members are destroyed in reverse order, so the simulated world outlives the container, and
  // both outlive the adapters created inside the tests.
  ads_test::AdsWorld ads;
  engine::DiContainer container;
};

TEST_F(AdmobImplementationTest, StartsTheSdkOnlyOnceTheNetworkAndThenConsentAllowAndOnlyTheAskedUnits) {
  AdmobImplementation admob(container);
  admob.Init({AdsType::Reward});
  ads.StepFor(3.f);
  EXPECT_EQ(ads.ads().initializeCalls(), 0) << "no network";
  ads.SetReachable(true);
  // Three seconds span several polls of 0.5 s, enough to pass the network wait and show that the
  // consent wait holds the start back.
  ads.StepFor(3.f);
  EXPECT_EQ(ads.ads().initializeCalls(), 0) << "no consent answer yet";
  EXPECT_FALSE(admob.IsReadyForShow(AdsType::Reward));
  SettleConsent();
  // A step of 0.6 s is longer than one polling interval of 0.5 s, so the consent condition is
  // tested again within it.
  ads.StepFor(0.6f);
  EXPECT_EQ(ads.ads().initializeCalls(), 1);
  EXPECT_EQ(AdmobImplementation::state(), InitState::Finished);
  ASSERT_TRUE(ads.StepUntil([&] { return admob.IsReadyForShow(AdsType::Reward); }, 2.f));
  EXPECT_THAT(ads.log().Texts(), Contains("AdmobImplementation Init"));
  EXPECT_THAT(ads.log().Texts(), Contains("Admob - Reward - Init"));
  EXPECT_THAT(ads.log().Texts(), Not(Contains("Admob - Interstitial - Init")));
  EXPECT_THAT(ads.log().Texts(), Not(Contains("Admob - Banner - Init")));
  // One load proves that the single requested unit asked for one ad and that the others asked for
  // none.
  ASSERT_EQ(ads.ads().loads().size(), 1u);
  for (AdsType other : {AdsType::Interstitial, AdsType::Banner, AdsType::RewardedInterstitial, AdsType::AppOpen}) {
    EXPECT_FALSE(admob.IsReadyForShow(other));
    EXPECT_FALSE(admob.IsExecutionNow(other));
  }
  EXPECT_EQ(admob.ImplId(), "Admob");
  EXPECT_EQ(admob.PriorityId(), "admob");
}

TEST_F(AdmobImplementationTest, ARewardedShowGoesThroughTheUnitAndAnswersOnTheMainThread) {
  ads.SetReachable(true);
  SettleConsent();
  AdmobImplementation admob(container);
  admob.Init({AdsType::Reward});
  ASSERT_TRUE(ads.StepUntil([&] { return admob.IsReadyForShow(AdsType::Reward); }, 3.f));
  std::vector<bool> answers;
  admob.ShowReward([&](bool r) { answers.push_back(r); });
  // The short step lets the queued opening notice run, since showing is recorded there and not in
  // Show itself.
  ads.StepFor(0.1f);
  EXPECT_TRUE(admob.IsExecutionNow(AdsType::Reward));
  ads.StepFor(2.5f);
  // The exact match also proves that the callback ran once.
  EXPECT_THAT(answers, ElementsAre(true)) << "the simulated ad closes itself after its show time";
}

TEST_F(AdmobImplementationTest, ASecondAdapterThatReachesTheSdkStartFails) {
  ads.SetReachable(true);
  SettleConsent();
  AdmobImplementation first(container);
  first.Init({AdsType::Reward});
  ads.StepFor(1.f);
  AdmobImplementation second(container);
  second.Init({AdsType::Reward});
  ads.StepFor(1.f);
  EXPECT_EQ(ads.ads().initializeCalls(), 1);
  // The start state is static, so the second adapter passes both waits and then throws in
  // InitAdmob. The exception shows up as a logged error, and the count above stays at 1.
  EXPECT_THAT(ads.log().Errors(), Contains(::testing::HasSubstr("AdMob init error!")));
}

}  // namespace
}  // namespace QuorSubmodules::QuorAds
