/*
 * Tests the simulated mobile ads SDK and its consent flow inside a stepped TestWorld. Each test
 * builds a world from WithSdks, asks for a load, a show or a consent update, then steps frames,
 * because the answers come through callbacks while frames run. Device settings choose latency,
 * fill, failures and show times, and the config can also be changed on the running simulation.
 * Shown ads and consent forms use the same panel, whose buttons the tests press by invoking
 * onClick.
 */
#include "engine/platform/ad_sdks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/context.h"
#include "engine/net/network_system.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/core/find.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/text.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The UI is installed beside the network and the SDKs because a shown ad or consent form is a
// panel with texts and buttons. The settings are moved into the device, so they are in place
// before the test's first call to an SDK.
testing::TestWorldOptions WithSdks(DeviceSettings settings = {}) {
  return {.install = [](Context& c) {
            InstallNetwork(c);
            InstallAdSdks(c);
            InstallUi(c);
          },
          .device = std::move(settings)};
}

// The slot is dereferenced unchecked, so a TestWorld made from WithSdks must be alive whenever
// this or Consent() is called.
SimulatedMobileAds& Ads() { return CurrentSlot<AdSdks>::instance->mobileAds(); }
SimulatedConsent& Consent() { return CurrentSlot<AdSdks>::instance->consent(); }

TEST(SimulatedMobileAds, SettingsOfTheDeviceDriveTheSimulation) {
  testing::TestWorld world(WithSdks(testing::Settings(
      {"ads.fill=0", "ads.latency=2", "ads.error=9", "ads.reward=0", "ads.rewardlate=0.4", "ads.showtime=5",
       "ads.showfail=4", "consent.required=1", "consent.formtime=0", "consent.loadfail=6"})));
  const SimulatedAdsConfig& a = Ads().config();
  EXPECT_EQ(a.fill, 0.f);
  EXPECT_EQ(a.latency, 2.f);
  EXPECT_EQ(a.noFillCode, 9);
  EXPECT_FALSE(a.reward);
  // 0.4 has no exact binary form, so it gets the tolerant comparison; the other numbers here are
  // whole and compare exactly.
  EXPECT_FLOAT_EQ(a.rewardLate, 0.4f);
  EXPECT_EQ(a.showTime, 5.f);
  EXPECT_EQ(a.showFailCode, 4);
  EXPECT_TRUE(Consent().config().required);
  EXPECT_EQ(Consent().config().formTime, 0.f);
  EXPECT_EQ(Consent().config().loadFailCode, 6);
}

TEST(SimulatedMobileAds, NoticesArriveOnTheSdkThreadAfterTheLatencyInOrder) {
  testing::TestWorld world(WithSdks());
  Ads().config().rewardLate = 0.5f;
  Ads().config().showTime = 1.f;
  std::shared_ptr<FullScreenAd> ad;
  // Atomic because the callback writes it on the SDK thread while the main thread is stepping the
  // world.
  std::atomic<bool> offMain{false};
  const std::thread::id main = std::this_thread::get_id();
  Ads().Load(AdFormat::Rewarded, "unit", {}, [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> error) {
    offMain = std::this_thread::get_id() != main;
    EXPECT_FALSE(error.has_value());
    ad = std::move(loaded);
  });
  // At 60 frames a second, 20 frames are 0.33 s, short of the latency; the 12 below bring it to 32
  // frames or 0.53 s, so the load has answered.
  world.StepFrames(20);
  EXPECT_EQ(ad, nullptr) << "before the latency of 0.5 s";
  world.StepFrames(12);
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(offMain);
  std::vector<std::string> notices;
  ad->OnAdFullScreenContentOpened.Add([&] { notices.push_back("opened"); });
  ad->OnAdFullScreenContentClosed.Add([&] { notices.push_back("closed"); });
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show([&](const AdReward&) { notices.push_back("reward"); });
  // Show uses the ad up at once: it can't be shown again even before a frame has run.
  EXPECT_FALSE(ad->CanShowAd());
  world.Step();
  EXPECT_EQ(Ads().shownAd(), ad.get());
  // With the step above this makes 61 frames, 1.02 s, just past the show time of 1 s. The reward
  // is due 0.5 s later, at about 1.5 s, which the next 31 frames reach (92 frames, 1.53 s).
  world.StepFrames(60);
  EXPECT_THAT(notices, ElementsAre("opened", "closed")) << "closed by itself after its show time";
  world.StepFrames(31);
  EXPECT_THAT(notices, ElementsAre("opened", "closed", "reward")) << "the reward comes late";
}

TEST(SimulatedMobileAds, AShownAdIsAPanelWhoseCloseButtonClosesIt) {
  // A show time of 0 turns off the timed close, so the ad stays up until its button is pressed.
  testing::TestWorld world(WithSdks(testing::Settings({"ads.latency=0", "ads.showtime=0"})));
  std::shared_ptr<FullScreenAd> ad;
  Ads().Load(AdFormat::Interstitial, "u", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
  world.Step();
  ASSERT_NE(ad, nullptr);
  int closed = 0;
  ad->OnAdFullScreenContentClosed.Add([&] { ++closed; });
  ad->Show();
  world.Step();
  SimulatedAdPanel& panel = CurrentSlot<AdSdks>::instance->panel();
  ASSERT_TRUE(panel.isShown());
  GameObject* root = Find("SimulatedAd");
  ASSERT_NE(root, nullptr);
  // Three channels of at most 1 add up to 3, so the bound asks for an average above 0.8: 0.9 each
  // gives 2.7 and passes, 0.7 each gives 2.1 and fails.
  for (Text* text : root->GetComponentsInChildren<Text>())
    EXPECT_GT(text->color.r + text->color.g + text->color.b, 2.4f) << "light text on the dark ground";
  world.StepFrames(120);
  EXPECT_TRUE(panel.isShown()) << "waits for its close button";
  // Invoking onClick takes the button's own path without simulating a pointer; the two frames
  // after it let the closed notice arrive.
  panel.closeButton()->GetComponent<Button>()->onClick.Invoke();
  world.StepFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panel.isShown());
}

TEST(SimulatedMobileAds, OfflineLoadsFailWithANetworkErrorAndEmptyFillWithTheNoFillCode) {
  testing::TestWorld world(WithSdks(testing::Settings({"reachable=0", "ads.latency=0"})));
  std::vector<int> codes;
  // A load without an error is recorded as 0, so the expected list also proves that neither load
  // succeeded.
  auto record = [&](std::shared_ptr<FullScreenAd>, std::optional<AdError> e) { codes.push_back(e ? e->code : 0); };
  Ads().Load(AdFormat::Interstitial, "u", {}, record);
  world.Step();
  // The network returns only after the first answer is in, and the fill drops to 0 before the
  // second load, so each failure has a single cause.
  Current<NetworkStatus>().SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Ads().config().fill = 0;
  Ads().Load(AdFormat::Interstitial, "u", {}, record);
  world.Step();
  EXPECT_THAT(codes, ElementsAre(2, 3));
}

TEST(SimulatedConsent, RequiredUntilTheShownFormIsDismissedThenObtained) {
  testing::TestWorld world(WithSdks(testing::Settings({"consent.required=1", "consent.latency=0"})));
  // No form can be had before Update has answered, which is why the test updates first and loads
  // the form after.
  EXPECT_FALSE(Consent().IsConsentFormAvailable());
  std::vector<std::string> events;
  Consent().Update({}, [&](std::optional<FormError> e) { events.push_back(e ? "error" : "updated"); });
  world.Step();
  EXPECT_EQ(Consent().consentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(Consent().CanRequestAds());
  std::shared_ptr<ConsentForm> form;
  Consent().LoadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = std::move(f); });
  world.Step();
  ASSERT_NE(form, nullptr);
  form->Show([&](std::optional<FormError> e) { events.push_back(e ? "error" : "dismissed"); });
  // 70 frames are about 1.17 s, enough for the form to dismiss itself with the default form time;
  // nobody presses a button here.
  world.StepFrames(70);
  EXPECT_THAT(events, ElementsAre("updated", "dismissed"));
  EXPECT_EQ(Consent().consentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(Consent().CanRequestAds());
  // The second Show still calls back, with an error, so a caller waiting for the form isn't left
  // hanging.
  form->Show([&](std::optional<FormError> e) { events.push_back(e ? "error" : "dismissed"); });
  world.Step();
  EXPECT_THAT(events, ElementsAre("updated", "dismissed", "error")) << "a form is shown once";
  Consent().Reset();
  EXPECT_EQ(Consent().consentStatus(), ConsentStatus::Unknown);
}

// With consent.formtime=0 the form waits for the player: its panel's Accept or Decline answers
// it; either answer is a choice made (Obtained, ads may be requested), a decline without
// personalisation.
TEST(SimulatedConsent, TheShownFormIsAPanelThatAcceptOrDeclineAnswers) {
  // The status ends as Obtained in both cases, so personalized is what tells an accepted form from
  // a declined one.
  struct Case {
    bool accept;
    bool personalized;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    // A new world for each case starts consent afresh; otherwise the second case would begin with
    // the first one's answer.
    testing::TestWorld world(
        WithSdks(testing::Settings({"consent.required=1", "consent.latency=0", "consent.formtime=0"})));
    Consent().Update({}, [](std::optional<FormError>) {});
    world.StepFrames(2);
    std::shared_ptr<ConsentForm> form;
    Consent().LoadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = std::move(f); });
    world.StepFrames(2);
    ASSERT_NE(form, nullptr);
    std::atomic<int> dismissed{0};
    // An error adds 100 and a plain dismissal 1, so a total of 1 means exactly one dismissal and
    // no error.
    form->Show([&](std::optional<FormError> e) { dismissed += e ? 100 : 1; });
    world.StepFrames(600);
    SimulatedAdPanel& panel = CurrentSlot<AdSdks>::instance->panel();
    ASSERT_TRUE(panel.isConsentShown()) << "still up after ten seconds, waiting for the player";
    EXPECT_EQ(dismissed, 0);
    GameObject* button = c.accept ? panel.acceptButton() : panel.declineButton();
    button->GetComponent<Button>()->onClick.Invoke();
    world.StepFrames(2);
    EXPECT_EQ(dismissed, 1) << c.accept;
    EXPECT_FALSE(panel.isConsentShown());
    EXPECT_EQ(Consent().consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(Consent().CanRequestAds());
    EXPECT_EQ(Consent().personalizedAds(), c.personalized);
  }
}

}  // namespace
}  // namespace engine
