// FakeAdsService: an IAdsService for the tests of components that talk to the ad service: it
// records pause and resume calls in order (with whether the token was the given one), reports
// the banner size the test sets and raises OnBannerStateUpdated on request.
#pragma once

#include <string>
#include <vector>

#include "ads/core/ads_type_name.h"
#include "services/ads/i_ads_service.h"

class FakeAdsService final : public Quor_common::AdsService::IAdsService {
 public:
  using AdsType = Quor_common::AdsService::AdsType;

  engine::Multicast<>& OnBannerStateUpdated() override { return bannerUpdated; }
  engine::Multicast<>& OnAdsShow() override { return shown; }
  engine::Multicast<>& OnAdsEnd() override { return ended; }
  void Init(const std::vector<AdsType>&) override {}
  void ShowReward(std::function<void(bool)> cb) override {
    if (cb) cb(false);
  }
  void ShowRewardedInterstitial(std::function<void(bool)> cb) override {
    if (cb) cb(false);
  }
  void ShowInterstitial(std::function<void()> cb) override {
    if (cb) cb();
  }
  bool IsInterstitialOnCooldown() const override { return false; }
  void ShowBanners() override {}
  void HideBanners() override {}
  bool IsBannerShowed() const override { return bannerSize.y > 0; }
  bool IsBannerPaused() const override { return false; }
  engine::Vector2 GetBannerSize() override { return bannerSize; }
  void Pause(AdsType type, const void* suspender) override {
    calls.push_back("Pause " + std::string(Quor_common::AdsService::AdsTypeName(type)));
    lastToken = suspender;
  }
  void Resume(AdsType type, const void* suspender) override {
    calls.push_back("Resume " + std::string(Quor_common::AdsService::AdsTypeName(type)));
    lastToken = suspender;
  }
  bool SupportedInThisPlatform() const override { return true; }
  bool SupportedInThisPlatform(AdsType) const override { return true; }
  bool IsReadyForShow(AdsType) const override { return false; }
  bool IsReadyForShow_RealAd(AdsType) const override { return false; }
  bool IsAnyFullscreenAdsShowing() const override { return false; }

  engine::Multicast<> bannerUpdated, shown, ended;
  engine::Vector2 bannerSize{0, 0};  // screen pixels
  std::vector<std::string> calls;
  const void* lastToken = nullptr;
};
