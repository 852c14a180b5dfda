// BackFillImplementation: the house-ad back-fill source, placed last in the ad service's list
// and in use from Init on. The house ads themselves are not built yet: this source never has an
// ad, answers a direct show at once (false for the rewarded formats) and never shows a banner.
// Shown by tests/ads_service_test.cpp.
#pragma once

#include "ads/core/i_ads_implementation.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations {

class BackFillImplementation : public IAdsImplementation {
 public:
  std::string ImplId() const override { return "BackFill"; }
  std::string Description() const override { return "House ads of the maker's other apps"; }
  std::string PriorityId() const override { return "backfill"; }
  void Init(const std::vector<AdsType>& /*adsTypes*/) override {}
  void ShowReward(std::function<void(bool)> closeCallback) override {
    if (closeCallback) closeCallback(false);
  }
  void ShowRewardedInterstitial(std::function<void(bool)> closeCallback) override {
    if (closeCallback) closeCallback(false);
  }
  void ShowInterstitial(std::function<void()> closeCallback) override {
    if (closeCallback) closeCallback();
  }
  void ShowAppOpen(std::function<void()> closeCallback) override {
    if (closeCallback) closeCallback();
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  engine::Vector2 GetBannerSize() override { return {0, 0}; }
  bool AppOpen_IsPaused() const override { return _appOpenIsPaused; }
  void SetAppOpen_IsPaused(bool paused) override { _appOpenIsPaused = paused; }
  bool IsReadyForShow(AdsType /*type*/) const override { return false; }
  bool IsExecutionNow(AdsType /*type*/) const override { return false; }
  void Dispose() override {}

 private:
  bool _appOpenIsPaused = false;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations
