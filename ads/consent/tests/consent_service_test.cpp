/*
 * Runs the consent service against a simulated SDK and a stepped clock, so delays of many seconds
 * are checked without real waiting. Most tests set the simulated SDK's answers, call Initialize,
 * step time forward, and then compare log lines, form counts and the number of update events. The
 * last test uses the dummy back end and a service with none.
 */
#include "ads/consent/consent_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ads/consent/admob_consent_implementation.h"
#include "ads/consent/consent_revoke_button.h"
#include "ads/tests/ads_test_world.h"
#include "ads/tests/service_container.h"
#include "engine/core/game_object.h"

namespace QuorSubmodules::QuorCommon::Consent {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The service is constructed but not initialised, so each test can change the SDK's settings
// before the routine starts. The world is declared first and therefore destroyed last, after the
// container and the fixture's hold on the service.
class ConsentServiceTest : public ::testing::Test {
 protected:
  ConsentServiceTest() {
    ads_test::BindServices(container);
    container.Build();
    ads.consent().config().latency = 0.2f;
    ads.consent().config().formTime = 0;
    service->Constuct(container.Resolve<General::IMainThreadExecutor>(),
                      container.Resolve<General::GlobalCoroutinePlayer>());
    service->AddOnUpdate([this] { ++updates; });
  }
  // The cast holds because Constuct makes this very type and no test of this fixture replaces it.
  AdmobConsentImplementation& impl() { return *static_cast<AdmobConsentImplementation*>(service->Implementation()); }
  // Counts whole lines, not parts of lines, so "UpdateConsentInfo" does not also count the result
  // lines.
  int Logged(const std::string& text) {
    const std::vector<std::string> texts = ads.log().Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), "AdmobConsentManager - " + text));
  }

  ads_test::AdsWorld ads;
  engine::DiContainer container;
  std::shared_ptr<ConsentService> service = std::make_shared<ConsentService>();
  int updates = 0;
};

// With an answer 0.2 s after the request, the retry falls due at about 15.2 s: still one request
// at 15 s, two at 16 s. The later step of 16 s leaves room for another full delay and the
// successful answer.
TEST_F(ConsentServiceTest, OfflineTheUpdateIsRetriedEveryFifteenSecondsUntilOneSucceeds) {
  ads.SetReachable(false);
  service->Initialize();
  ads.StepFor(1.f);
  EXPECT_EQ(Logged("OnConsentInfoUpdated - error: '2 - Network error.'"), 1);
  EXPECT_EQ(Logged("UpdateConsentInfo"), 1);
  ads.StepFor(14.f);
  EXPECT_EQ(Logged("UpdateConsentInfo"), 1) << "not before 15 s";
  ads.StepFor(1.f);
  EXPECT_EQ(Logged("UpdateConsentInfo"), 2);
  ads.SetReachable(true);
  ads.StepFor(16.f);
  EXPECT_EQ(Logged("OnConsentInfoUpdated - available: True, status: NotRequired."), 1);
  EXPECT_TRUE(ads.consent().CanRequestAds());
  ASSERT_TRUE(ads.StepUntil([&] { return impl().isFormLoaded(); }, 1.f));
  EXPECT_THAT(ads.consent().updates()[0].tagForUnderAgeOfConsent, false);
}

TEST_F(ConsentServiceTest, NotRequiredShowsNoFormButKeepsOneLoadedAndTheRevokeButtonHidden) {
  service->Initialize();
  ASSERT_TRUE(ads.StepUntil([&] { return impl().isFormLoaded(); }, 2.f));
  ads.StepFor(2.f);
  EXPECT_EQ(ads.consent().formsShown(), 0);
  EXPECT_EQ(ads.consent().formsLoaded(), 1);
  EXPECT_FALSE(service->IsNeedRevokeButton());
  EXPECT_TRUE(service->IsNeedForThisStore());
  auto* button = ads.world().CreateWith<ConsentRevokeButton>("Revoke");
  // Set before the first step, since Start looks in the container only when this field is empty.
  button->_consentService = service;
  ads.world().Step();
  EXPECT_FALSE(button->gameObject().activeSelf());
}

// Follows the form count through a whole run: the first form is shown and used up, the second is
// kept, the revoke shows the second, and the routine then loads a third.
TEST_F(ConsentServiceTest, RequiredShowsTheFormOnceThenLoadsAFreshOneAndTheButtonAppears) {
  ads.consent().config().required = true;
  auto* button = ads.world().CreateWith<ConsentRevokeButton>("Revoke");
  button->_consentService = service;
  service->Initialize();
  ads.world().Step();
  EXPECT_FALSE(button->gameObject().activeSelf()) << "status unknown yet";
  ASSERT_TRUE(ads.StepUntil([&] { return ads.consent().isFormShown(); }, 2.f));
  EXPECT_FALSE(ads.consent().CanRequestAds());
  EXPECT_TRUE(button->gameObject().activeSelf()) << "Required";
  ASSERT_TRUE(ads.consent().DismissForm());
  ads.StepFor(1.f);
  EXPECT_EQ(Logged("OnShowConsentFrom"), 1);
  EXPECT_TRUE(ads.consent().CanRequestAds());
  EXPECT_EQ(ads.consent().formsLoaded(), 2) << "a fresh form after the shown one";
  ads.StepFor(5.f);
  EXPECT_EQ(ads.consent().formsShown(), 1) << "once per run";
  EXPECT_TRUE(button->gameObject().activeSelf()) << "Obtained";

  // Taken just before the press, because the closing of the form has to raise a further update.
  const int before = updates;
  button->OnClick_Revoke();
  EXPECT_TRUE(ads.consent().isFormShown());
  ads.consent().DismissForm();
  ads.StepFor(0.1f);
  EXPECT_GT(updates, before);
  ads.StepFor(0.5f);
  EXPECT_EQ(ads.consent().formsLoaded(), 3) << "the routine reloads a form after a revoke";
}

