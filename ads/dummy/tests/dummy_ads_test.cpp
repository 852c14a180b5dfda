/*
 * Checks the dummy ad source and the simulated window. The first test calls the dummy directly and
 * collects its answers in order. The window tests build their objects inside an AdsWorld and move
 * time with StepFor, looking just before and just after each time limit.
 */
#include "ads/dummy/a_dummy_ads_implementation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/dummy/editor_ads_window.h"
#include "ads/tests/ads_test_world.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations {
namespace {

using ::testing::ElementsAre;
using AdsType = Quor_common::AdsService::AdsType;

// The smallest concrete dummy: the capital in its id shows that PriorityId lowers the case.
class TestDummy final : public ADummyAdsImplementation {
 public:
  std::string ImplId() const override { return "Test"; }
};

TEST(ADummyAdsImplementation, NeverReadyAndAnswersEveryShowAtOnce) {
  TestDummy dummy;
  EXPECT_EQ(dummy.PriorityId(), "test_dummy");
  EXPECT_EQ(dummy.Description(), "DUMMY!");
  dummy.Init({AdsType::Reward});
  std::vector<std::string> answers;
  dummy.ShowReward([&](bool r) { answers.push_back(r ? "reward" : "no reward"); });
  dummy.ShowRewardedInterstitial([&](bool r) { answers.push_back(r ? "reward" : "no reward"); });
  dummy.ShowInterstitial([&] { answers.push_back("closed"); });
  dummy.ShowAppOpen([&] { answers.push_back("closed"); });
  // An empty callback must be accepted and adds nothing to the answers.
  dummy.ShowReward(nullptr);
  dummy.ShowInterstitial(nullptr);
  EXPECT_THAT(answers, ElementsAre("no reward", "no reward", "closed", "closed"));
  for (AdsType type : {AdsType::Reward, AdsType::Interstitial, AdsType::Banner, AdsType::AppOpen}) {
    EXPECT_FALSE(dummy.IsReadyForShow(type));
    EXPECT_FALSE(dummy.IsExecutionNow(type));
  }
  EXPECT_EQ(dummy.GetBannerSize(), (engine::Vector2{0, 0}));
  dummy.SetAppOpen_IsPaused(true);
  EXPECT_TRUE(dummy.AppOpen_IsPaused());
}

// One format and the hold expected for it.
struct HoldCase {
  AdsType type;
  float seconds;  // 0: the close button is usable at once
};

class EditorAdsWindowHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(EditorAdsWindowHold, HoldsTheCloseButtonInRealTime) {
  ads_test::AdsWorld ads;
  engine::GameObject* o = engine::GameObject::Create("Window");
  // Kept inactive while it is wired up, so that OnEnable first runs at Show, when the format,
  // button and bar are already set.
  o->SetActive(false);
  auto* window = o->AddComponent<Quor_common::AdsService::EditorAdsWindow>();
  window->_adsType = GetParam().type;
  engine::GameObject* close = engine::GameObject::Create("Close");
  close->transform().SetParent(&o->transform(), false);
  window->_closeButton = close->AddComponent<engine::Button>();
  engine::GameObject* bar = engine::GameObject::Create("Bar");
  bar->transform().SetParent(&o->transform(), false);
  window->_progressBar = bar;
  // With game time stopped, only a hold counted in real time can end.
  engine::Time::SetTimeScale(0.f);
  window->Show();
  if (GetParam().seconds == 0) {
    EXPECT_TRUE(window->_closeButton->interactable);
  } else {
    EXPECT_FALSE(window->_closeButton->interactable);
    // Stops 0.1 s early: the bar is then near 1.9 / 2 = 0.95 for Reward and 0.65 / 0.75 = 0.87 for
    // Interstitial, both above the 0.7 checked below.
    ads.StepFor(GetParam().seconds - 0.1f);
    EXPECT_FALSE(window->_closeButton->interactable);
    EXPECT_GT(bar->transform().localScale().x, 0.7f);
    // Now 0.1 s past the hold, so the bar must be exactly full.
    ads.StepFor(0.2f);
    EXPECT_TRUE(window->_closeButton->interactable);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.f);
  }
  engine::Time::SetTimeScale(1.f);
  std::vector<bool> answers;
  // Callbacks may be set after the first Show because they are read only when the window closes.
  window->Init(nullptr, [&](bool ok) { answers.push_back(ok); });
  window->Close();
  window->Show();
  // For the held formats the second Show has locked the button again; Skip is called directly and
  // does not depend on it.
  window->Skip();
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_FALSE(o->activeSelf());
}

// The last two formats have no branch in OnEnable, so their button must stay usable.
INSTANTIATE_TEST_SUITE_P(Formats, EditorAdsWindowHold,
                         ::testing::Values(HoldCase{AdsType::Reward, 2.f}, HoldCase{AdsType::Interstitial, 0.75f},
                                           HoldCase{AdsType::RewardedInterstitial, 0.f}, HoldCase{AdsType::Banner, 0.f}));

TEST(EditorAdsWindow, ALinkFlashesBlueFadesToBlackAndOpensTheUrl) {
  ads_test::AdsWorld ads;
  engine::GameObject* o = engine::GameObject::Create("Window");
  auto* window = o->AddComponent<Quor_common::AdsService::EditorAdsWindow>();
  window->_linkText = o->AddComponent<engine::Text>();
  int clicks = 0;
  window->Init([&] { ++clicks; }, nullptr);
  // The flash starts within the call itself, so blue is expected before any time passes.
  window->OnLinkClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(engine::Current<engine::DeviceState>().openedUrls, ElementsAre(AdServiceConfig::MakerSiteUrl));
  EXPECT_EQ(window->_linkText->color, engine::Color(0, 0, 1, 1));
  // 0.2 s is still inside the 0.25 s of steady blue.
  ads.StepFor(0.2f);
  EXPECT_EQ(window->_linkText->color, engine::Color(0, 0, 1, 1));
  // 0.45 s in total, past the 0.25 s flash plus the 0.1 s fade.
  ads.StepFor(0.25f);
  EXPECT_EQ(window->_linkText->color, engine::Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations
