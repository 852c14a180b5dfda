/*
 * Wraps a recording fake in the decorator and checks that calls, arguments, callbacks and answers
 * pass through, while the show and end events stay apart. The second test checks that the
 * interstitial with loading requests nothing from the service, completes before it returns and
 * writes the expected log lines.
 */
#include "quest/ads/ads_service_decorator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"
#include "services/ads/no_ads_service.h"

namespace {

using ::testing::ElementsAre;
using Quor_common::AdsService::AdsType;

// Records every call by name; answers true to the queries and with true/() to the shows.
class FakeAds final : public Quor_common::AdsService::NoAdsService {
 public:
  void Init(const std::vector<AdsType>&) override { calls.push_back("Init"); }
  // The callback runs inside the call, so a test can check its answer as soon as the decorator
  // returns.
  void ShowReward(std::function<void(bool)> cb) override { calls.push_back("ShowReward"), cb(true); }
  void ShowRewardedInterstitial(std::function<void(bool)> cb) override {
    calls.push_back("ShowRewardedInterstitial"), cb(true);
  }
  void ShowInterstitial(std::function<void()> cb) override { calls.push_back("ShowInterstitial"), cb(); }
  bool IsInterstitialOnCooldown() const override { return cooldown; }
  void ShowBanners() override { calls.push_back("ShowBanners"); }
  void HideBanners() override { calls.push_back("HideBanners"); }
  bool IsBannerShowed() const override { return true; }
  bool IsBannerPaused() const override { return false; }
  engine::Vector2 GetBannerSize() override { return {320, 75}; }
  // Comparing the suspender with this shows whether the decorator passes the pointer on unchanged.
  void Pause(AdsType, const void* s) override { calls.push_back(s == this ? "Pause(self)" : "Pause"); }
  void Resume(AdsType, const void* s) override { calls.push_back(s == this ? "Resume(self)" : "Resume"); }
  // The two readiness queries answer true for different types, so forwarding one to the other
  // would show up: Reward gives true here and false below.
  bool IsReadyForShow(AdsType t) const override { return t == AdsType::Reward; }
  bool IsReadyForShow_RealAd(AdsType t) const override { return t == AdsType::Interstitial; }
  bool IsAnyFullscreenAdsShowing() const override { return fullscreen; }

  std::vector<std::string> calls;
  bool cooldown = false;
  bool fullscreen = false;
};

TEST(AdsServiceDecorator, ForwardsEveryOperationButTheShowAndEndEvents) {
  auto ads = std::make_shared<FakeAds>();
  AdsServiceDecorator decorator(ads);
  // One counter serves all three events, so its final value tells how many of them reached the
  // decorator's listeners.
  int heard = 0;
  decorator.OnBannerStateUpdated().Add([&] { ++heard; });
  decorator.OnAdsShow().Add([&] { ++heard; });
  decorator.OnAdsEnd().Add([&] { ++heard; });
  // The banner listener was added through the decorator but is counted on the fake, so both return
  // the same event object.
  EXPECT_EQ(ads->OnBannerStateUpdated().Count(), 1u);
  EXPECT_EQ(ads->OnAdsShow().Count() + ads->OnAdsEnd().Count(), 0u) << "kept on the wrapper's own events";
  // All three events are raised on the wrapped service. Only the banner one has a listener there,
  // so heard ends at 1.
  ads->OnBannerStateUpdated().Invoke();
  ads->OnAdsShow().Invoke();
  ads->OnAdsEnd().Invoke();
  EXPECT_EQ(heard, 1);

  std::vector<std::string> answers;
  decorator.Init({AdsType::Reward});
  decorator.ShowReward([&](bool r) { answers.push_back(r ? "reward" : "none"); });
  decorator.ShowRewardedInterstitial([&](bool r) { answers.push_back(r ? "ri" : "none"); });
  decorator.ShowInterstitial([&] { answers.push_back("inter"); });
  decorator.ShowBanners();
  decorator.HideBanners();
  // The fake itself is passed as the suspender, which it records as "(self)".
  decorator.Pause(AdsType::Reward, ads.get());
  decorator.Resume(AdsType::Reward, ads.get());
  EXPECT_THAT(ads->calls, ElementsAre("Init", "ShowReward", "ShowRewardedInterstitial", "ShowInterstitial",
                                      "ShowBanners", "HideBanners", "Pause(self)", "Resume(self)"));
  EXPECT_THAT(answers, ElementsAre("reward", "ri", "inter"));
  EXPECT_TRUE(decorator.IsBannerShowed());
  EXPECT_FALSE(decorator.IsBannerPaused());
  EXPECT_EQ(decorator.GetBannerSize(), engine::Vector2(320, 75));
  EXPECT_TRUE(decorator.IsReadyForShow(AdsType::Reward));
  EXPECT_FALSE(decorator.IsReadyForShow_RealAd(AdsType::Reward));
  EXPECT_TRUE(decorator.IsReadyForShow_RealAd(AdsType::Interstitial));
  // The fake doesn't override the platform queries, so these two answers come from NoAdsService.
  EXPECT_TRUE(decorator.SupportedInThisPlatform());
  EXPECT_TRUE(decorator.SupportedInThisPlatform(AdsType::Banner));
  EXPECT_FALSE(decorator.IsAnyFullscreenAdsShowing());
  // The flags are changed after the decorator was built, so the new answers show that it asks the
  // service at each call and keeps no copy.
  ads->fullscreen = true;
  EXPECT_TRUE(decorator.IsAnyFullscreenAdsShowing());
  ads->cooldown = true;
  EXPECT_TRUE(decorator.IsInterstitialOnCooldown());
}

TEST(AdsServiceDecorator, InterstitialWithLoadingShowsNothingAndCompletesBeforeReturning) {
  for (bool cooldown : {false, true}) {
    // A new world in each round starts with an empty log, so the lines of one cooldown setting
    // don't mix with those of the other.
    engine::testing::TestWorld world;
    auto ads = std::make_shared<FakeAds>();
    ads->cooldown = cooldown;
    AdsServiceDecorator decorator(ads);
    bool completed = false;
    decorator.ShowInterstitialWithLoading([&] { completed = true; });
    EXPECT_TRUE(completed) << cooldown;
    // An empty callback must be accepted. The call still logs, so the log holds two calls: 2 x 2
    // lines during a cooldown, 2 x 1 otherwise.
    decorator.ShowInterstitialWithLoading({});
    EXPECT_TRUE(ads->calls.empty()) << "no interstitial is requested";
    if (cooldown)
      EXPECT_THAT(world.log().Texts(),
                  ElementsAre("ShowInterstitialSometimes: ShowSometimes",
                              "ShowInterstitialSometimes: SKIP - interstitial on cooldown",
                              "ShowInterstitialSometimes: ShowSometimes",
                              "ShowInterstitialSometimes: SKIP - interstitial on cooldown"));
    else
      EXPECT_THAT(world.log().Texts(),
                  ElementsAre("ShowInterstitialSometimes: ShowSometimes", "ShowInterstitialSometimes: ShowSometimes"));
  }
}

}  // namespace
