// ADummyAdsImplementation: an ad source that never has an ad and answers every show at once
// (false for the rewarded formats); a concrete dummy gives only its ImplId, and its PriorityId
// is that in lower case + "_dummy". Shown by tests/dummy_ads_test.cpp.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "ads/core/i_ads_implementation.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations {

class ADummyAdsImplementation : public IAdsImplementation {
 public:
  std::string Description() const override { return "DUMMY!"; }
  std::string PriorityId() const override {
    std::string id = ImplId();
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id + "_dummy";
  }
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
  void ShowAppOpen(std::function<void()> callback) override {
    if (callback) callback();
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
