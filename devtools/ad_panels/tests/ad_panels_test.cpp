/*
 * Tests the two cheat panels and the two ad switches in a small engine world, with fake ad sources
 * and a recording consent back end in place of real ones. The panel tests build their objects
 * inactive, set the references, call Construct, then activate and step the world so that Start
 * finds everything ready. After that they advance time in frames of 1/60 s to reach the timed
 * refreshes, or call the handlers directly and compare the recorded calls.
 */
#include "devtools/ad_panels/ads_cheat_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/core/tests/fake_source.h"
#include "ads/dummy/a_dummy_ads_implementation.h"
#include "ads/glue/ads_button.h"
#include "devtools/ad_panels/ad_switches.h"
#include "devtools/ad_panels/consent_cheat_panel.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/platform/ad_sdks.h"
#include "engine/ui/button.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Quor_common::AdsService::AdsType;

class Sources final : public AdsService::IAdsDebugInfo {
 public:
  // A test fills these before calling Make, because the panel builds its buttons and its source
  // list once in Start.
  std::vector<std::shared_ptr<IAdsImplementation>> all, tracked;
  const std::vector<std::shared_ptr<IAdsImplementation>>& Implementations() const override { return all; }
  const std::vector<std::shared_ptr<IAdsImplementation>>& ImplementationsToTrack() const override { return tracked; }
};

// Deriving from the dummy base class is what makes the panel's dynamic_cast skip this source; the
// id plays no part in it.
class Dummy final : public AdsService::Implementations::ADummyAdsImplementation {
 public:
  std::string ImplId() const override { return "Dummy"; }
};

class AdsPanel : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{devtools_test::Options()};
  std::shared_ptr<Sources> sources = std::make_shared<Sources>();
  std::shared_ptr<FakeSource> network = std::make_shared<FakeSource>("Net", "net");
  engine::GameObject* root = nullptr;

  // Builds the panel with its templates and runs its Start; the sources must already be set.
  Ads::AdsCheatPanel* Make() {
    root = world.CreateObject("Ads");
    // Start reads the templates and the sources, so the object stays inactive until all of them
    // are assigned.
    root->SetActive(false);
    auto* panel = root->AddComponent<Ads::AdsCheatPanel>();
    // Both templates lie under this object, and the panel puts each clone under its template's
    // parent, so headings and buttons share one list.
    engine::GameObject* list = world.CreateObject("List", root);
    panel->_separator = world.CreateWith<engine::Text>("Heading", list);
    panel->_adsBtn = world.CreateWith<Ads::AdsBtn>("Button", list);
    panel->_adsBtn->_image = panel->_adsBtn->gameObject().AddComponent<engine::Image>();
    panel->_implInfo = world.CreateWith<engine::Text>("Info", root);
    panel->Construct(sources);
    root->SetActive(true);
    world.Step();
    return panel;
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> texts;
    // The name filter leaves out the heading template, the button captions and the info text, so
    // only cloned headings are counted.
    for (auto* t : root->GetComponentsInChildren<engine::Text>())
      if (t->gameObject().name() == "Heading(Clone)") texts.push_back(t->text);
    return texts;
  }
};

TEST_F(AdsPanel, WithoutTrackedSourcesItHasTheFiveHeadingsAndListsEverySource) {
  sources->all = {network, std::make_shared<Dummy>()};
  Ads::AdsCheatPanel* panel = Make();
  // The order is that of the type list in Start, since each heading is cloned as its type is
  // reached.
  EXPECT_THAT(Headings(), ElementsAre("Banner", "Interstitial", "Reward", "RewardedInterstitial", "AppOpen"));
  for (const auto& [type, buttons] : panel->buttons()) EXPECT_THAT(buttons, IsEmpty());
  // Each source adds a line break, its id, a space and its description, hence the leading break.
  // The dummy is listed here although it never gets a button.
  EXPECT_EQ(panel->_implInfo->text, "\nNet fake\nDummy DUMMY!");
  EXPECT_FALSE(panel->_adsBtn->gameObject().activeSelf());
  EXPECT_FALSE(panel->_separator->gameObject().activeSelf());
}

TEST_F(AdsPanel, ATrackedDummyGetsNoButtonAndANetworkOnePerType) {
  sources->all = sources->tracked = {std::make_shared<Dummy>(), network};
  Ads::AdsCheatPanel* panel = Make();
  for (const auto& [type, buttons] : panel->buttons()) {
    // Two sources are tracked but one button is expected, in each type's list: the dummy is passed
    // over and Net remains.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->ImplId(), "Net");
  }
}

TEST_F(AdsPanel, ButtonsShowTheSourcesStateEveryTenthOfASecond) {
  sources->all = sources->tracked = {network};
  Ads::AdsCheatPanel* panel = Make();
  // The state changes after the buttons exist, so the colours below can only come from a later
  // refresh, not from Start.
  network->ready = {AdsType::Reward};
  network->bannerShown = true;
  // Eight frames of 1/60 s make about 0.133 s, enough to pass the 0.1 s wait once.
  world.StepFrames(8, 1.f / 60.f);
  auto colour = [&](AdsType type) { return panel->buttons().at(type)[0]->_image->color; };
  EXPECT_EQ(colour(AdsType::Reward), Ads::AdsCheatPanel::StateColor(0)) << "ready";
  EXPECT_EQ(colour(AdsType::Banner), Ads::AdsCheatPanel::StateColor(1)) << "showing wins";
  EXPECT_EQ(colour(AdsType::Interstitial), Ads::AdsCheatPanel::StateColor(2));
}

