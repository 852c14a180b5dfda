#include "quest/ads/ads_service_decorator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/test_world.h"

namespace {

using ::testing::ElementsAre;
using Quor_common::AdsService::AdsType;

class FakeAds final : public Quor_common::AdsService::IAdsService {
 public:
  engine::Multicast<>& OnBannerStateUpdated() override { return banner; }
  engine::Multicast<>& OnAdsShow() override { return show; }
  engine::Multicast<>& OnAdsEnd() override { return end; }
  void Init(const std::vector<AdsType>& adsTypes) override { inits.push_back(adsTypes); }
  bool IsAnyFullscreenAdsShowing() const override { return fullscreen; }

  engine::Multicast<> banner, show, end;
  std::vector<std::vector<AdsType>> inits;
  bool fullscreen = false;
};

TEST(AdsServiceDecorator, ForwardsEverythingButTheShowAndEndEvents) {
  auto ads = std::make_shared<FakeAds>();
  AdsServiceDecorator decorator(ads);
  int heard = 0;
  decorator.OnBannerStateUpdated().Add([&] { ++heard; });
  decorator.OnAdsShow().Add([&] { ++heard; });
  decorator.OnAdsEnd().Add([&] { ++heard; });
  EXPECT_EQ(ads->banner.Count(), 1u);
  EXPECT_EQ(ads->show.Count() + ads->end.Count(), 0u) << "kept on the wrapper's own events";

  ads->banner.Invoke();
  ads->show.Invoke();
  ads->end.Invoke();
  EXPECT_EQ(heard, 1);

  decorator.Init({AdsType::Interstitial});
  EXPECT_THAT(ads->inits, ElementsAre(ElementsAre(AdsType::Interstitial)));
  EXPECT_FALSE(decorator.IsAnyFullscreenAdsShowing());
  ads->fullscreen = true;
  EXPECT_TRUE(decorator.IsAnyFullscreenAdsShowing());
}

TEST(AdsServiceDecorator, InterstitialWithLoadingShowsNothingAndCompletesBeforeReturning) {
  engine::testing::TestWorld world;
  AdsServiceDecorator decorator(std::make_shared<FakeAds>());
  bool completed = false;
  decorator.ShowInterstitialWithLoading([&] { completed = true; });
  EXPECT_TRUE(completed);
  decorator.ShowInterstitialWithLoading({});
  EXPECT_THAT(world.log().Texts(),
              ElementsAre("ShowInterstitialSometimes: ShowSometimes", "ShowInterstitialSometimes: ShowSometimes"));
}

}  // namespace