// A decline is an answer like an accept: the choice is made (Obtained), ads may be requested
// (without personalisation), the revoke button shows and a fresh form is kept for a change of mind.
TEST_F(ConsentServiceTest, ADeclinedFormStillLetsAdsBeRequestedAndKeepsAFormForARevoke) {
  ads.consent().config().required = true;
  ads.consent().config().formTime = 0;
  service->Initialize();
  ASSERT_TRUE(ads.StepUntil([&] { return ads.consent().isFormShown(); }, 2.f));
  // Time alone must not close the form; the routine stays in its wait until the form is answered.
  ads.StepFor(5.f);
  ASSERT_TRUE(ads.consent().isFormShown()) << "waits for the player's answer";
  ASSERT_TRUE(ads.consent().AnswerForm(false));
  ads.StepFor(1.f);
  EXPECT_EQ(Logged("OnShowConsentFrom"), 1);
  EXPECT_TRUE(ads.consent().CanRequestAds());
  EXPECT_FALSE(ads.consent().personalizedAds());
  EXPECT_TRUE(service->IsNeedRevokeButton());
  EXPECT_EQ(ads.consent().formsLoaded(), 2);
}

// Initialize is left out, so there is neither a form nor an executor. The refusal needs no
// main-thread hop, and the exact match proves that the plain "ShowConsentForm" line is not logged.
TEST_F(ConsentServiceTest, RevokeWithoutALoadedFormOnlyComplains) {
  service->Revoke();
  EXPECT_THAT(ads.log().Texts(), ElementsAre("AdmobConsentManager - ShowConsentForm - error: Is not loaded now!"));
  EXPECT_EQ(updates, 0);
}

// With 0.2 s for each answer, the update ends at 0.2 s and the load fails at 0.4 s, which puts the
// retry at about 15.4 s. Hence one load at 14 s and two at 16 s.
TEST_F(ConsentServiceTest, AFailedFormLoadIsRetriedAfterFifteenSecondsNotAtOnce) {
  ads.consent().config().loadFailCode = 5;
  service->Initialize();
  ads.StepFor(1.f);
  EXPECT_EQ(Logged("OnLoadConsentForm - error: '5 - Simulated form load failure.'"), 1);
  ads.StepFor(13.f);
  EXPECT_EQ(Logged("LoadConsentForm"), 1);
  ads.consent().config().loadFailCode = 0;
  ads.StepFor(2.f);
  EXPECT_EQ(Logged("LoadConsentForm"), 2);
  ASSERT_TRUE(ads.StepUntil([&] { return impl().isFormLoaded(); }, 1.f));
}

// The manual request replaces the kept callback with an empty one. The routine still gets its
// answer because its callback travels with its own request; if only the kept one were called, the
// routine would wait on and no form would load.
TEST_F(ConsentServiceTest, AnUpdateAskedByHandWhileTheRoutineWaitsDoesNotStallIt) {
  service->Initialize();
  ads.world().Step();
  ads.world().Step();
  impl().DebugUpdate();
  ASSERT_TRUE(ads.StepUntil([&] { return impl().isFormLoaded(); }, 3.f)) << "the routine heard its own answer";
}

TEST_F(ConsentServiceTest, DebugResetRaisesTheUpdateAtOnceAndAgainWithTheAnswer) {
  service->Initialize();
  ASSERT_TRUE(ads.StepUntil([&] { return impl().isFormLoaded(); }, 2.f));
  // Clears the events of the start-up, so the counts below belong to the reset: one inside the
  // call, one with the answer.
  updates = 0;
  impl().DebugReset();
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(ads.consent().CanRequestAds());
  ads.StepFor(0.5f);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(impl().DebugStatus(),
            "IsNeedRevokeButton: False\n\nConsentStatus: NotRequired\nIsConsentFormAvailable: True, LOADED: True\n"
            "CanRequestAds: True\n");
}

TEST(ConsentServiceDummy, TheFixedAnswerBackEndNeedsNoSdk) {
  engine::testing::TestWorld world;
  ConsentService service;
  service.SetImplementation(std::make_unique<ConsentService::EditorDummyImplementation>());
  int updates = 0;
  // The handler list belongs to the back end, so this comes after SetImplementation; the dummy
  // raises its event inside Init, so it also comes before Initialize.
  service.AddOnUpdate([&] { ++updates; });
  service.Initialize();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(service.IsNeedRevokeButton());
  EXPECT_EQ(service.Implementation()->DebugStatus(), "Editor dummy!");
  // With no back end set, the calls below pass through the null checks and log nothing.
  ConsentService none;
  EXPECT_FALSE(none.IsNeedRevokeButton());
  none.Revoke();
  none.Initialize();
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::Consent