TEST_F(AdsPanel, PressesGoStraightToTheSource) {
  sources->all = sources->tracked = {network};
  Ads::AdsCheatPanel* panel = Make();
  engine::PointerEventData click;
  // Banner is pressed twice to cover both directions: the first press shows it, the second finds
  // it showing and hides it.
  for (AdsType type : {AdsType::Banner, AdsType::Banner, AdsType::Interstitial, AdsType::Reward,
                       AdsType::RewardedInterstitial, AdsType::AppOpen})
    panel->buttons().at(type)[0]->OnPointerClick(click);
  // Six presses give five calls, because AppOpen only writes the log line checked below.
  EXPECT_THAT(network->calls,
              ElementsAre("ShowBanner", "HideBanner", "ShowInterstitial", "ShowReward", "ShowRewardedInterstitial"));
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), testing::Contains("You can't call AppOpen from AdsService"));
}

// A consent back end that records the debug calls.
class RecordingConsent final : public QuorCommon::Consent::IConsentImplementation {
 public:
  std::vector<std::string> calls;
  engine::Multicast<>& OnUpdateStatus() override { return update_; }
  bool IsNeedRevokeButton() const override { return false; }
  void Init(std::shared_ptr<General::IMainThreadExecutor>, std::shared_ptr<General::GlobalCoroutinePlayer>) override {}
  void Revoke() override { calls.push_back("Revoke"); }
  // Not recorded in calls, because each refresh asks for the status and would mix its entries with
  // those of the buttons.
  std::string DebugStatus() const override { return "status"; }
  void DebugReset() override { calls.push_back("Reset"); }
  void DebugUpdate() override { calls.push_back("Update"); }
  void DebugLoadForm() override { calls.push_back("LoadForm"); }
  void DebugShowForm() override { calls.push_back("ShowForm"); }

 private:
  engine::Multicast<> update_;
};

// One object plays both consent interfaces, so the test passes it to Construct twice. The panel
// revokes through the implementation and not through the service, which is why Revoke can be empty
// here.
class ConsentBackEnd final : public QuorCommon::Consent::IConsentService, public QuorCommon::Consent::IConsentServiceDebug {
 public:
  // Null at first, so the test can begin without a back end and supply one while the panel is
  // running.
  QuorCommon::Consent::IConsentImplementation* implementation = nullptr;
  engine::Multicast<>::Token AddOnUpdate(std::function<void()>) override { return 0; }
  void RemoveOnUpdate(engine::Multicast<>::Token) override {}
  bool IsNeedForThisStore() const override { return false; }
  bool IsNeedRevokeButton() const override { return false; }
  void Revoke() override {}
  QuorCommon::Consent::IConsentImplementation* Implementation() const override { return implementation; }
};

TEST(ConsentCheatPanel, ShowsTheStateAndDrivesTheBackEndWhileOneExists) {
  engine::testing::TestWorld world(devtools_test::Options());
  auto service = std::make_shared<ConsentBackEnd>();
  engine::GameObject* root = world.CreateObject("Consent");
  root->SetActive(false);
  auto* panel = root->AddComponent<Consent::ConsentCheatPanel>();
  panel->_status = world.CreateWith<engine::Text>("Status", root);
  panel->_activeView = world.CreateObject("Active", root);
  panel->_unactiveView = world.CreateObject("Inactive", root);
  panel->Construct(service, service);
  root->SetActive(true);
  world.Step();
  EXPECT_FALSE(panel->_activeView->activeSelf());
  EXPECT_TRUE(panel->_unactiveView->activeSelf());
  // With no back end the press has to return quietly; a null dereference would end the test here.
  panel->OnClick_Reset();  // nothing to drive

  RecordingConsent backEnd;
  service->implementation = &backEnd;
  // 61 frames of 1/60 s make about 1.017 s, just past the one-second wait, so the refresh finds
  // the new back end.
  world.StepFrames(61, 1.f / 60.f);
  EXPECT_TRUE(panel->_activeView->activeSelf()) << "the refresh every second";
  // False comes from the service's IsNeedForThisStore, the second line from the back end's
  // DebugStatus.
  EXPECT_EQ(panel->_status->text, "IsNeedForThisStore: False\nstatus\n");
  panel->OnClick_Reset();
  panel->OnClick_Revoke();
  panel->OnClick_Update();
  panel->OnClick_LoadForm();
  panel->OnClick_ShowForm();
  EXPECT_THAT(backEnd.calls, ElementsAre("Reset", "Revoke", "Update", "LoadForm", "ShowForm"));
}

TEST(AdSwitches, TheCheckboxFollowsAndSetsTheNoAdsSwitchAndTheInspectorOpens) {
  engine::testing::TestWorldOptions options = devtools_test::Options();
  // The inspector button looks for the SDK in a current slot, so the ad SDKs are installed in this
  // world's context.
  options.install = [](engine::Context& context) { engine::InstallAdSdks(context); };
  engine::testing::TestWorld world(options);
  // The flag and the toggle start out opposite, so the toggle can only become true if Start copied
  // the flag. The flag is static and outlives the test, which leaves it false.
  AdsButton::NoRewardedAds = true;
  auto* box = world.CreateWith<engine::Toggle>("NoRewards");
  auto* switcher = box->gameObject().AddComponent<NoRewards>();
  switcher->tg = box;
  box->isOn = false;
  world.Step();
  EXPECT_TRUE(box->isOn);
  switcher->OnCheckboxValueChanged(false);
  EXPECT_FALSE(AdsButton::NoRewardedAds);

  auto* button = world.CreateWith<engine::Button>("Inspector");
  button->gameObject().AddComponent<OpenAdInspectorButton>();
  // This step lets Start add the click listener; invoking onClick earlier would reach nobody.
  world.Step();
  button->onClick.Invoke();
  EXPECT_EQ(engine::CurrentSlot<engine::AdSdks>::instance->mobileAds().adInspectorOpenings(), 1);
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels
