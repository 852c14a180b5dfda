// NoAdsService: the ad service that the composition root binds when no ad module handed it
// its bindings (modules below the ads module, tests of the services and the quest): it has no
// source, so every request answers at once with no ad and nothing is ever shown. Main thread.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include "services/ads/i_ads_service.h"

namespace Quor_common::AdsService {

class NoAdsService : public IAdsService {
 public:
  engine::Multicast<>& OnBannerStateUpdated() override { return onBannerStateUpdated_; }
  engine::Multicast<>& OnAdsShow() override { return onAdsShow_; }
  engine::Multicast<>& OnAdsEnd() override { return onAdsEnd_; }

  void Init(const std::vector<AdsType>& /*adsTypes*/) override {}
  void ShowReward(std::function<void(bool)> callback) override {
    if (callback) callback(false);
  }
  void ShowRewardedInterstitial(std::function<void(bool)> callback) override {
    if (callback) callback(false);
  }
  void ShowInterstitial(std::function<void()> callback) override {
    if (callback) callback();
  }
  bool IsInterstitialOnCooldown() const override { return false; }
  void ShowBanners() override {}
  void HideBanners() override {}
  bool IsBannerShowed() const override { return false; }
  bool IsBannerPaused() const override { return true; }
  engine::Vector2 GetBannerSize() override { return {0, 0}; }
  void Pause(AdsType /*type*/, const void* /*suspender*/) override {}
  void Resume(AdsType /*type*/, const void* /*suspender*/) override {}
  bool SupportedInThisPlatform() const override { return true; }
  bool SupportedInThisPlatform(AdsType /*type*/) const override { return true; }
  bool IsReadyForShow(AdsType /*type*/) const override { return false; }
  bool IsReadyForShow_RealAd(AdsType /*type*/) const override { return false; }
  bool IsAnyFullscreenAdsShowing() const override { return false; }

 private:
  engine::Multicast<> onBannerStateUpdated_;
  engine::Multicast<> onAdsShow_;
  engine::Multicast<> onAdsEnd_;
};

}  // namespace Quor_common::AdsService
